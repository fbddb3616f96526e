/*
 * Builds a JSON snapshot of the UI by walking the current world's root objects twice, once for
 * page stacks and once for grids. Each component found is keyed by its object's path, and small
 * helpers turn its contents into arrays and numbers.
 */
#include "ui/UIStateDump.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/GridAdapter.h"
#include "framework/json/JArray.h"
#include "ui/page-stack/UIStack.h"

namespace TesselUI {

using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;

namespace {

// A null template gives an empty string, so the entry keeps its place in its group; an unnamed one
// falls back to its root's name.
std::string TemplateName(const engine::Template* prefab) {
    if (!prefab) return "";
    return prefab->name.empty() ? prefab->rootName() : prefab->name;
}

// A page with groups {A, B} and {C} becomes [["A","B"],["C"]]; an empty group stays as [].
JArray StackPages(const UIStack& stack) {
    JArray pages;
    for (const auto& page : stack.Pages) {
        JArray groups;
        for (const auto& group : page->Groups) {
            JArray names;
            for (const auto& item : group->Items) names.Add(TemplateName(item.Prefab.get()));
            groups.Add(names);
        }
        pages.Add(groups);
    }
    return pages;
}

JObject GridState(const engine::GridAdapter& grid) {
    std::vector<int> live;
    for (const auto& holder : grid.visibleCells())
        if (holder && holder->root) live.push_back(holder->ItemIndex);
    // Sorted so the output does not depend on holder order: holders showing 5, 3, 4 give [3,4,5].
    std::sort(live.begin(), live.end());
    JArray cells;
    for (int index : live) cells.Add(index);
    JObject state;
    state.Add("items", grid.GetItemsCount());
    state.Add("cells", cells);
    return state;
}

}  // namespace

std::string ObjectPath(const engine::GameObject& object) {
    std::string path = object.name;
    // Climbs to the root, putting each parent's name in front.
    for (engine::Transform* t = object.transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name + "/" + path;
    return path;
}

JObject UIStateDump() {
    JObject stacks;
    for (engine::GameObject* root : engine::World::Current().Roots())
        for (UIStack* stack : root->GetComponentsInChildren<UIStack>(false))
            stacks.Add(ObjectPath(*stack->gameObject()), StackPages(*stack));
    JObject grids;
    for (engine::GameObject* root : engine::World::Current().Roots())
        for (engine::GridAdapter* grid : root->GetComponentsInChildren<engine::GridAdapter>(false))
            grids.Add(ObjectPath(*grid->gameObject()), GridState(*grid));
    JObject dump;
    dump.Add("stacks", stacks);
    dump.Add("grids", grids);
    return dump;
}

}  // namespace TesselUI
