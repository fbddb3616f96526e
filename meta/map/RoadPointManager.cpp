/*
 * Turns a hierarchy of control points into a row of marker copies. Set gathers the points, clears
 * the holder, measures the whole path and then walks it again for each marker to find the segment
 * its distance falls in. Place makes the copies for both Set and re, and the holder's child list
 * is the only record that re works from.
 */
#include "meta/map/RoadPointManager.h"

#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"

namespace {
// Adds a node before its own children: A with child A1, followed by B, gives A, A1, B. The order
// in the hierarchy is therefore the order of the path.
void Gather(engine::Transform* t, std::vector<engine::Ref<engine::Transform>>& out) {
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Transform* child = t->GetChild(i);
        out.emplace_back(child);
        Gather(child, out);
    }
}
}  // namespace

void RoadPointManager::GatherChildren() {
    children.clear();
    Gather(transform(), children);
}

void RoadPointManager::Place(engine::Vector3 position) {
    engine::GameObject* original = template_.Get();
    engine::GameObject* holder = parent.Get();
    if (!original || !holder) return;
    // The world position is set after parenting, so the holder's own offset does not shift the
    // marker.
    if (engine::GameObject* copy = engine::Instantiate(original, holder->transform()))
        copy->transform()->SetPosition(position);
}

void RoadPointManager::Set() {
    GatherChildren();
    if (engine::GameObject* holder = parent.Get())
        while (holder->transform()->childCount() > 0)
            engine::DestroyImmediate(holder->transform()->GetChild(0)->gameObject());
    pos.clear();
    std::vector<engine::Vector3> points;
    for (const auto& point : children)
        if (engine::Transform* t = point.Get()) points.push_back(t->position());
    float total = 0;
    for (size_t k = 1; k < points.size(); ++k) total += engine::Vector3::Distance(points[k - 1], points[k]);
    engine::Debug::Log("totaldis " + std::to_string(total));
    // A path needs two points; with fewer, the old copies are already gone and pos stays empty.
    if (points.size() < 2) return;
    for (int i = 0; i < c; ++i) {
        // A total of 100 and c = 4 give 0, 25, 50 and 75, so the end of the path gets no marker.
        const float d = total * static_cast<float>(i) / static_cast<float>(c);
        engine::Debug::Log(std::to_string(i) + " d: " + std::to_string(d));
        // s: start of the current segment, f: the path length up to it; a point faces the one after it.
        size_t s = 0;
        float f = 0;
        for (size_t p = 1; p < points.size(); ++p) {
            // With segments of 30 and 70 and d = 50, the first g is 30 and too short; the second
            // is 100, so the marker goes 50 - 30 = 20 past the middle point.
            const float g = f + engine::Vector3::Distance(points[s], points[p]);
            if (g >= d) {
                const engine::Vector3 position = points[s] + (points[p] - points[s]).normalized() * (d - f);
                engine::Debug::Log(std::to_string(i) + " remainDis " + std::to_string(d - f));
                pos.push_back(position);
                Place(position);
                break;
            }
            s = p;
            f = g;
        }
    }
}

void RoadPointManager::re() {
    engine::GameObject* holder = parent.Get();
    if (!holder) return;
    const int count = holder->transform()->childCount();
    // Positions are copied out first because each Place adds a child to the same holder. Three
    // copies become six, and pos is not updated.
    std::vector<engine::Vector3> places;
    for (int i = 0; i < count; ++i) places.push_back(holder->transform()->GetChild(i)->position());
    for (const engine::Vector3& place : places) Place(place);
}

void RoadPointManager::Describe(engine::Reflect<RoadPointManager>& r) {
    r.Base<engine::Behaviour>();
    r.Field("c", &RoadPointManager::c)
        .Field("template", &RoadPointManager::template_)
        .Field("parent", &RoadPointManager::parent)
        .Field("pos", &RoadPointManager::pos)
        .Field("children", &RoadPointManager::children);
    r.Method("Set", &RoadPointManager::Set).Method("re", &RoadPointManager::re);
}
