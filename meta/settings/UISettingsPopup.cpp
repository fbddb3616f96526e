/*
 * Each of the popup's three buttons plays the click sound first and then acts. Closing writes the
 * board's state; the two ways to the map share one transition and differ only in whether autoPopup
 * is set before it.
 */
#include "meta/settings/UISettingsPopup.h"

#include "board/Board.h"
#include "engine/core/GameObject.h"
#include "game-data/config/Configure.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/services/GameServices.h"

void UISettingsPopup::CloseButtonClick() {
    ButtonClickAudio();
    if (engine::GameObject* named = engine::GameObject::Find("Board"))
        if (Board* board = named->GetComponent<Board>()) board->state = GAME_STATE::WAITING_USER_SWAP;
}

void UISettingsPopup::Replay() {
    ButtonClickAudio();
    Configure* tuning = Configure::instance();
    LevelLoader* loader = LevelLoader::instance();
    // Set before the transition so the map can read it: replaying level 12 leaves 12 here. If
    // either singleton is missing, the old value stays and the transition still runs.
    if (tuning && loader) tuning->autoPopup = loader->level;
    if (SceneTransition* transition = toMap.Get()) transition->PerformTransition();
}

void UISettingsPopup::GoToMap() {
    ButtonClickAudio();
    if (SceneTransition* transition = toMap.Get()) transition->PerformTransition();
}

void UISettingsPopup::ButtonClickAudio() {
    GameServices::Audio().ButtonClickAudio();
}

void UISettingsPopup::Describe(engine::Reflect<UISettingsPopup>& r) {
    r.Base<engine::Behaviour>();
    r.Field("toMap", &UISettingsPopup::toMap);
    r.Method("CloseButtonClick", &UISettingsPopup::CloseButtonClick)
        .Method("Replay", &UISettingsPopup::Replay)
        .Method("GoToMap", &UISettingsPopup::GoToMap)
        .Method("ButtonClickAudio", &UISettingsPopup::ButtonClickAudio);
}
