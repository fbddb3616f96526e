/*
 * Keeps one table from component class to argument receiver and runs the receiver that matches a
 * behaviour's runtime class. Declarations fill it through Add; Has and Deliver both search it with
 * Find, so they agree on inherited receivers.
 */
#include "ui/page-stack/UIShowArgs.h"

#include <unordered_map>

#include "engine/core/Log.h"

namespace TesselUI {

namespace {

struct Receiver {
    std::string className;
    UIShowArgs::Invoker invoke;
};

// A local static is built on first use, so Add works even during static initialisation.
std::unordered_map<std::type_index, Receiver>& Table() {
    static std::unordered_map<std::type_index, Receiver> table;
    return table;
}

const Receiver* Find(const engine::Component& behaviour) {
    auto& table = Table();
    if (auto it = table.find(std::type_index(typeid(behaviour))); it != table.end()) return &it->second;
    // A class without its own receiver inherits one of a registered base.
    const engine::TypeInfo* info = engine::TypeRegistry::OfObject(behaviour);
    // Starts at the base, since the class itself was tried above; the nearest registered base
    // wins. A class without type info ends the search at once.
    for (const engine::TypeInfo* t = info ? info->base : nullptr; t; t = t->base)
        if (auto it = table.find(t->type); it != table.end()) return &it->second;
    return nullptr;
}

}  // namespace

void UIShowArgs::Add(std::type_index type, const std::string& className, Invoker invoke) {
    Table()[type] = Receiver{className, std::move(invoke)};
}

bool UIShowArgs::Has(const engine::Component& behaviour) {
    return Find(behaviour) != nullptr;
}

bool UIShowArgs::Deliver(engine::Component& behaviour, const UIArgs& args) {
    const Receiver* receiver = Find(behaviour);
    // Having no receiver counts as success, so false means that arguments did not fit.
    if (!receiver) return true;
    std::string why;
    if (receiver->invoke(&behaviour, args, why)) return true;
    engine::Debug::LogError(receiver->className + ".OnUIShowArgs on " + behaviour.name() + ": " + why +
                            "; skipped");
    return false;
}

bool UIShowArgs::CheckOne(bool fits, size_t index, const std::any& value, std::string& why) {
    // `why` is written on a misfit alone; `index` counts from 0.
    if (!fits)
        why =
            "argument " + std::to_string(index) + " (" + ArgKindName(value) + ") does not fit its parameter";
    return fits;
}

}  // namespace TesselUI
