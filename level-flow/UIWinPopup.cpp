/*
 * Runs the sequence of a won level's popup. Start copies the star count from the board, hides what
 * is to be revealed and starts two coroutines: one for the firework, one for the stars, coins,
 * buttons and score. The button handlers act on their own later, through LevelResultUtil or the
 * game data. The board may be absent, in which case the popup shows no stars, counts to a score of
 * 0 and pays no star coins.
 */
#include "level-flow/UIWinPopup.h"

#include <string>

#include "board/Board.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/resources/UResources.h"
#include "game-data/config/Configure.h"
#include "game-data/paths/PrefabPath.h"
#include "game-data/progress/GameData.h"
#include "game-data/services/GameServices.h"
#include "level-flow/LevelResultUtil.h"

namespace {
// The overloads let Start and the steps treat objects, images and labels alike, and an unset
// reference is passed over.
void SetActive(const engine::Ref<engine::GameObject>& ob, bool on) {
    if (engine::GameObject* o = ob.Get()) o->SetActive(on);
}
void SetActive(const engine::Ref<engine::Image>& image, bool on) {
    if (engine::Image* i = image.Get()) i->gameObject()->SetActive(on);
}
void SetActive(const engine::Ref<engine::Text>& label, bool on) {
    if (engine::Text* t = label.Get()) t->gameObject()->SetActive(on);
}
}  // namespace

// ---- life -------------------------------------------------------------------------------------------------

void UIWinPopup::Start() {
    StartCoroutine(showFirework(), "showFirework");
    board = Board::Ins();
    // Kept as a copy, so the coroutine goes by the result as it stood when the popup started.
    _star = board ? board->star : 0;
    SetActive(star1, false);
    SetActive(star2, false);
    SetActive(star3, false);
    SetActive(btns, false);
    SetActive(scoreText, false);
    SetActive(scoreBg, false);
    LevelResultUtil::MaybeSwapButton(adBtn.Get());
    StartCoroutine(ShowStars(), "ShowStars");
    // Only a higher score counts as a record; an equal one, or no board, hides the mark.
    SetActive(newRecord, board && board->oldScore < board->score);
    // Can come after ShowStars is started, because that coroutine waits kFirstStarDelay before its
    // first burst needs the template.
    _effect = UResources::Load<engine::Template>(PrefabPath::PopupPartical());
    LevelResultUtil::ReportResult(true);
}

// ---- steps ------------------------------------------------------------------------------------------------

engine::Coroutine UIWinPopup::showFirework() {
    SetActive(firework, false);
    co_await engine::WaitForSeconds(kFireworkDelay);
    SetActive(firework, true);
}

// With three stars they appear 0.5, 0.8 and 1.1 s after the start. The coins, buttons and score
// count-up come right after the second star, so the third appears while the score is already
// counting. With no stars the buttons come after 0.5 s.
engine::Coroutine UIWinPopup::ShowStars() {
    co_await engine::WaitForSeconds(kFirstStarDelay);
    if (_star >= 1) ShowStar(1);
    if (_star >= 2) {
        co_await engine::WaitForSeconds(kStarInterval);
        ShowStar(2);
    }

    Board* b = board.Get();
    // Pays only when this result is the first to reach three stars: an old best of 2 pays, an old
    // best of 3 does not.
    if (b && _star == 3 && b->oldStar <= 2) {
        int amount = kThreeStarCoins;
        if (GameServices::VIP().isVip()) {
            amount = kThreeStarCoinsVip;
            // Only the VIP amount is written into the labels; for other players they keep the text
            // set on the template.
            if (engine::Text* t = nextCoinT.Get()) t->text = std::to_string(amount);
            if (engine::Text* t = rewardCoin.Get()) t->text = "x" + std::to_string(amount);
        }
        SetActive(nextCoin, true);
        moveOb(reward.Get());
        if (GameData* data = GameData::Ins()) data->ChangeItem(RewardType::PlayCoin, amount);
    }

    SetActive(btns, true);
    SetActive(scoreBg, true);
    SetActive(scoreText, true);
    // Started as its own coroutine, so this one goes on to the third star without waiting for the
    // count-up.
    StartCoroutine(UpdateText(0, b ? b->score : 0, scoreText, kScoreCountTime), "UpdateText");

    if (_star >= 3) {
        co_await engine::WaitForSeconds(kStarInterval);
        ShowStar(3);
    }
}

