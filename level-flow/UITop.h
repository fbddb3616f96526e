#pragma once
// UITop: the in-level display at the top of the Play scene: level label, moves with the low-moves tip, the
// score with its count-up, the three-star bar whose marks turn gold, and the target panel (UITarget). The
// board owns the real counts; the display keeps its own count of the moves shown and follows the board only
// through SetAddMoves, DecreaseMoves, UpdateScoreAmount and UpdateProgressBar. It reads the loaded level and
// the tuning record once, on its first frame. Reached as UITop::Ins() (and, from the board, as
// BoardServices::UITop()).
//
// Sections: fields (in the game's order), calls from the board, tasks.

#include <memory>
#include <vector>

#include "board/services/IUITop.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/Singleton.h"

class UITarget;

class UITop : public Singleton<UITop, IUITop> {
public:
    // ---- fields; movesText comes from IUITop ----
    engine::Ref<UITarget> uiTarget;
    engine::Ref<engine::Text> levelText, scoreText;
    engine::Ref<engine::Image> progressImg;  // the bar's fill, kept equal to the slider value
    engine::Ref<engine::Slider> Slider;      // the bar's value, 0..1
    engine::Ref<engine::Image> progressStar1, progressStar2, progressStar3;
    engine::Ref<engine::GameObject> movesTip;  // the low-moves tip (three children)
    /// Shown behind popups opened with the win background (Popup, PopupOpener).
    engine::Ref<engine::GameObject> winBG;
    float progress = 0;  // the bar value last asked for
    float progress1 = 0.33f, progress2 = 0.66f, progress3 = 1.0f;
    int star1 = 0, star2 = 0, star3 = 0;
    bool greeting1 = false, greeting2 = false, greeting3 = false;  // each mark turns gold once a level
    float duration = 0.5f;                                         // one score count-up and one bar move
    int start = 0;                                                 // the score the count-up starts from
    int moves = 0;                                                 // the moves shown
    std::shared_ptr<engine::Sprite> _starSprite;

    /// Seconds after the display starts before it shows the five moves of the begin booster.
    static constexpr float kBeginMovesDelay = 3.4f;

    // ---- calls from the board ----
    void SetAddMoves(int count) override;
    void DecreaseMoves(bool effect) override;
    void UpdateScoreAmount(int score) override;
    void UpdateProgressBar(int score) override;

    // ---- tasks ----
    engine::Coroutine addMoves();
    engine::Coroutine setMoveTip();
    engine::Coroutine StartUpdateScore(int target);
    engine::Coroutine StartUpdateProgress(float target);
    engine::Coroutine Star2Gold(engine::Ref<engine::Image> image);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Reflect<UITop>& r);

private:
    void ShowMoves();
    void PlayMovesRing();
    void TurnGold(bool& greeting, const engine::Ref<engine::Image>& mark);
    std::vector<engine::Vector3> tipScales_;  // the tip children's own scales, restored at each showing
};
