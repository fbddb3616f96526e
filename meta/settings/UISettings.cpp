/*
 * Opens the level's settings popup on a click, with the board's state as the gate: once it is
 * OPENING_POPUP, further clicks are ignored until something sets WAITING_USER_SWAP again.
 */
#include "meta/settings/UISettings.h"

#include "game-data/services/GameServices.h"

void UISettings::SettingsClick() {
    Board* b = board.Get();
    if (!b || b->state != GAME_STATE::WAITING_USER_SWAP || b->isPlayTween) return;
    GameServices::Audio().ButtonClickAudio();
    if (IPopupOpener* opener = settingsPopup.Get()) opener->OpenPopup(true, false);
    b->state = GAME_STATE::OPENING_POPUP;
}

void UISettings::Describe(engine::Reflect<UISettings>& r) {
    r.Base<engine::Behaviour>();
    r.Field("board", &UISettings::board).Field("settingsPopup", &UISettings::settingsPopup);
    r.Method("SettingsClick", &UISettings::SettingsClick);
}
