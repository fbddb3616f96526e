/*
 * Projects a mesh into a flat triangle list and queues it as a single command. Draw reads the
 * filter's mesh afresh on each call, so a reshaped or replaced mesh shows at the next draw.
 * material() swaps a private copy into sharedMaterial, which is the field Draw reads, so edits
 * made through it reach the screen.
 */
#include "engine/world/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/MeshFilter.h"

namespace engine {

void MeshRenderer::Describe(Reflect<MeshRenderer>& r) {
    r.Base<Renderer2D>();
    r.Field("sharedMaterial", &MeshRenderer::sharedMaterial);
}

Material* MeshRenderer::material() {
    if (!ownMaterial_) {
        sharedMaterial = sharedMaterial
                             ? std::make_shared<Material>(*sharedMaterial)
                             : std::make_shared<Material>(Shader::Find("Unlit/Sprite/Transparent"));
        ownMaterial_ = true;
    }
    return sharedMaterial.get();
}

void MeshRenderer::Draw(const ViewProjection& view, RenderQueue& queue) const {
    auto* filter = gameObject()->GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh) return;
    const Mesh& m = *filter->sharedMesh;
    const auto& vs = m.vertices();
    const auto& ts = m.triangles();
    // An array counts just when it has one entry per vertex, which keeps the lookups below in
    // range; otherwise texture coordinates are zero and colours white.
    bool hasUv = m.uv().size() == vs.size(), hasColors = m.colors().size() == vs.size();
    Color tint = sharedMaterial ? sharedMaterial->color() : Color::white();

    ViewProjection local = view.Through(*transform());
    DrawTriangles tri;
    tri.texture = sharedMaterial ? sharedMaterial->mainTexture : nullptr;
    tri.blend = !sharedMaterial || sharedMaterial->blend();
    tri.vertices.reserve(ts.size());
    auto n = static_cast<int>(vs.size());
    // Leftover indices that do not fill a triple are ignored: 7 indices give two triangles.
    for (size_t i = 0; i + 2 < ts.size(); i += 3) {
        int a = ts[i], b = ts[i + 1], c = ts[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        for (int k : {a, b, c}) {
            auto at = static_cast<size_t>(k);
            // Mesh texture coordinates start at the bottom left, the queue's at the top left.
            Vector2 uv = hasUv ? Vector2{m.uv()[at].x, 1 - m.uv()[at].y} : Vector2{};
            Color col = (hasColors ? m.colors()[at] : Color::white()) * tint;
            tri.vertices.push_back({local.Project(vs[at]), uv, col});
        }
    }
    if (tri.vertices.empty()) return;
    RenderCommand cmd;
    cmd.triangles = std::move(tri);
    queue.commands.push_back(std::move(cmd));
}

}  // namespace engine
