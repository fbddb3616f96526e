#pragma once
// Page-stack tests: a recording dialog behaviour, templates made from text, a stack on a canvas object,
// and the stack's shape as text ("A B+C / D": pages bottom first split by " / ", groups by spaces, a
// group's items joined by "+").

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiTypes.h"
#include "ui/RegisterUiTypes.h"
#include "ui/page-stack/UIArgs.h"
#include "ui/page-stack/UIBehaviour.h"
#include "ui/page-stack/UIStack.h"

namespace pagestacktest {

/// Records every notification as "<object> <what>", with " (inactive)" when its object is not active
/// in the hierarchy at that moment and " (unlinked)" for a show whose group is not on its stack yet.
class Recorder : public TesselUI::UIBehaviour {
public:
    static std::vector<std::string>& Events() {
        static std::vector<std::string> events;
        return events;
    }

    void OnUISpawned() override { Note("Spawned"); }
    void OnUIDespawn() override { Note("Despawn"); }
    void OnUIShow(const TesselUI::UIArgs& args) override {
        std::string text = "Show";
        for (const auto& a : args) text += " " + TesselUI::ArgText(a);
        if (!Linked()) text += " (unlinked)";
        Note(text);
    }
    void OnUIClose() override { Note("Close"); }
    void OnUIPause(bool cover) override { Note(std::string("Pause ") + (cover ? "True" : "False")); }
    void OnUIResume(bool fromCover) override {
        Note(std::string("Resume ") + (fromCover ? "True" : "False"));
    }

    static void Describe(engine::Reflect<Recorder>& r) { r.Base<TesselUI::UIBehaviour>(); }

private:
protected:
    void Note(const std::string& what) {
        std::string line = gameObject()->name + " " + what;
        if (!gameObject()->activeInHierarchy()) line += " (inactive)";
        Events().push_back(line);
    }

private:
    bool Linked() const {
        auto* stack = gameObject()->GetComponentInParent<TesselUI::UIStack>();
        if (!stack) return false;
        for (const auto& page : stack->Pages)
            for (const auto& group : page->Groups)
                for (const auto& item : group->Items)
                    if (item.Instance.Get() == gameObject()) return true;
        return false;
    }
};

/// The text of a dialog template: a root named `name` with one component of `type` and one child.
inline std::string DialogJson(const std::string& name, const std::string& type = "Recorder") {
    return R"({"format": 1, "objects": [{"name": ")" + name +
           R"(", "transform": {"type": "RectTransform", "position": [10, 20]}, "components": [{"type": ")" +
           type + R"("}]}, {"name": "Label", "parent": 0, "transform": {"type": "RectTransform"}}]})";
}
inline std::shared_ptr<engine::Template> DialogTemplate(const std::string& name,
                                                        const std::string& type = "Recorder") {
    return engine::Template::Parse(DialogJson(name, type), name + ".prefab.json", {});
}

inline std::string Shape(const TesselUI::UIStack& stack) {
    std::string out;
    for (const auto& page : stack.Pages) {
        if (!out.empty()) out += " / ";
        std::string groups;
        for (const auto& group : page->Groups) {
            if (!groups.empty()) groups += " ";
            std::string items;
            for (const auto& item : group->Items) {
                if (!items.empty()) items += "+";
                items += item.Instance ? item.Instance->name : "?";
            }
            groups += items;
        }
        out += groups;
    }
    return out;
}

class PageStackTest : public ::testing::Test {
protected:
    PageStackTest() {
        engine::RegisterUiTypes();
        RegisterUiTypes();
        engine::TypeRegistry::Register<Recorder>("Recorder");
        Recorder::Events().clear();
        engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        engine::GameObject* go =
            engine::GameObject::CreateWith<engine::RectTransform>("UIStack", canvas->transform());
        stack = go->AddComponent<TesselUI::UIStack>();
    }

    std::shared_ptr<engine::Template> T(const std::string& name) {
        auto& slot = templates_[name];
        if (!slot) slot = DialogTemplate(name);
        return slot;
    }
    TesselUI::UITemplates Ts(const std::vector<std::string>& names) {
        TesselUI::UITemplates out;
        for (const auto& n : names) out.push_back(T(n));
        return out;
    }

    engine::testing::Harness h;
    TesselUI::UIStack* stack = nullptr;

private:
    std::map<std::string, std::shared_ptr<engine::Template>> templates_;
};

}  // namespace pagestacktest
