#include "engine/world/Physics2D.h"

#include <algorithm>

#include "engine/world/Renderer2D.h"
#include "engine/world/SceneWalk.h"
#include "engine/world/SortingLayer.h"

namespace engine {

namespace {
struct Hit {
    Collider2D* collider;
    int layer, order, walk;
};
}  // namespace

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 worldPoint) {
    std::vector<Hit> hits;
    int defaultLayer = SortingLayer::GetLayerValueFromName("Default");
    for (const auto& w : detail::CollectEnabled<Collider2D>()) {
        if (!w.component->OverlapPoint(worldPoint)) continue;
        const Renderer2D* r = w.component->drawOrderRenderer();
        hits.push_back(
            {w.component, r ? r->sortingLayerValue() : defaultLayer, r ? r->sortingOrder : 0, w.order});
    }
    // Topmost first: the reverse of drawing order.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.layer != b.layer) return a.layer > b.layer;
        if (a.order != b.order) return a.order > b.order;
        return a.walk > b.walk;
    });
    std::vector<Collider2D*> out;
    out.reserve(hits.size());
    for (const Hit& h : hits) out.push_back(h.collider);
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 worldPoint) {
    auto all = OverlapPointAll(worldPoint);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
