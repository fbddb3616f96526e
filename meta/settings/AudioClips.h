#pragma once
// The 41 sound-effect slots of the AudioManager: (operation, clip slot). The slot name is also the file of
// the built-in sound ("Sounds/<slot>") used when the scene leaves the slot empty.
// clang-format off
#define TESSEL_AUDIO_CLIPS(X)                                   \
    X(SwapAudio, swap)                                          \
    X(SwapBackAudio, swapBack)                                  \
    X(DropAudio, drop)                                          \
    X(CookieCrushAudio, cookieCrush)                            \
    X(BombBreakerAudio, bomb)                                   \
    X(ColRowBreakerAudio, colRowBreaker)                        \
    X(RainbowAudio, rainbow)                                    \
    X(BombExplodeAudio, bombExplode)                            \
    X(ColRowBreakerExplodeAudio, colRowBreakerExplode)          \
    X(RainbowExplodeAudio, rainbowExplode)                      \
    X(WaffleExplodeAudio, waffleExplode)                        \
    X(CageExplodeAudio, cageExplode)                            \
    X(MarshmallowExplodeAudio, marshmallowExplode)              \
    X(ChocolateExplodeAudio, chocolateExplode)                  \
    X(RockCandyExplodeAudio, rockCandyExplode)                  \
    X(ThunderGenerateAudio, thunderGenerate)                    \
    X(GingerbreadAudio, gingerbread)                            \
    X(GingerbreadExplodeAudio, gingerbreadExplode)              \
    X(CollectibleExplodeAudio, collectibleExplode)              \
    X(CollectTargetAudio, collectTarget)                        \
    X(SingleBoosterAudio, singleBooster)                        \
    X(RowBoosterAudio, rowBooster)                              \
    X(ColumnBoosterAudio, columnBooster)                        \
    X(RainbowBoosterAudio, rainbowBooster)                      \
    X(OvenBoosterAudio, ovenBooster)                            \
    X(amazingAudio, amazing)                                    \
    X(exellentAudio, exellent)                                  \
    X(greatAudio, great)                                        \
    X(BounsTimeAudio, bounstimes)                               \
    X(PopupTargetAudio, UIPopupTarget)                          \
    X(PopupNoMatchesAudio, UIPopupNoMatches)                    \
    X(PopupWinAudio, UIPopupWin)                                \
    X(PopupLoseAudio, UIPopupLose)                              \
    X(PopupCompletedAudio, UIPopupCompleted)                    \
    X(PopupLevelSkippedAudio, UIPopupLevelSkipped)              \
    X(Star1Audio, star1)                                        \
    X(Star2Audio, star2)                                        \
    X(Star3Audio, star3)                                        \
    X(CoinPayAudio, coinPay)                                    \
    X(CoinAddAudio, coinAdd)                                    \
    X(ButtonClickAudio, buttonClick)

// The clips a cascade asks for in bursts: each plays at most once per throttle window.
// (operation, its flag, its reset task)
#define TESSEL_THROTTLED_CLIPS(X)                                                   \
    X(CookieCrushAudio, playingCookieCrush, ResetCookieCrushAudio)                  \
    X(BombBreakerAudio, playingBomb, ResetBombAudio)                                \
    X(BombExplodeAudio, playingBombExplode, ResetBombExplodeAudio)                  \
    X(ColRowBreakerAudio, playingColRowBreaker, ResetColRowBreakerAudio)            \
    X(ColRowBreakerExplodeAudio, playingColRowBreakerExplode, ResetColRowBreakerExplodeAudio) \
    X(RainbowAudio, playingRainbow, ResetRainbowAudio)                              \
    X(RainbowExplodeAudio, playingRainbowExplode, ResetRainbowExplodeAudio)         \
    X(DropAudio, playingDrop, ResetDropAudio)                                       \
    X(WaffleExplodeAudio, playingWaffleExplode, ResetWaffleExplodeAudio)            \
    X(CageExplodeAudio, playingCageExplode, ResetCageExplodeAudio)                  \
    X(MarshmallowExplodeAudio, playingMarshmallowExplode, ResetMarshmallowExplodeAudio) \
    X(ChocolateExplodeAudio, playingChocolateExplode, ResetChocolateExplodeAudio)   \
    X(RockCandyExplodeAudio, playingRockCandyExplode, ResetRockCandyExplodeAudio)
// clang-format on
