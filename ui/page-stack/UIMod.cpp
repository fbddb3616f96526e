/*
 * Resolves resource names to templates and passes them to the page stack's own operations. Cover,
 * Overlay and Spawn share LoadAll, which must succeed for the complete list before the stack is
 * called.
 */
#include "ui/page-stack/UIMod.h"

#include "engine/core/Log.h"
#include "framework/localisation/LResources.h"
#include "framework/resources/UResources.h"

namespace TesselUI {

std::shared_ptr<engine::Template> UIMod<void>::GetPrefab(const std::string& name) {
    try {
        return Tessel::Localization::LResources::Load<engine::Template>(name);
    } catch (const ResourceTypeException& e) {
        // Something else under that name (a patched object of another kind): no template.
        engine::Debug::LogError(e.what());
        // LoadAll logs an error of its own for this null, so a wrong kind under a name gives two
        // lines.
        return nullptr;
    }
}

bool UIMod<void>::LoadAll(const std::vector<std::string>& names, const char* operation,
                          UITemplates& out) const {
    out.clear();
    out.reserve(names.size());
    for (const auto& n : names) {
        out.push_back(GetPrefab(n));
        if (out.back()) continue;
        engine::Debug::LogError(std::string("UIMod.") + operation + " on " + name() + ": no template \"" + n +
                                "\"; nothing opened");
        // For names A and B with B not found, out holds A's template and a null, so callers must
        // drop it on false. An empty list succeeds.
        return false;
    }
    return true;
}

std::shared_ptr<UIGroup> UIMod<void>::Cover(const std::vector<std::string>& names, bool destroyBefore,
                                            const UIArgs& args) {
    UITemplates templates;
    if (!LoadAll(names, "Cover", templates)) return nullptr;
    // Qualified, because the overloads by name hide the stack's version by template.
    return UIStack::Cover(templates, destroyBefore, args);
}

std::shared_ptr<UIGroup> UIMod<void>::Overlay(const std::vector<std::string>& names, const UIArgs& args) {
    UITemplates templates;
    if (!LoadAll(names, "Overlay", templates)) return nullptr;
    return UIStack::Overlay(templates, args);
}

engine::GameObject* UIMod<void>::Spawn(const std::string& name) {
    UITemplates templates;
    if (!LoadAll({name}, "Spawn", templates)) return nullptr;
    return UIStack::Spawn(templates.front());
}

}  // namespace TesselUI
