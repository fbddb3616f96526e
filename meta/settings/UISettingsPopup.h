#pragma once
// The level's settings popup: replay the level (the map opens its popup again), go to the map, or close
// and hand the board back to the player.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "level-flow/SceneTransition.h"

class UISettingsPopup : public engine::Behaviour {
public:
    engine::Ref<SceneTransition> toMap;

    /// The click sound; an object named "Board" in the scene gets WAITING_USER_SWAP again.
    void CloseButtonClick();
    /// To the map, which then opens the current level's popup.
    void Replay();
    /// To the map; the map's automatic popup is left as it is.
    void GoToMap();
    void ButtonClickAudio();

    static void Describe(engine::Reflect<UISettingsPopup>& r);
};
