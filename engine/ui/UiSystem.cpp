/*
 * Tracks the canvases of a World and brings each active root canvas up to date in the render
 * phase: scaler, placement, rect sync, then layout. Canvases are held as Refs, so one that has
 * died is skipped until a Remove sweeps it out. A revision stored per root canvas is compared with
 * the one shared by all rects, which saves walking trees when nothing moved.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderPass.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

namespace {
/// Sibling indices from the root down: compares as hierarchy (draw) order.
std::vector<int> HierarchyPath(const Transform* t) {
    std::vector<int> path;
    for (; t; t = t->parent()) path.push_back(t->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}
}  // namespace

UiSystem::UiSystem(World& world) : world_(world) {
    CanvasRenderPass::Register();
    // The hook captures `this`, so the system must live as long as the world may run it.
    world.AddHook(FramePhase::Render, [this] { UpdateCanvases(); });
}

UiSystem& UiSystem::Get() {
    return World::Current().System<UiSystem>();
}

void UiSystem::Add(Canvas* canvas) {
    for (auto& c : canvases_)
        if (c == canvas) return;
    canvases_.emplace_back(canvas);
}

void UiSystem::Remove(Canvas* canvas) {
    canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                   [canvas](const Ref<Canvas>& c) { return !c || c == canvas; }),
                    canvases_.end());
    // Forgetting the revision makes a canvas that is added again start from 0. Entries of dead
    // canvases go too.
    synced_.erase(std::remove_if(synced_.begin(), synced_.end(),
                                 [canvas](const auto& s) {
                                     return !ObjectRegistry::Resolve(s.first) ||
                                            s.first == canvas->GetInstanceID();
                                 }),
                  synced_.end());
}

// The reference points into `synced_` and holds only until entries are next added or removed.
uint64_t& UiSystem::SyncedRevision(const Canvas* canvas) {
    for (auto& s : synced_)
        if (s.first == canvas->GetInstanceID()) return s.second;
    return synced_.emplace_back(canvas->GetInstanceID(), 0).second;
}

std::vector<Canvas*> UiSystem::SortingCanvases() {
    struct Entry {
        Canvas* canvas;
        bool overlay;
        int order;
        std::vector<int> path;
    };
    std::vector<Entry> entries;
    for (auto& ref : canvases_) {
        Canvas* c = ref.Get();
        if (!c || !c->isActiveAndEnabled() || !c->isSortingCanvas()) continue;
        // Nested canvases follow their root's render mode but sort by their own order.
        bool overlay = c->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay;
        entries.push_back({c, overlay, c->sortingOrder, HierarchyPath(c->transform())});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // True for the canvas that is not an overlay, which puts camera canvases first.
        if (a.overlay != b.overlay) return !a.overlay;
        if (a.order != b.order) return a.order < b.order;
        // Paths compare element by element: {0, 2} comes before {0, 2, 1}, and that before {0, 3}.
        // With equal order a parent canvas is thus drawn before one nested in it.
        return a.path < b.path;
    });
    std::vector<Canvas*> out;
    for (auto& e : entries) out.push_back(e.canvas);
    return out;
}

void UiSystem::UpdateCanvases(bool force) {
    if (!force && updatedFrame_ == world_.frameCount()) return;
    // Marked before the work starts, so an unforced call made during the update returns at once. A
    // forced run counts as this frame's update too.
    updatedFrame_ = world_.frameCount();
    // A copy, so canvases added or removed during the update do not disturb the loop.
    std::vector<Ref<Canvas>> snapshot = canvases_;
    for (auto& ref : snapshot) {
        Canvas* c = ref.Get();
        if (!c || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        World::Guard("canvas update", c->name(), [&] {
            if (auto* scaler = c->GetComponent<CanvasScaler>()) scaler->Apply();
            c->ApplyPlacement();
            RectTransform* rt = c->rectTransform();
            if (!rt) return;
            // A synced tree stays in step until some rect moves, is made or is written by name: only then
            // is the walk over every rect of the tree worth doing.
            uint64_t& synced = SyncedRevision(c);
            if (synced != RectTransform::revision()) {
                rt->SyncTree();
                // Read again after the walk, so that any changes SyncTree makes itself count as
                // seen.
                synced = RectTransform::revision();
            }
            LayoutRebuilder::Rebuild(rt);
        });
    }
}

}  // namespace engine
