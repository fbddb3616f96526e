/*
 * Turns the image's rect into rim points and triangles, and answers touches from the same
 * geometry. Drawing runs from Populate through BuildMesh to Build and refills the public rim
 * lists. A touch runs from Raycast to IsRaycastLocationValid, which calls Build without a mesh,
 * and then to the crossing count in Contains. Since both paths share Build, a change of shape
 * there reaches drawing and touch alike.
 */
#include "ui/widgets/CircleImage.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"

namespace TesselUI {

using namespace engine;

void CircleImage::Describe(Reflect<CircleImage>& r) {
    r.Base<Image>();
    r.Field("fillPercent", &CircleImage::fillPercent)
        .Field("fill", &CircleImage::fill)
        .Field("thickness", &CircleImage::thickness)
        .Field("segements", &CircleImage::segements);
}

void CircleImage::Update() {
    Image::Update();
    RectTransform* rt = rectTransform();
    float half = rt ? rt->rect().width / 2 : 0;
    // std::clamp needs an upper bound not below the lower one, hence the inner max. A rect 100
    // wide limits thickness to 50.
    thickness = std::clamp(thickness, 0.0f, std::max(half, 0.0f));
}

void CircleImage::Populate(CanvasDraw& draw) {
    VertexHelper vh;
    BuildMesh(vh);
    DrawMesh(draw, sprite ? sprite->texture : nullptr, vh);
}

void CircleImage::BuildMesh(VertexHelper& vh) {
    Build(&vh, outterVertices, innerVertices);
}

void CircleImage::Build(VertexHelper* vh, std::vector<Vector2>& outter, std::vector<Vector2>& inner) const {
    if (vh) vh->Clear();
    outter.clear();
    inner.clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect box = rt->rect();
    float outer = box.width * rt->pivot().x;
    float innerR = outer - thickness;
    // Texture: the sprite's outer rect laid over the shape around its centre (v runs down in ours).
    Rect uvr = outerUV();
    // The width and height of uvr serve as its far edges, not as extents: x 0.2 and width 0.6 give
    // centre 0.4 and span 0.4.
    Vector2 c{(uvr.x + uvr.width) / 2, (uvr.y + uvr.height) / 2};
    Vector2 ratio{box.width != 0 ? (uvr.width - uvr.x) / box.width : 0,
                  box.height != 0 ? (uvr.height - uvr.y) / box.height : 0};
    Color col = drawColor();
    auto vertex = [&](Vector2 p) { return UiVertex{p, {c.x + p.x * ratio.x, c.y - p.y * ratio.y}, col}; };

    int segments = std::max(segements, 1);
    float step = 2 * Mathf::PI / static_cast<float>(segments);
    // The cast drops a partial segment: 20 segments at 0.33 give 6.6, so 6 rim points.
    int n = static_cast<int>(static_cast<float>(segments) * fillPercent);
    auto rim = [step](float radius, int k) {
        float a = step * static_cast<float>(k);
        return Vector2{radius * std::cos(a), radius * std::sin(a)};
    };
    bool closed = fillPercent == 1;
    if (fill) {
        if (vh) vh->AddVert(vertex({0, 0}));
        for (int k = 0; k < n; ++k) {
            Vector2 p = rim(outer, k);
            outter.push_back(p);
            if (vh) vh->AddVert(vertex(p));
        }
        if (!vh) return;
        for (int k = 1; k < n; ++k) vh->AddTriangle(k, 0, k + 1);
        // Vertex 0 is the centre, so rim point k is vertex k + 1; with n 20 this joins vertex 20
        // back to vertex 1.
        if (closed && n > 0) vh->AddTriangle(n, 0, 1);
        return;
    }
    for (int k = 0; k < n; ++k) {
        Vector2 in = rim(innerR, k), out = rim(outer, k);
        inner.push_back(in);
        outter.push_back(out);
        if (vh) {
            vh->AddVert(vertex(in));
            vh->AddVert(vertex(out));
        }
    }
    if (!vh) return;
    // Pair k is inner vertex 2k and outer vertex 2k + 1. Each step bridges two neighbouring pairs,
    // and j stops at 2n - 4 so that j + 3 stays within the last vertex, 2n - 1.
    for (int j = 0; j <= 2 * n - 4; j += 2) {
        vh->AddTriangle(j + 1, j, j + 3);
        vh->AddTriangle(j, j + 2, j + 3);
    }
    if (closed && n > 0) {
        vh->AddTriangle(2 * n - 1, 2 * n - 2, 1);
        vh->AddTriangle(2 * n - 2, 0, 1);
    }
}

bool CircleImage::Raycast(Vector2 screenPoint) const {
    return Image::Raycast(screenPoint) && IsRaycastLocationValid(screenPoint);
}

bool CircleImage::IsRaycastLocationValid(Vector2 screenPoint) const {
    if (!sprite) return true;
    RectTransform* rt = rectTransform();
    Canvas* cv = canvas();
    if (!rt || !cv) return false;
    Vector3 local = rt->InverseTransformPoint(cv->ScreenToWorld(screenPoint));
    // The rims of the shape as it stands now: a touch may come before the first drawing.
    std::vector<Vector2> outter, inner;
    Build(nullptr, outter, inner);
    return Contains({local.x, local.y}, outter, inner);
}

bool CircleImage::Contains(Vector2 p, const std::vector<Vector2>& outter, const std::vector<Vector2>& inner) {
    int crossNumber = 0;
    // In the hole of a full ring the ray crosses each rim once, 2 in all, which is outside. A
    // filled shape has an empty inner list that adds nothing.
    RayCrossing(p, inner, crossNumber);
    RayCrossing(p, outter, crossNumber);
    return (crossNumber & 1) == 1;
}

void CircleImage::RayCrossing(Vector2 p, const std::vector<Vector2>& vertices, int& crossNumber) {
    for (size_t i = 0, count = vertices.size(); i < count; ++i) {
        Vector2 a = vertices[i], b = vertices[(i + 1) % count];
        // The half-open ranges count a vertex level with p for just one of two edges passing
        // through it, and skip horizontal edges, so the division below never has a zero divisor.
        if ((a.y <= p.y && p.y < b.y) || (b.y <= p.y && p.y < a.y)) {
            float x = a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y);
            if (p.x < x) ++crossNumber;
        }
    }
}

}  // namespace TesselUI
