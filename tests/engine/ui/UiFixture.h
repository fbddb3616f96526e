#pragma once
// A headless world with one overlay canvas (1080 x 1920, scale 1) and an event system, plus helpers to
// build UI objects and to press the mouse on them.

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RegisterUiTypes.h"

namespace uitest {

using namespace engine;

struct UiFixture : ::testing::Test {
    engine::testing::Harness h;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;

    UiFixture() {
        RegisterUiTypes();
        InputDevice::Reset();
        Screen::SetSize(1080, 1920);
        GameObject* c = GameObject::CreateWith<RectTransform>("Canvas");
        canvas = c->AddComponent<Canvas>();
        c->AddComponent<GraphicRaycaster>();
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    ~UiFixture() override { InputDevice::Reset(); }

    static RectTransform* Rt(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

    /// A child rect of `size` whose centre sits at `centre` in screen pixels (origin bottom left), assuming
    /// the parent is the 1080 x 1920 canvas.
    GameObject* Node(const std::string& name, Vector2 centre, Vector2 size, Transform* parent = nullptr) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, parent ? parent : canvas->transform());
        Rt(go)->SetSizeDelta(size);
        Rt(go)->SetPosition({centre.x, centre.y, 0});
        return go;
    }
    Image* ImageAt(const std::string& name, Vector2 centre, Vector2 size, Transform* parent = nullptr) {
        return Node(name, centre, size, parent)->AddComponent<Image>();
    }

    void Click(Vector2 at) {
        InputDevice::MouseMove(at);
        InputDevice::MouseButton(0, true);
        h.Step();
        InputDevice::MouseButton(0, false);
        h.Step();
    }
    RenderQueue Draw() {
        RenderQueue q;
        Renderer::BuildQueue(q);
        return q;
    }
};

}  // namespace uitest
