#pragma once
// UIPoolTest: drives a page stack's pool directly from GUI buttons: "ins" hands out an instance of
// `prefab1`, "despawn" parks the last one, "destroy" destroys it (each again does nothing, since the
// instance is no longer handed out).

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "ui/page-stack/UIPool.h"

namespace TesselUI {

class UIPoolTest : public engine::Behaviour {
public:
    engine::Ref<UIPool> pool;
    std::shared_ptr<engine::Template> prefab1;
    /// The last instance handed out.
    engine::Ref<engine::GameObject> ins;

    void OnGUI() override;
    /// Draws one button and runs `onClick` in the pass it is pressed.
    void LayoutButton(const std::string& text, const std::function<void()>& onClick);

    static void Describe(engine::Reflect<UIPoolTest>& r);
};

}  // namespace TesselUI
