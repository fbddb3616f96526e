/*
 * Keeps the moves, score and star bar of a running level on screen. Awake registers the display
 * with the board services and notes the tip's sizes, and Start loads the level's numbers and
 * resets the bar. After that the board's calls change the state: move changes are written at once,
 * while score and bar changes start coroutines that ease towards the new value over `duration`.
 * Coroutines outlive the call that started them, so those that wait on a tip or a star image check
 * it again after each wait.
 */
#include "level-flow/UITop.h"

#include <string>

#include "board/services/BoardServices.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/world/EffectPool.h"
#include "framework/resources/UResources.h"
#include "game-data/config/Configure.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/paths/PrefabPath.h"
#include "level-flow/TemplateSprite.h"
#include "level-flow/UITarget.h"

namespace {

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->text = text;
}

constexpr float kTipHold = 1.2f, kTipShrink = 0.2f, kTipAfter = 0.5f;
// The wait and the pop are equally long, so in Star2Gold the shrink follows as the growth ends.
constexpr float kGoldWait = 0.1f, kGoldPop = 0.1f;
constexpr int kTipAtMoves = 5;

}  // namespace

// ---- lifecycle --------------------------------------------------------------------------------------------

void UITop::Awake() {
    Singleton<UITop, IUITop>::Awake();
    BoardServices::SetUITop(this);
    // The sizes have to be noted before the first showing, because setMoveTip scales the children
    // down to 0 and would otherwise have nothing to restore from.
    if (engine::GameObject* tip = movesTip.Get())
        for (engine::Transform* child : tip->transform()->children())
            tipScales_.push_back(child->localScale());
}

// Undoes Awake in reverse order: the board services let go of the display before the singleton
// base does.
void UITop::OnDestroy() {
    BoardServices::ResetUITop(this);
    Singleton<UITop, IUITop>::OnDestroy();
}

void UITop::Start() {
    // Loaded before any star can turn, since Star2Gold puts this sprite on the mark.
    _starSprite = TemplateSprite::Of(PrefabPath::ProgressGoldStar());
    LevelLoader* level = LevelLoader::instance();
    SetLabel(levelText, "Lv " + std::to_string(level ? level->level : 0));
    SetLabel(scoreText, "0");
    moves = level ? level->moves : 0;
    ShowMoves();
    // The board clears this flag when it opens its five-moves popup, after this first frame.
    if (Configure* tuning = Configure::instance(); tuning && tuning->beginFiveMoves)
        StartCoroutine(addMoves(), "addMoves");
    if (level) {
        star1 = level->score1Star;
        star2 = level->score2Star;
        star3 = level->score3Star;
    }
    if (engine::Image* fill = progressImg.Get()) fill->fillAmount = 0;
    if (engine::Slider* bar = Slider.Get()) bar->SetValue(0);
}

// ---- calls from the board ---------------------------------------------------------------------------------

void UITop::SetAddMoves(int count) {
    PlayMovesRing();
    moves += count;
    ShowMoves();
}

void UITop::DecreaseMoves(bool effect) {
    if (effect) PlayMovesRing();
    // The count shown does not drop below 0. The ring above has already played by then, so a call
    // with the effect is visible even at 0 moves.
    if (moves < 1) return;
    moves -= 1;
    ShowMoves();
    // Only a player's swap shows the tip: bonus time spends its moves with the effect.
    if (moves == kTipAtMoves && !effect) StartCoroutine(setMoveTip(), "setMoveTip");
}

void UITop::UpdateScoreAmount(int score) {
    StartCoroutine(StartUpdateScore(score), "StartUpdateScore");
}

// Maps the score piecewise onto the bar, so that each star threshold lands on its mark whatever
// the gaps between thresholds. With thresholds 1000, 2000 and 3000 and marks 0.33, 0.66 and 1, a
// score of 1500 gives 0.33 + 0.5 * 0.33 = 0.495.
void UITop::UpdateProgressBar(int score) {
    float s = static_cast<float>(score);
    float value;
    if (s < star1) {
        value = s / star1 * progress1;
    } else if (s < star2) {
        // This branch needs star1 <= s < star2, so the divisor is above 0 even if a level sets two
        // thresholds equal; the next branch works the same way.
        value = progress1 + (s - star1) / (star2 - star1) * (progress2 - progress1);
        TurnGold(greeting1, progressStar1);
    } else if (s < star3) {
        value = progress2 + (s - star2) / (star3 - star2) * (progress3 - progress2);
        TurnGold(greeting1, progressStar1);
        TurnGold(greeting2, progressStar2);
    } else {
        // A score that jumps past several thresholds in one call turns all the marks it passed, as
        // each branch repeats the earlier ones.
        value = progress3;
        TurnGold(greeting1, progressStar1);
        TurnGold(greeting2, progressStar2);
        TurnGold(greeting3, progressStar3);
    }
    progress = value;
    StartCoroutine(StartUpdateProgress(value), "StartUpdateProgress");
}

// ---- tasks ------------------------------------------------------------------------------------------------

engine::Coroutine UITop::addMoves() {
    // The bonus is added after the wait to the count of that moment, so moves spent meanwhile stay
    // spent: 20 moves, one swap and a bonus of 5 give 24.
    co_await engine::WaitForSeconds(kBeginMovesDelay);
    PlayMovesRing();
    Configure* tuning = Configure::instance();
    moves += tuning ? tuning->plusMoves : 0;
    ShowMoves();
}

