#include "ui/UIStateDump.h"

#include "engine/core/World.h"
#include "framework/json/JArray.h"
#include "ui/page-stack/UIStack.h"
#include "ui/widgets/SimpleScroller.h"

namespace TesselUI {

using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;

namespace {

std::string TemplateName(const engine::Template* prefab) {
    if (!prefab) return "";
    return prefab->name.empty() ? prefab->rootName() : prefab->name;
}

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

}  // namespace

std::string ObjectPath(const engine::GameObject& object) {
    std::string path = object.name;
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
        for (SimpleScroller* grid : root->GetComponentsInChildren<SimpleScroller>(false)) {
            JArray cells;
            for (const auto& cell : grid->visibleCells()) cells.Add(cell->ItemIndex);
            JObject entry;
            entry.Add("items", grid->GetItemsCount());
            entry.Add("cells", cells);
            grids.Add(ObjectPath(*grid->gameObject()), entry);
        }
    JObject dump;
    dump.Add("stacks", stacks);
    dump.Add("grids", grids);
    return dump;
}

}  // namespace TesselUI
