#pragma once
// IPopupOpener: what the board knows of `PopupOpener` (level-flow): a component set on the scene that creates
// its popup template under the scene's "Canvas" and keeps the last instance. The board holds its openers as
// `engine::Ref<IPopupOpener>` fields (winPopup, losePopup, ...).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

class IPopupOpener : public engine::Behaviour {
public:
    /// The instance created last; reads absent once that instance has been destroyed. Callers test it
    /// before closing their popup through its IPopup.
    engine::Ref<engine::GameObject> insPopup;

    /// Creates and opens a new instance. `isAddBg`: its own dimmed background; `addWinBg` (looked at only
    /// when `isAddBg` is false): the in-level display's win background behind it instead.
    virtual void OpenPopup(bool isAddBg, bool addWinBg) = 0;

    static void Describe(engine::Reflect<IPopupOpener>& r) { r.Field("insPopup", &IPopupOpener::insPopup); }
};
