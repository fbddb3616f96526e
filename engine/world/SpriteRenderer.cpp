#include "engine/world/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void SpriteRenderer::Describe(Reflect<SpriteRenderer>& r) {
    TypeRegistry::Register<Renderer2D>("Renderer2D");
    r.Base<Renderer2D>();
    r.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("drawMode", &SpriteRenderer::drawMode)
        .Field("size", &SpriteRenderer::size);
}

namespace {

// One axis of the picture: edge positions in local units and the texture coordinate at each edge.
struct Edges {
    float pos[4];
    float tex[4];
    int count = 0;
    void Add(float p, float t) {
        pos[count] = p;
        tex[count] = t;
        ++count;
    }
    void Mirror() {
        for (int i = 0; i < count; ++i) pos[i] = -pos[i];
    }
};

// Borders wider than the drawn size shrink together so the middle never turns inside out.
void FitBorders(float& a, float& b, float extent) {
    float sum = a + b;
    if (sum > extent && sum > 0) {
        float k = extent / sum;
        a *= k;
        b *= k;
    }
}

// A slice with no extent (a zero border, or borders that meet) is not drawn.
bool Flat(float a, float b) {
    return std::fabs(b - a) <= 1e-6f * std::max(1.0f, std::fabs(a));
}

}  // namespace

void SpriteRenderer::Draw(const ViewProjection& view, RenderQueue& queue) const {
    if (!sprite) return;
    const Sprite& s = *sprite;
    float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100;
    float tw = s.texture && s.texture->width > 0 ? static_cast<float>(s.texture->width)
                                                 : std::max(s.rect.width, 1.0f);
    float th = s.texture && s.texture->height > 0 ? static_cast<float>(s.texture->height)
                                                  : std::max(s.rect.height, 1.0f);
    float u0 = s.rect.x / tw, u1 = (s.rect.x + s.rect.width) / tw;
    float vTop = s.rect.y / th, vBottom = (s.rect.y + s.rect.height) / th;

    // Columns left to right, rows bottom to top, in local units with the pivot at the origin.
    Edges cols, rows;
    if (drawMode == SpriteDrawMode::Sliced) {
        float w = size.x, h = size.y;
        float l = s.border[0] / ppu, b = s.border[1] / ppu, r = s.border[2] / ppu, t = s.border[3] / ppu;
        FitBorders(l, r, std::fabs(w));
        FitBorders(b, t, std::fabs(h));
        float x0 = -s.pivot.x * w, y0 = -s.pivot.y * h;
        cols.Add(x0, u0);
        cols.Add(x0 + l, (s.rect.x + s.border[0]) / tw);
        cols.Add(x0 + w - r, (s.rect.x + s.rect.width - s.border[2]) / tw);
        cols.Add(x0 + w, u1);
        rows.Add(y0, vBottom);
        rows.Add(y0 + b, (s.rect.y + s.rect.height - s.border[1]) / th);
        rows.Add(y0 + h - t, (s.rect.y + s.border[3]) / th);
        rows.Add(y0 + h, vTop);
    } else {
        float w = s.rect.width / ppu, h = s.rect.height / ppu;
        float x0 = -s.pivot.x * w, y0 = -s.pivot.y * h;
        cols.Add(x0, u0);
        cols.Add(x0 + w, u1);
        rows.Add(y0, vBottom);
        rows.Add(y0 + h, vTop);
    }
    // Flipping mirrors about the pivot: each edge keeps its texture coordinate and moves to the other side.
    if (flipX) cols.Mirror();
    if (flipY) rows.Mirror();

    ViewProjection local = view.Through(*transform());
    DrawTriangles tri;
    tri.texture = s.texture;
    tri.vertices.reserve(static_cast<size_t>((cols.count - 1) * (rows.count - 1)) * 6);
    for (int j = 0; j + 1 < rows.count; ++j) {
        if (Flat(rows.pos[j], rows.pos[j + 1])) continue;
        for (int i = 0; i + 1 < cols.count; ++i) {
            if (Flat(cols.pos[i], cols.pos[i + 1])) continue;
            RenderVertex tl{
                local.Project({cols.pos[i], rows.pos[j + 1], 0}), {cols.tex[i], rows.tex[j + 1]}, color};
            RenderVertex tr{local.Project({cols.pos[i + 1], rows.pos[j + 1], 0}),
                            {cols.tex[i + 1], rows.tex[j + 1]},
                            color};
            RenderVertex br{
                local.Project({cols.pos[i + 1], rows.pos[j], 0}), {cols.tex[i + 1], rows.tex[j]}, color};
            RenderVertex bl{local.Project({cols.pos[i], rows.pos[j], 0}), {cols.tex[i], rows.tex[j]}, color};
            tri.vertices.insert(tri.vertices.end(), {tl, tr, br, tl, br, bl});
        }
    }
    if (tri.vertices.empty()) return;
    RenderCommand cmd;
    cmd.triangles = std::move(tri);
    queue.commands.push_back(std::move(cmd));
}

}  // namespace engine
