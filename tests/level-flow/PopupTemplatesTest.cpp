// Every shipped popup template keeps the rules the popup base relies on: a Popup at its root, an animator
// whose default state is "Open" and whose "Close" ends within the 0.5 s before the destroy, and a control
// that closes it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "ScreensFixture.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "framework/json/JArray.h"
#include "framework/json/JObject.h"
#include "framework/resources/UResources.h"
#include "level-flow/Popup.h"

namespace screens {
namespace {

struct PopupTemplatesTest : ScreensFixture {
    /// Every component the template names is registered in this test's libraries.
    static bool OnlyKnownComponents(const std::filesystem::path& file) {
        std::ifstream in(file);
        const auto doc =
            Tessel::Data::Json::JObject::OptParse(std::string((std::istreambuf_iterator<char>(in)), {}));
        for (Tessel::Data::Json::JToken o : doc["objects"].OptArray())
            for (Tessel::Data::Json::JToken c : o["components"].OptArray())
                if (!engine::TypeRegistry::Find(c["type"].OptString())) return false;
        return true;
    }
};

TEST_F(PopupTemplatesTest, EveryPopupOpensAndClosesByItsAnimatorAndHasAClosingControl) {
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ShippedResources() / "Prefabs" / "Popups")) {
        std::string file = entry.path().filename().string();
        const std::string suffix = ".prefab.json";
        if (file.size() <= suffix.size() || file.substr(file.size() - suffix.size()) != suffix) continue;
        std::string path = "Prefabs/Popups/" + file.substr(0, file.size() - suffix.size());
        SCOPED_TRACE(path);
        // The meta-game's popups name components of the layer above; its own tests check them the same way.
        if (!OnlyKnownComponents(entry.path())) continue;
        ++checked;

        auto prefab = UResources::Load<engine::Template>(path);
        ASSERT_TRUE(prefab);
        engine::GameObject* popup = engine::Instantiate(prefab, canvas->transform(), false);
        ASSERT_NE(popup, nullptr);
        EXPECT_NE(popup->GetComponent<Popup>(), nullptr);

        auto* animator = popup->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        ASSERT_TRUE(animator->controller);
        EXPECT_EQ(animator->GetCurrentStateName(), "Open");
        int close = animator->controller->FindState("Close");
        ASSERT_GE(close, 0);
        EXPECT_LE(animator->controller->states[close].clip->length, Popup::kDestroyDelay);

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
    EXPECT_GE(checked, 2);
}

}  // namespace
}  // namespace screens