void UIWinPopup::ShowStar(int n) {
    // Any number other than 1 or 2 selects the third star, and its sound below.
    const engine::Ref<engine::Image>& star = n == 1 ? star1 : n == 2 ? star2 : star3;
    SetActive(star, true);
    IAudioManager& audio = GameServices::Audio();
    if (n == 1)
        audio.Star1Audio();
    else if (n == 2)
        audio.Star2Audio();
    else
        audio.Star3Audio();
    // The burst goes with its star, wherever the star is laid out.
    if (engine::Image* image = star.Get(); image && _effect) engine::Instantiate(_effect, image->transform(), false);
}

void UIWinPopup::moveOb(engine::GameObject* ob) {
    if (!ob) return;
    ob->SetActive(true);
    engine::Transform* t = ob->transform();
    // The laid-out place is read before the object is lifted, as it is where the drop ends: from y
    // = 1 the object jumps to 3 and slides back to 1.
    engine::Vector3 place = t->position();
    t->SetPosition({place.x, place.y + kDropHeight, place.z});
    engine::Tweens::MoveY(t, place.y, kDropTime);
}

void UIWinPopup::scaleOb(engine::GameObject* ob, float) {
    if (ob) ob->SetActive(true);
}

engine::Coroutine UIWinPopup::UpdateText(int start, int target, engine::Ref<engine::Text> text, float time) {
    co_await LevelResultUtil::CountUp(start, target, text, time);
}

// ---- buttons ----------------------------------------------------------------------------------------------

void UIWinPopup::WatchAdClick() {
    LevelResultUtil::WatchVideoForCoins(true, adBtn);
}

void UIWinPopup::MapAutoPopup() {
    if (nextPaid_) return;
    // Set before the coins are given and not reset in this class, so one popup pays a single time.
    nextPaid_ = true;
    if (GameData* data = GameData::Ins()) data->ChangeItem(RewardType::PlayCoin, kNextCoins);
    // After winning level 12 the map is told to open 13. Without a tuning record the coins are
    // still paid.
    if (Configure* tuning = Configure::instance()) tuning->autoPopup = LevelResultUtil::Level() + 1;
}

void UIWinPopup::Describe(engine::Reflect<UIWinPopup>& r) {
    r.Base<engine::Behaviour>();
    r.Field("scoreText", &UIWinPopup::scoreText)
        .Field("scoreBg", &UIWinPopup::scoreBg)
        .Field("star1", &UIWinPopup::star1)
        .Field("star2", &UIWinPopup::star2)
        .Field("star3", &UIWinPopup::star3)
        .Field("reward", &UIWinPopup::reward)
        .Field("btns", &UIWinPopup::btns)
        .Field("newRecord", &UIWinPopup::newRecord)
        .Field("adBtn", &UIWinPopup::adBtn)
        .Field("nextCoin", &UIWinPopup::nextCoin)
        .Field("firework", &UIWinPopup::firework)
        .Field("rewardCoin", &UIWinPopup::rewardCoin)
        .Field("nextCoinT", &UIWinPopup::nextCoinT)
        .Field("_effect", &UIWinPopup::_effect)
        .Field("_star", &UIWinPopup::_star)
        .Field("board", &UIWinPopup::board);
    r.Method("WatchAdClick", &UIWinPopup::WatchAdClick)
        .Method("MapAutoPopup", &UIWinPopup::MapAutoPopup)
        .Method("moveOb", &UIWinPopup::moveOb)
        .Method("ShowStars", &UIWinPopup::ShowStars)
        .Method("showFirework", &UIWinPopup::showFirework);
}
