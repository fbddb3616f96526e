#pragma once
// The game's sound effects as the board and the level screens ask for them (the meta-game's AudioManager
// plays them, only while the stored switch "sound_on" is 1). The default does nothing.

#include <memory>

#include "engine/assets/AudioClip.h"

class IAudioManager {
public:
    virtual ~IAudioManager() = default;

    /// Plays `clip` once on the effects source while "sound_on" is 1.
    virtual void PlaySingleSound(std::shared_ptr<engine::AudioClip> clip) { (void)clip; }

    // Board: swaps, drops, popups.
    virtual void SwapAudio() {}
    virtual void SwapBackAudio() {}
    virtual void DropAudio() {}
    virtual void PopupWinAudio() {}
    virtual void PopupLoseAudio() {}
    // Board: pieces and blockers.
    virtual void CookieCrushAudio() {}
    virtual void BombExplodeAudio() {}
    virtual void ColRowBreakerExplodeAudio() {}
    virtual void RainbowExplodeAudio() {}
    virtual void MarshmallowExplodeAudio() {}
    virtual void ChocolateExplodeAudio() {}
    virtual void RockCandyExplodeAudio() {}
    virtual void GingerbreadExplodeAudio() {}
    virtual void GingerbreadAudio() {}
    virtual void WaffleExplodeAudio() {}  // also ice and grass
    virtual void CageExplodeAudio() {}
    virtual void BombBreakerAudio() {}  // a special is made
    virtual void ColRowBreakerAudio() {}
    virtual void RainbowAudio() {}
    virtual void ThunderGenerateAudio() {}
    virtual void CollectTargetAudio() {}
    virtual void CollectibleExplodeAudio() {}
    // Board: level start, bonus time, boosters.
    virtual void PopupTargetAudio() {}
    virtual void BounsTimeAudio() {}
    virtual void PopupNoMatchesAudio() {}
    virtual void ColumnBoosterAudio() {}
    virtual void RowBoosterAudio() {}
    virtual void RainbowBoosterAudio() {}
    virtual void OvenBoosterAudio() {}
    virtual void SingleBoosterAudio() {}
    // Praise, and the popups no caller asks for yet.
    virtual void amazingAudio() {}
    virtual void exellentAudio() {}
    virtual void greatAudio() {}
    virtual void PopupCompletedAudio() {}
    virtual void PopupLevelSkippedAudio() {}
    virtual void CoinAddAudio() {}
    // Buttons, coins and the win popup's stars.
    virtual void ButtonClickAudio() {}
    virtual void CoinPayAudio() {}
    virtual void Star1Audio() {}
    virtual void Star2Audio() {}
    virtual void Star3Audio() {}
};
