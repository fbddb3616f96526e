#pragma once
// A headless overlay canvas (1080 x 1920, one canvas pixel a screen pixel) with the focus navigation
// switched on, and helpers that build roots and focusable buttons and press the navigation keys.

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/RegisterUiTypes.h"
#include "ui/focus/FocusInputListener.h"
#include "ui/focus/FocusItem.h"
#include "ui/focus/FocusManager.h"
#include "ui/focus/FocusRoot.h"

namespace focustest {

using namespace engine;
using namespace Tessel::Focus;

enum Key : int {
    kRight = 275,
    kUp = 273,
    kLeft = 276,
    kDown = 274,
    kOk = 13,
    kBack = 27,
    kMenu = 319,
    kHome = 278
};

struct FocusFixture : uitest::UiFixture {
    explicit FocusFixture(bool on = true) {
        ::RegisterUiTypes();
        if (on) FocusManager::Ins()->SetEnable(true);
        h.RunFor(0.5);  // past the OK gate that starts with the listener
    }

    static FocusManager* M() { return FocusManager::Ins(); }
    static FocusItem* Current() { return M()->CurrentFocusItem.Get(); }

    /// A root element covering the canvas.
    FocusRoot* Root(const std::string& name, int level = 0, int layer = 0, Transform* parent = nullptr) {
        auto* root = Node(name, {540, 960}, {1080, 1920}, parent)->AddComponent<FocusRoot>();
        root->PriorityLevel = level;
        root->RootLayer = layer;
        return root;
    }

    /// A 100 x 100 button at `centre` with a focus item of kind T; its clicks count into `clicks`.
    template <class T = FocusItem>
    T* Item(const std::string& name, Vector2 centre, Transform* parent, int* clicks = nullptr) {
        Image* image = ImageAt(name, centre, {100, 100}, parent);
        auto* button = image->gameObject()->AddComponent<Button>();
        if (clicks) button->onClick.AddListener([clicks] { ++*clicks; });
        return image->gameObject()->AddComponent<T>();
    }

    void Down(int key) { InputDevice::KeyDown(static_cast<KeyCode>(key)); }
    void Up(int key) { InputDevice::KeyUp(static_cast<KeyCode>(key)); }
    /// Down in one frame, up in the next.
    void Press(int key) {
        Down(key);
        h.Step();
        Up(key);
        h.Step();
    }
    /// Frames enough for every registration and the focus choice after it.
    void Settle() { h.Step(4); }
};

}  // namespace focustest
