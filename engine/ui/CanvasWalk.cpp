/*
 * Flattens the objects under a sorting canvas into a list of graphics with the state they inherit.
 * Visit goes depth first, parent before children, and hands each child a copy of the WalkState, so
 * what one branch changes does not reach its siblings. A canvas below the root first gathers that
 * state from its ancestors through Inherited.
 */
#include "engine/ui/CanvasWalk.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

namespace {

struct WalkState {
    std::optional<ClipRect> clip;
    float alpha = 1;
    bool blocks = true;
};

bool HasMask(const GameObject* go) {
    auto* m = go->GetComponent<Mask>();
    auto* r = go->GetComponent<RectMask2D>();
    return (m && m->enabled()) || (r && r->enabled());
}

// The result is the upright box around the four projected corners, so a rotated mask clips to its
// bounding box. The limits start inverted so that the first corner replaces them.
std::optional<ClipRect> MaskClip(const Canvas& canvas, const Transform* t, int queueHeight) {
    const RectTransform* rt = RectTransform::Of(t);
    if (!rt) return std::nullopt;
    Vector3 c[4];
    rt->GetWorldCorners(c);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& w : c) {
        Vector2 s = canvas.WorldToScreen(w);
        Vector2 q{s.x, static_cast<float>(queueHeight) - s.y};
        x0 = std::min(x0, q.x);
        y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x);
        y1 = std::max(y1, q.y);
    }
    return ClipRect{x0, y0, x1 - x0, y1 - y0};
}

void ApplyGroups(const GameObject* go, WalkState& s) {
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        if (g->ignoreParentGroups) {
            // Discards what the ancestors gave: 0.5 above and 0.8 here makes 0.8, not 0.4.
            s.alpha = g->alpha;
            s.blocks = g->blocksRaycasts;
        } else {
            s.alpha *= g->alpha;
            s.blocks = s.blocks && g->blocksRaycasts;
        }
    }
}

/// What a nested sorting canvas inherits from the objects above it.
WalkState Inherited(const Canvas& canvas, int queueHeight) {
    // Collected from the parent up but applied from the root down, because a group that ignores
    // its parents must come after them. The canvas's own object is left to Visit.
    std::vector<const Transform*> above;
    for (const Transform* t = canvas.transform()->parent(); t; t = t->parent()) above.push_back(t);
    WalkState s;
    for (auto it = above.rbegin(); it != above.rend(); ++it) {
        const GameObject* go = (*it)->gameObject();
        ApplyGroups(go, s);
        if (HasMask(go)) s.clip = IntersectClip(s.clip, MaskClip(canvas, *it, queueHeight));
    }
    return s;
}

void Visit(const Canvas& canvas, const Transform* t, WalkState s, bool isRoot, int queueHeight,
           std::vector<CanvasEntry>& out) {
    const GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    // The starting canvas is exempt: it may override sorting itself and would end its own walk
    // here.
    if (!isRoot) {
        auto* nested = go->GetComponent<Canvas>();
        if (nested && nested->enabled() && nested->overrideSorting) return;
    }
    ApplyGroups(go, s);
    bool masked = HasMask(go);
    if (auto* g = go->GetComponent<Graphic>(); g && g->isActiveAndEnabled()) {
        auto* mask = go->GetComponent<Mask>();
        bool drawn = !(mask && mask->enabled() && !mask->showMaskGraphic);
        out.push_back({g, s.clip, s.alpha, s.blocks, drawn});
    }
    // Comes after the object's own entry is stored, so a mask cuts its descendants but not its own
    // graphic.
    if (masked) s.clip = IntersectClip(s.clip, MaskClip(canvas, t, queueHeight));
    for (const Transform* c : t->children()) Visit(canvas, c, s, false, queueHeight, out);
}

}  // namespace

std::vector<CanvasEntry> WalkCanvas(const Canvas& canvas, int queueHeight) {
    std::vector<CanvasEntry> out;
    WalkState start = canvas.isRootCanvas() ? WalkState{} : Inherited(canvas, queueHeight);
    Visit(canvas, canvas.transform(), start, true, queueHeight, out);
    return out;
}

}  // namespace engine
