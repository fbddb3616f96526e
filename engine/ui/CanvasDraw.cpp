/*
 * Turns a graphic's local geometry into render commands in queue pixels. ToQueue carries a local
 * point through the transform and, if there is one, the camera; the scale and rotation that Text
 * needs are measured with it. Grey and group alpha are worked into the colours before a command is
 * queued. The object keeps references to the queue and the transform, so both must outlive it.
 */
#include "engine/ui/CanvasDraw.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasCamera.h"
#include "engine/world/Camera.h"

namespace engine {

CanvasDraw::CanvasDraw(RenderQueue& queue, const Canvas& canvas, const Transform& transform,
                       std::optional<ClipRect> clip, float alpha)
    : queue_(queue), camera_(CanvasCameraOf(canvas)), transform_(transform), clip_(clip), alpha_(alpha) {}

Vector2 CanvasDraw::ToQueue(Vector2 local) const {
    Vector3 world = transform_.TransformPoint(Vector3(local));
    Vector3 screen = camera_ ? camera_->WorldToScreenPoint(world) : world;
    // Screen y counts up and queue y counts down: on a queue 1000 pixels tall, screen y 200
    // becomes 800.
    return {screen.x, static_cast<float>(queue_.height) - screen.y};
}

float CanvasDraw::PixelsPerUnit() const {
    Vector2 a = ToQueue({0, 0}), b = ToQueue({0, 1});
    return Vector2::Distance(a, b);
}

float CanvasDraw::ScreenRotation() const {
    Vector2 a = ToQueue({0, 0}), b = ToQueue({1, 0});
    float deg = std::atan2(-(b.y - a.y), b.x - a.x) * Mathf::Rad2Deg;  // queue y is down
    // Rounding noise below a thousandth of a degree counts as unrotated.
    return std::fabs(deg) < 1e-3f ? 0.0f : deg;
}

void CanvasDraw::Triangles(std::shared_ptr<Texture2D> texture, const std::vector<UiVertex>& vertices) {
    // Fewer than three vertices make no triangle, so no command is queued.
    if (vertices.size() < 3) return;
    RenderCommand cmd;
    cmd.clip = clip_;
    DrawTriangles tri;
    tri.texture = std::move(texture);
    // Tests tri.texture because the parameter has just been moved from.
    tri.grey = grey_ && tri.texture;
    tri.vertices.reserve(vertices.size());
    for (const UiVertex& v : vertices) {
        Color c = grey_ ? GreyOf(v.color) : v.color;
        c.a *= alpha_;
        tri.vertices.push_back({ToQueue(v.position), v.uv, c});
    }
    cmd.triangles = std::move(tri);
    queue_.commands.push_back(std::move(cmd));
}

void CanvasDraw::Text(DrawText text, const Rect& localRect, bool clipToBox, bool clipHorizontally) {
    // The box is laid out unrotated around its centre; the back end turns it by `rotation`.
    float ppu = PixelsPerUnit();
    Vector2 centre = ToQueue(localRect.center());
    float w = localRect.width * ppu, h = localRect.height * ppu;
    text.rect = Rect{centre.x - w / 2, centre.y - h / 2, w, h};
    text.size *= ppu;
    text.rotation = ScreenRotation();
    if (grey_) text.color = GreyOf(text.color);
    text.color.a *= alpha_;
    std::optional<ClipRect> clip = clip_;
    if (clipToBox) {
        ClipRect box{text.rect.x, text.rect.y, w, h};
        if (!clipHorizontally) {
            // The box now spans x from -1e6 to 2e6, so in practice only its top and bottom cut the
            // text.
            box.x = -1e6f;
            box.width = 3e6f;
        }
        clip = IntersectClip(clip, box);
    }
    queue_.Text(std::move(text), clip);
}

Color GreyOf(Color c) {
    // Rec. 601 weights, the usual luminance of UI greys.
    float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return Color{l, l, l, c.a};
}

std::optional<ClipRect> IntersectClip(const std::optional<ClipRect>& a, const std::optional<ClipRect>& b) {
    if (!a) return b;
    if (!b) return a;
    float x0 = std::max(a->x, b->x), y0 = std::max(a->y, b->y);
    float x1 = std::min(a->x + a->width, b->x + b->width), y1 = std::min(a->y + a->height, b->y + b->height);
    // Clips that do not meet give a zero size, not an absent clip, which would mean unclipped: x
    // 0..10 with 20..30 gives x0 20, x1 10 and width 0.
    return ClipRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool ClipContains(const std::optional<ClipRect>& clip, Vector2 p) {
    if (!clip) return true;
    return p.x >= clip->x && p.x <= clip->x + clip->width && p.y >= clip->y && p.y <= clip->y + clip->height;
}

}  // namespace engine
