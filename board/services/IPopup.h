#pragma once
// IPopup: what the board knows of `Popup` (level-flow), the component at the root of every popup template.
//
//   engine::GameObject* shown = opener ? opener->InsPopup() : nullptr;   // IPopupOpener: game-data/services
//   if (auto* popup = shown ? shown->GetComponent<IPopup>() : nullptr) popup->Close();

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

class IPopup : public engine::Behaviour {
public:
    /// Opens an existing popup object; `isAddBg` gives it its own dimmed background.
    virtual void Open(bool isAddBg) = 0;
    /// Plays the closing animation; the popup and its background go 0.5 s (game time) later.
    virtual void Close() = 0;

    static void Describe(engine::Reflect<IPopup>& r) {
        r.Method("Open", &IPopup::Open).Method("Close", &IPopup::Close);
    }
};
