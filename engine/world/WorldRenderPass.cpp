#include "engine/world/WorldRenderPass.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/world/Camera.h"
#include "engine/world/Renderer2D.h"
#include "engine/world/SceneWalk.h"

namespace engine {

namespace {

int g_passId = 0;

struct Ranked {
    const Renderer2D* renderer;
    int layer, order, walk;
};

bool IsFullScreen(const Camera& c) {
    return c.rect.x <= 0 && c.rect.y <= 0 && c.rect.x + c.rect.width >= 1 && c.rect.y + c.rect.height >= 1;
}

// Drops the command at `index` when none of its vertices come near the camera's part of the queue.
void CullLast(RenderQueue& queue, size_t index, const ViewProjection& view) {
    if (index >= queue.commands.size()) return;
    const auto& tri = queue.commands[index].triangles;
    if (!tri) return;
    constexpr float inf = std::numeric_limits<float>::infinity();
    Vector2 lo{inf, inf}, hi{-inf, -inf};
    for (const RenderVertex& v : tri->vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    if (!view.Overlaps(lo, hi))
        queue.commands.erase(queue.commands.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace

void WorldRenderPass::Attach() {
    if (g_passId) return;
    g_passId = Renderer::AddPass(Renderer::kWorldPassOrder, [](RenderQueue& q) { Build(q); });
}

void WorldRenderPass::Detach() {
    if (!g_passId) return;
    Renderer::RemovePass(g_passId);
    g_passId = 0;
}

bool WorldRenderPass::attached() {
    return g_passId != 0;
}

void WorldRenderPass::Build(RenderQueue& queue) {
    std::vector<Camera*> cameras = Camera::allCameras();
    if (cameras.empty()) return;
    queue.clearColor = cameras.front()->backgroundColor;

    // Draw order does not depend on the camera: rank once.
    std::vector<Ranked> ranked;
    for (const auto& w : detail::CollectEnabled<Renderer2D>())
        ranked.push_back({w.component, w.component->sortingLayerValue(), w.component->sortingOrder, w.order});
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.walk < b.walk;
    });

    for (Camera* camera : cameras) {
        ViewProjection view = ViewProjection::Of(*camera, queue.height);
        if (view.bounds.width <= 0 || view.bounds.height <= 0) continue;
        std::optional<ClipRect> clip;
        if (!IsFullScreen(*camera)) clip = view.bounds;
        Vector3 eye = camera->transform()->position();
        for (const Ranked& r : ranked) {
            int layer = r.renderer->gameObject()->layer;
            float cull = layer >= 0 && layer < 32 ? camera->layerCullDistances[layer] : 0;
            if (cull > 0 && r.renderer->transform()->position().z - eye.z > cull) continue;
            size_t before = queue.commands.size();
            r.renderer->Draw(view, queue);
            if (queue.commands.size() == before) continue;
            queue.commands.back().clip = clip;
            CullLast(queue, before, view);
        }
    }
}

}  // namespace engine
