/*
 * Draws a texture region as two triangles over the rect, and can size the rect to that region.
 */
#include "engine/ui/RawImage.h"

namespace engine {

void RawImage::Populate(CanvasDraw& draw) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    Color c = drawColor();
    // Queue uvs have the origin at the top left.
    float u0 = uvRect.x, u1 = uvRect.x + uvRect.width;
    // Flips v, since uvRect counts from the bottom: its upper half, y 0.5 and height 0.5, becomes
    // vTop 0 and vBottom 0.5.
    float vTop = 1 - (uvRect.y + uvRect.height), vBottom = 1 - uvRect.y;
    UiVertex bl{{r.x, r.y}, {u0, vBottom}, c}, tl{{r.x, r.yMax()}, {u0, vTop}, c};
    UiVertex tr{{r.xMax(), r.yMax()}, {u1, vTop}, c}, br{{r.xMax(), r.y}, {u1, vBottom}, c};
    draw.Triangles(texture, {bl, tl, tr, bl, tr, br});
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !texture) return;
    // Bringing the anchors together makes the size delta the full size, whatever the parent
    // measures.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({texture->width * uvRect.width, texture->height * uvRect.height});
}

void RawImage::Describe(Reflect<RawImage>& r) {
    r.Base<Graphic>();
    r.Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
}

}  // namespace engine
