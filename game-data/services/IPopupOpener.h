#pragma once
// A component that opens one popup template under the scene's canvas (the level screens' PopupOpener).
// Scene data and code hold it as Ref<IPopupOpener>: GameData's reward and message openers, the board's
// win and lose openers.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

class IPopupOpener : public engine::Behaviour {
public:
    /// Creates and opens an instance; `isAddBg` gives it its own dimmed background, `addWinBg` (only when
    /// `isAddBg` is false) shows the in-level display's background behind it.
    virtual void OpenPopup(bool isAddBg, bool addWinBg) = 0;
    /// The instance opened last, or null once it has been destroyed.
    virtual engine::GameObject* InsPopup() const = 0;

    static void Describe(engine::Reflect<IPopupOpener>& r) { r.Base<engine::Behaviour>(); }
};
