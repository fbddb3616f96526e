/*
 * Turns a sprite, or a plain colour, into the triangles that cover the image's rect. Populate
 * takes the rect, shrinks it when the aspect is to be kept, lets Simple, Sliced or Filled append
 * triangles to one vertex stream, and passes that to DrawMesh with the sprite's texture. Positions
 * run with y up while texture v runs down from the top, so the helpers flip v. Radial fills get
 * their outline from SweptPolygon and RayExit and cut it into a fan.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

namespace {

/// Maps local points of the rect `r` to texture coordinates of `uvRect` (min = top left of the sprite).
struct UvMap {
    Rect r;
    Vector2 uvMin{0, 0}, uvMax{1, 1};  // uv of the rect's top-left and bottom-right corners
    // fy is 0 at the bottom of the rect, where v is largest, so v runs from uvMax.y back to
    // uvMin.y. A rect without width or height uses fraction 0 instead of dividing by zero.
    Vector2 operator()(Vector2 p) const {
        float fx = r.width != 0 ? (p.x - r.x) / r.width : 0;
        float fy = r.height != 0 ? (p.y - r.y) / r.height : 0;
        return {uvMin.x + (uvMax.x - uvMin.x) * fx, uvMax.y + (uvMin.y - uvMax.y) * fy};
    }
};

// A sprite 32 pixels wide at x 64 in a 128-pixel texture spans u 0.5 to 0.75. Without a usable
// texture the map keeps the full 0 to 1 range.
UvMap SpriteUv(const Sprite* s, const Rect& r) {
    UvMap m{r};
    if (s && s->texture && s->texture->width > 0 && s->texture->height > 0) {
        float tw = static_cast<float>(s->texture->width), th = static_cast<float>(s->texture->height);
        m.uvMin = {s->rect.x / tw, s->rect.y / th};
        m.uvMax = {(s->rect.x + s->rect.width) / tw, (s->rect.y + s->rect.height) / th};
    }
    return m;
}

// Two uv corners are enough: the bottom-left vertex takes u from the top-left and v from the
// bottom-right, and the top-right vertex does the reverse.
void AddQuad(std::vector<UiVertex>& out, Vector2 min, Vector2 max, Vector2 uvTopLeft, Vector2 uvBottomRight,
             Color c) {
    UiVertex bl{min, {uvTopLeft.x, uvBottomRight.y}, c}, tl{{min.x, max.y}, uvTopLeft, c};
    UiVertex tr{max, {uvBottomRight.x, uvTopLeft.y}, c}, br{{max.x, min.y}, uvBottomRight, c};
    out.insert(out.end(), {bl, tl, tr, tr, br, bl});
}

/// Where the ray from `c` at `angle` (radians) leaves the rect.
Vector2 RayExit(const Rect& r, Vector2 c, float angle) {
    float dx = std::cos(angle), dy = std::sin(angle);
    float t = 1e30f;
    // Each side the ray heads for gives a distance, and the nearest wins. The 1e-6 limits matter
    // when c lies on an edge: the float cosine of 90 degrees is about -4e-8, and from a centre on
    // the left side that would count as a hit at distance 0 and pull the point back to the centre.
    if (dx > 1e-6f) t = std::min(t, (r.xMax() - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (r.x - c.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (r.yMax() - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (r.y - c.y) / dy);
    if (t > 1e29f) t = 0;
    return {c.x + dx * t, c.y + dy * t};
}

/// The part of the rect swept from `start` by `sweep` radians (negative: clockwise) around `c`, as a fan.
std::vector<Vector2> SweptPolygon(const Rect& r, Vector2 c, float start, float sweep) {
    std::vector<Vector2> pts;
    pts.push_back(RayExit(r, c, start));
    const Vector2 corners[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    // Corners in the order the sweep meets them.
    std::vector<std::pair<float, Vector2>> passed;
    for (const Vector2& k : corners) {
        Vector2 d = k - c;
        // A quarter sweep is centred on a corner of the rect, and that corner has no direction
        // from itself.
        if (d.sqrMagnitude() < 1e-8f) continue;
        float a = std::atan2(d.y, d.x) - start;
        float dir = sweep < 0 ? -1.0f : 1.0f;
        // rel is how far the sweep turns before it meets the corner. For a half turn clockwise
        // from the bottom of a square, the bottom-left corner is at 45 degrees and the top-left at
        // 135, so both are kept; the right-hand ones, at 225 and 315, are dropped.
        float rel = std::fmod(a * dir, 2 * Mathf::PI);
        if (rel < 0) rel += 2 * Mathf::PI;
        // Corners at either end of the sweep are left out, as RayExit already supplies those
        // points.
        if (rel > 1e-5f && rel < std::fabs(sweep) - 1e-5f) passed.push_back({rel, k});
    }
    std::sort(passed.begin(), passed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& p : passed) pts.push_back(p.second);
    pts.push_back(RayExit(r, c, start + sweep));
    return pts;
}

}  // namespace

Vector2 Image::nativeSize() const {
    if (!sprite) return {};
    Canvas* c = canvas();
    float ref = c ? c->referencePixelsPerUnit : 100;
    float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100;
    // A 64-pixel sprite at 200 pixels per unit, on a canvas with a reference of 100, is 32 units
    // wide.
    return {sprite->rect.width * ref / ppu, sprite->rect.height * ref / ppu};
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    Vector2 size = nativeSize();
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(size);
}

void Image::Populate(CanvasDraw& draw) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    Color c = drawColor();
    if (preserveAspect && sprite && sprite->rect.width > 0 && sprite->rect.height > 0 &&
        (type == Type::Simple || type == Type::Filled)) {
        float spriteRatio = sprite->rect.width / sprite->rect.height;
        float rectRatio = r.height != 0 ? r.width / r.height : 0;
        Vector2 pivot = rt->pivot();
        // The pivot decides where the spare space goes: a square sprite in a 200 by 100 rect
        // becomes 100 wide, and pivot 0.5 moves it 50 to the right.
        if (rectRatio > spriteRatio) {
            float w = r.height * spriteRatio;
            r.x += (r.width - w) * pivot.x;
            r.width = w;
        } else if (spriteRatio > 0) {
            float h = r.width / spriteRatio;
            r.y += (r.height - h) * pivot.y;
            r.height = h;
        }
    }
    std::vector<UiVertex> stream;
    switch (type) {
        case Type::Simple:
            Simple(stream, r, c);
            break;
        case Type::Sliced:
            Sliced(stream, r, c);
            break;
        case Type::Filled:
            Filled(stream, r, c);
            break;
    }
    VertexHelper vh(stream);
    DrawMesh(draw, sprite ? sprite->texture : nullptr, vh);
}

Rect Image::outerUV() const {
    if (!sprite) return {};
    UvMap m = SpriteUv(sprite.get(), Rect{});
    // The Rect just carries four numbers here: its width and height hold the right and bottom uv,
    // not a size.
    return Rect{m.uvMin.x, m.uvMin.y, m.uvMax.x, m.uvMax.y};
}

void Image::Simple(std::vector<UiVertex>& out, Rect r, Color c) const {
    UvMap uv = SpriteUv(sprite.get(), r);
    AddQuad(out, {r.x, r.y}, {r.xMax(), r.yMax()}, uv.uvMin, uv.uvMax, c);
}

void Image::Sliced(std::vector<UiVertex>& v, Rect r, Color c) const {
    bool hasBorder = sprite && (sprite->border[0] > 0 || sprite->border[1] > 0 || sprite->border[2] > 0 ||
                                sprite->border[3] > 0);
    // Without borders the whole sprite is stretched, and fillCenter has no effect.
    if (!hasBorder) {
        Simple(v, r, c);
        return;
    }
    Canvas* cv = canvas();
    float ref = cv ? cv->referencePixelsPerUnit : 100;
    float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100;
    float k = ref / ppu;  // sprite pixels to canvas units
    float left = sprite->border[0] * k, bottom = sprite->border[1] * k, right = sprite->border[2] * k,
          top = sprite->border[3] * k;
    // Borders wider than the rect shrink in proportion.
    if (left + right > r.width && left + right > 0) {
        float s = r.width / (left + right);
        left *= s;
        right *= s;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        float s = r.height / (bottom + top);
        bottom *= s;
        top *= s;
    }
    UvMap uv = SpriteUv(sprite.get(), r);
    float tw = sprite->texture ? static_cast<float>(sprite->texture->width) : 1;
    float th = sprite->texture ? static_cast<float>(sprite->texture->height) : 1;
    float xs[4] = {r.x, r.x + left, r.xMax() - right, r.xMax()};
    float ys[4] = {r.y, r.y + bottom, r.yMax() - top, r.yMax()};  // bottom up
    float us[4] = {uv.uvMin.x, uv.uvMin.x + sprite->border[0] / tw, uv.uvMax.x - sprite->border[2] / tw,
                   uv.uvMax.x};
    // Runs from the bottom up to match ys, so it starts at the largest v.
    float vs[4] = {uv.uvMax.y, uv.uvMax.y - sprite->border[1] / th, uv.uvMin.y + sprite->border[3] / th,
                   uv.uvMin.y};
    for (int yi = 0; yi < 3; ++yi)
        for (int xi = 0; xi < 3; ++xi) {
            if (xi == 1 && yi == 1 && !fillCenter) continue;
            if (xs[xi + 1] - xs[xi] <= 0 || ys[yi + 1] - ys[yi] <= 0) continue;
            AddQuad(v, {xs[xi], ys[yi]}, {xs[xi + 1], ys[yi + 1]}, {us[xi], vs[yi + 1]}, {us[xi + 1], vs[yi]},
                    c);
        }
}

void Image::Filled(std::vector<UiVertex>& v, Rect r, Color c) const {
    float amount = Mathf::Clamp01(fillAmount);
    if (amount <= 0) return;
    UvMap uv = SpriteUv(sprite.get(), r);
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        Vector2 min{r.x, r.y}, max{r.xMax(), r.yMax()};
        if (fillMethod == FillMethod::Horizontal) {
            float w = r.width * amount;
            if (fillOrigin == static_cast<int>(OriginHorizontal::Right))
                min.x = max.x - w;
            else
                max.x = min.x + w;
        } else {
            float h = r.height * amount;
            if (fillOrigin == static_cast<int>(OriginVertical::Top))
                min.y = max.y - h;
            else
                max.y = min.y + h;
        }
        // uv maps the full rect, so a partial fill crops the sprite: a horizontal 0.25 shows a
        // quarter of it, unsqueezed.
        Vector2 uvTl = uv({min.x, max.y}), uvBr = uv({max.x, min.y});
        AddQuad(v, min, max, uvTl, uvBr, c);
        return;
    }
    // Radial: a fan around the centre of the sweep.
    const float deg = Mathf::Deg2Rad;
    Vector2 centre;
    float start = 0, span = 0;
    float dir = fillClockwise ? -1.0f : 1.0f;
    int o = fillOrigin;
    if (fillMethod == FillMethod::Radial360) {
        centre = r.center();
        // These tables must follow the order of the origin enums, which differs between the 180
        // and 360 degree sweeps. The index wraps, so -1 becomes 3 and no value reads outside the
        // table.
        const float starts[4] = {-90, 0, 90, 180};  // Bottom, Right, Top, Left
        start = starts[(o % 4 + 4) % 4] * deg;
        span = 360 * deg;
    } else if (fillMethod == FillMethod::Radial180) {
        const Vector2 centres[4] = {
            {r.center().x, r.y}, {r.x, r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
        const float inward[4] = {90, 0, 270, 180};  // Bottom, Left, Top, Right
        int i = (o % 4 + 4) % 4;
        centre = centres[i];
        // inward points from the centre into the rect, and the start lies half a full sweep back
        // from it. Clockwise from the bottom starts at 90 + 90 = 180 degrees and turns towards 0.
        start = (inward[i] - 90 * dir) * deg;
        span = 180 * deg;
    } else {
        const Vector2 centres[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
        const float inward[4] = {45, -45, 225, 135};  // BottomLeft, TopLeft, TopRight, BottomRight
        int i = (o % 4 + 4) % 4;
        centre = centres[i];
        start = (inward[i] - 45 * dir) * deg;
        span = 90 * deg;
    }
    std::vector<Vector2> pts = SweptPolygon(r, centre, start, dir * span * amount);
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        v.push_back({centre, uv(centre), c});
        v.push_back({pts[i], uv(pts[i]), c});
        v.push_back({pts[i + 1], uv(pts[i + 1]), c});
    }
}

void Image::Describe(Reflect<Image>& r) {
    r.Base<Graphic>();
    r.Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("fillCenter", &Image::fillCenter)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("fillOrigin", &Image::fillOrigin);
}

}  // namespace engine
