/*
 * Runs the end of a lost level: the score count, the interstitial, the video offer and the loss
 * report all start together, without waiting for each other. Both ways back to the map share one
 * path and differ only in the level number they leave in Configure for the map to read.
 */
#include "level-flow/FinalLosePopup.h"

#include "board/Board.h"
#include "game-data/config/Configure.h"
#include "game-data/services/GameServices.h"
#include "level-flow/LevelResultUtil.h"
#include "level-flow/SceneTransition.h"

void FinalLosePopup::Start() {
    Board* board = Board::Ins();
    // Without a board it counts from 0 to 0, so the popup still opens.
    StartCoroutine(UpdateText(0, board ? board->score : 0, ScoreText, kScoreCountTime), "UpdateText");
    LevelResultUtil::MaybeSwapButton(adBtn.Get());
    if (!GameServices::VIP().isVip()) GameServices::Common().ShowInter(kInterPlacement, {}, {});
    LevelResultUtil::ReportResult(false);
}

engine::Coroutine FinalLosePopup::UpdateText(int start, int target, engine::Ref<engine::Text> text, float time) {
    co_await LevelResultUtil::CountUp(start, target, text, time);
}

void FinalLosePopup::TryAgainClick() {
    BackToMap(LevelResultUtil::Level());
}

void FinalLosePopup::ExitClick() {
    BackToMap(0);
}

void FinalLosePopup::BackToMap(int autoPopup) {
    GameServices::Audio().ButtonClickAudio();
    // Written before the transition starts, so that the value is in place when the map loads.
    if (Configure* tuning = Configure::instance()) tuning->autoPopup = autoPopup;
    if (SceneTransition* fade = toMap.Get()) fade->PerformTransition();
}

void FinalLosePopup::WatchADClick() {
    LevelResultUtil::WatchVideoForCoins(false, adBtn);
}

void FinalLosePopup::Describe(engine::Reflect<FinalLosePopup>& r) {
    r.Base<engine::Behaviour>();
    r.Field("toMap", &FinalLosePopup::toMap).Field("ScoreText", &FinalLosePopup::ScoreText).Field("adBtn", &FinalLosePopup::adBtn);
    r.Method("TryAgainClick", &FinalLosePopup::TryAgainClick)
        .Method("ExitClick", &FinalLosePopup::ExitClick)
        .Method("WatchADClick", &FinalLosePopup::WatchADClick);
}