engine::Coroutine UITop::setMoveTip() {
    engine::Ref<engine::GameObject> tip = movesTip;
    if (!tip) co_return;
    // The children shrank to nothing at the last showing: give them back their own size.
    auto& children = tip->transform()->children();
    // Stops at the shorter list: a child added after Awake has no noted size and keeps its present
    // one.
    for (size_t i = 0; i < children.size() && i < tipScales_.size(); ++i)
        children[i]->SetLocalScale(tipScales_[i]);
    tip->SetActive(true);
    co_await engine::WaitForSeconds(kTipHold);
    if (!tip) co_return;
    for (int i = 0; i < 3; ++i)
        if (engine::Transform* child = tip->transform()->GetChild(i))
            engine::Tweens::Scale(child, {0, 0, 1}, kTipShrink).SetEase(engine::Ease::InBack);
    // Counted from the start of the shrink, so kTipAfter must stay longer than kTipShrink or the
    // tip would vanish halfway through it.
    co_await engine::WaitForSeconds(kTipAfter);
    if (tip) tip->SetActive(false);
}

// Counts from `start` to `target`: from 100 to 300 in 0.5 s the label reads 200 after 0.25 s. A
// `duration` of 0 skips the loop, and with it the division, and shows the target at once.
engine::Coroutine UITop::StartUpdateScore(int target) {
    float elapsed = 0;
    while (elapsed < duration) {
        // `start` is read afresh: a count-up that ends meanwhile moves the common starting point.
        float shown =
            engine::Mathf::Lerp(static_cast<float>(start), static_cast<float>(target), elapsed / duration);
        SetLabel(scoreText, std::to_string(static_cast<int>(shown)));
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    // The loop ends without having shown the exact target, so it is written here, and the next
    // count-up begins from it.
    start = target;
    SetLabel(scoreText, std::to_string(target));
}

engine::Coroutine UITop::StartUpdateProgress(float target) {
    engine::Slider* bar = Slider.Get();
    // Taken from the slider once, so a new move begins where the bar stands now, not at the value
    // last asked for.
    float from = bar ? bar->value : 0;
    float elapsed = 0;
    while (elapsed < duration) {
        float value = engine::Mathf::Lerp(from, target, elapsed / duration);
        if (engine::Slider* s = Slider.Get()) {
            s->SetValue(value);
            // Reads back what the slider holds after the call, so the fill matches it even if the
            // slider adjusted the value.
            value = s->value;
        }
        if (engine::Image* fill = progressImg.Get()) fill->fillAmount = value;
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
}

engine::Coroutine UITop::Star2Gold(engine::Ref<engine::Image> image) {
    co_await engine::WaitForSeconds(kGoldWait);
    if (!image) co_return;
    image->sprite = _starSprite;
    engine::Tweens::Scale(image->transform(), {1.3f, 1.3f, 1}, kGoldPop);
    co_await engine::WaitForSeconds(kGoldWait);
    if (!image) co_return;
    engine::Tweens::Scale(image->transform(), {1, 1, 1}, kGoldPop);
}

// ---- helpers ----------------------------------------------------------------------------------------------

void UITop::ShowMoves() {
    SetLabel(movesText, std::to_string(moves));
}

void UITop::PlayMovesRing() {
    const std::string path = PrefabPath::RingExplosion();
    // The function loads and instantiates the ring if the pool calls for a new one. It captures
    // its own copy of the path, and gives null when the template does not load, in which case no
    // ring is placed.
    engine::GameObject* ring = engine::EffectPool::Shared().Spawn(path, [path]() -> engine::GameObject* {
        auto prefab = UResources::Load<engine::Template>(path);
        return prefab ? engine::Instantiate(prefab) : nullptr;
    });
    engine::Text* label = movesText.Get();
    if (ring && label) ring->transform()->SetPosition(label->transform()->position());
}

void UITop::TurnGold(bool& greeting, const engine::Ref<engine::Image>& mark) {
    if (greeting) return;
    // Set before the coroutine runs: UpdateProgressBar calls this on every score past the
    // threshold, and only the first call may start the change.
    greeting = true;
    StartCoroutine(Star2Gold(mark), "Star2Gold");
}

void UITop::Describe(engine::Reflect<UITop>& r) {
    r.Base<IUITop>();
    r.Field("uiTarget", &UITop::uiTarget)
        .Field("levelText", &UITop::levelText)
        .Field("scoreText", &UITop::scoreText)
        .Field("progressImg", &UITop::progressImg)
        .Field("Slider", &UITop::Slider)
        .Field("progressStar1", &UITop::progressStar1)
        .Field("progressStar2", &UITop::progressStar2)
        .Field("progressStar3", &UITop::progressStar3)
        .Field("movesTip", &UITop::movesTip)
        .Field("winBG", &UITop::winBG)
        .Field("progress", &UITop::progress)
        .Field("progress1", &UITop::progress1)
        .Field("progress2", &UITop::progress2)
        .Field("progress3", &UITop::progress3)
        .Field("star1", &UITop::star1)
        .Field("star2", &UITop::star2)
        .Field("star3", &UITop::star3)
        .Field("greeting1", &UITop::greeting1)
        .Field("greeting2", &UITop::greeting2)
        .Field("greeting3", &UITop::greeting3)
        .Field("duration", &UITop::duration)
        .Field("start", &UITop::start)
        .Field("moves", &UITop::moves)
        .Field("_starSprite", &UITop::_starSprite);
    r.Method("SetAddMoves", &UITop::SetAddMoves)
        .Method("DecreaseMoves", &UITop::DecreaseMoves)
        .Method("UpdateScoreAmount", &UITop::UpdateScoreAmount)
        .Method("UpdateProgressBar", &UITop::UpdateProgressBar);
}
