/*
 * Keeps the registered passes sorted by order in one shared state, and for each frame runs them
 * over a fresh queue that the back end then draws. Attach ties this to a World's render phase;
 * RenderNow does the same work directly.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/World.h"

namespace engine {

namespace {
struct Pass {
    int id;
    int order;
    RenderPass fn;
};
struct RendererState {
    std::vector<Pass> passes;
    int nextId = 1;
    std::shared_ptr<IRenderBackend> backend;
    // Alive while the attached World keeps its hook; a new World (even at the same address) re-attaches.
    std::weak_ptr<int> attachment;
};
RendererState& S() {
    // Never deleted, so it can still be used while other statics are destroyed at exit.
    static RendererState* s = new RendererState();
    return *s;
}
}  // namespace

int Renderer::AddPass(int order, RenderPass pass) {
    auto& s = S();
    int id = s.nextId++;
    s.passes.push_back({id, order, std::move(pass)});
    // Stable, so passes of equal order keep the sequence they were added in.
    std::stable_sort(s.passes.begin(), s.passes.end(),
                     [](const Pass& a, const Pass& b) { return a.order < b.order; });
    return id;
}

void Renderer::RemovePass(int id) {
    auto& p = S().passes;
    p.erase(std::remove_if(p.begin(), p.end(), [id](const Pass& x) { return x.id == id; }), p.end());
}

void Renderer::BuildQueue(RenderQueue& queue) {
    queue.Clear();
    queue.width = Screen::width();
    queue.height = Screen::height();
    // A copy, so a pass may add or remove passes without upsetting this loop; the change shows
    // from the next build.
    std::vector<Pass> passes = S().passes;
    for (auto& p : passes) World::Guard("render pass", "Renderer", [&] { p.fn(queue); });
}

void Renderer::SetBackend(std::shared_ptr<IRenderBackend> backend) {
    S().backend = std::move(backend);
}

IRenderBackend* Renderer::backend() {
    return S().backend.get();
}

void Renderer::RenderNow() {
    auto& s = S();
    if (!s.backend) return;
    RenderQueue queue;
    BuildQueue(queue);
    s.backend->Draw(queue);
}

void Renderer::Attach() {
    auto& s = S();
    if (!s.attachment.expired()) return;
    auto token = std::make_shared<int>(0);
    s.attachment = token;
    // The hook holds the only lasting reference to the token, so the weak pointer expires when the
    // hook is destroyed.
    World::Current().AddHook(FramePhase::Render, [token] { RenderNow(); });
}

}  // namespace engine
