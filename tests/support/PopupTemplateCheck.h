#pragma once
// The rules every shipped popup template keeps for the popup base: a Popup at its root, an animator whose
// default state is "Open" and whose "Close" ends within the 0.5 s before the destroy, and a control that
// closes it. A template naming a component type that the test's world has not registered belongs to a
// higher layer: it is left to that layer's tests, which register it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Reflect.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "framework/json/JArray.h"
#include "framework/json/JObject.h"
#include "framework/resources/UResources.h"
#include "level-flow/Popup.h"

namespace testsupport {

struct PopupTemplateCount {
    int checked = 0;
    int leftToHigherLayers = 0;
};

/// Whether every component type the template file names is registered.
inline bool TypesRegistered(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    using Tessel::Data::Json::JArray;
    using Tessel::Data::Json::JObject;
    JArray objects = JObject::OptParse(text.str())["objects"].GetArray();
    for (int i = 0; objects != nullptr && i < objects.Count(); ++i) {
        JArray components = objects[i]["components"].GetArray();
        for (int k = 0; components != nullptr && k < components.Count(); ++k)
            if (!engine::TypeRegistry::Find(components[k]["type"].OptString(""))) return false;
    }
    return true;
}

/// Checks every template in `resources`/Prefabs/Popups, instanced under `canvas`.
inline PopupTemplateCount CheckPopupTemplates(const std::filesystem::path& resources,
                                              engine::Transform* canvas, engine::testing::Harness& h) {
    PopupTemplateCount count;
    for (const auto& entry : std::filesystem::directory_iterator(resources / "Prefabs" / "Popups")) {
        std::string file = entry.path().filename().string();
        const std::string suffix = ".prefab.json";
        if (file.size() <= suffix.size() || file.substr(file.size() - suffix.size()) != suffix) continue;
        std::string path = "Prefabs/Popups/" + file.substr(0, file.size() - suffix.size());
        SCOPED_TRACE(path);
        if (!TypesRegistered(entry.path())) {
            ++count.leftToHigherLayers;
            continue;
        }
        ++count.checked;

        auto prefab = UResources::Load<engine::Template>(path);
        EXPECT_TRUE(prefab);
        if (!prefab) continue;
        engine::GameObject* popup = engine::Instantiate(prefab, canvas, false);
        EXPECT_NE(popup, nullptr);
        if (!popup) continue;
        EXPECT_NE(popup->GetComponent<Popup>(), nullptr);

        auto* animator = popup->GetComponent<engine::Animator>();
        EXPECT_TRUE(animator && animator->controller);
        if (animator && animator->controller) {
            EXPECT_EQ(animator->GetCurrentStateName(), "Open");
            int close = animator->controller->FindState("Close");
            EXPECT_GE(close, 0);
            if (close >= 0) {
                EXPECT_LE(animator->controller->states[close].clip->length, Popup::kDestroyDelay);
            }
        }

        // Closing controls: the popup's own Close, or a method of a component on the popup that closes it.
        int closers = 0;
        for (engine::Button* button : popup->GetComponentsInChildren<engine::Button>(true))
            for (const engine::CallBinding& b : button->onClick.bindings)
                if (b.target.Get() == popup &&
                    ((b.component == "Popup" && b.method == "Close") || b.component != "Popup"))
                    ++closers;
        EXPECT_GE(closers, 1);
        engine::Destroy(popup);
        h.Step();
    }
    return count;
}

}  // namespace testsupport
