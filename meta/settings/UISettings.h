#pragma once
// The level screen's settings button: it opens the level's settings popup only while the board waits for
// the player's move and plays no tween, and holds the board in its popup state meanwhile.

#include "board/Board.h"
#include "engine/core/Reflect.h"
#include "game-data/services/IPopupOpener.h"

class UISettings : public engine::Behaviour {
public:
    engine::Ref<Board> board;
    engine::Ref<IPopupOpener> settingsPopup;

    /// Ignored unless the board is in WAITING_USER_SWAP with no tween; then the click sound, the popup (with
    /// a background) and the board in OPENING_POPUP.
    void SettingsClick();

    static void Describe(engine::Reflect<UISettings>& r);
};
