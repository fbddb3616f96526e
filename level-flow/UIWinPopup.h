#pragma once
// UIWinPopup: the popup of a won level. When it starts it shows the stars one by one with their sounds and
// bursts, counts the score up, pays the coins of a level's first three-star result, offers a video for
// coins and reports the win. Its next button goes on to the next level's pre-level popup on the map
// (MapAutoPopup; the fade to the map is the button's SceneTransition on the template). The board opens it
// without a background of its own, over the display's win background, and it lives until the scene goes.
//
// Sections: fields (in the game's order), buttons, steps, life.

#include <memory>

#include "engine/assets/Template.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Board;

class UIWinPopup : public engine::Behaviour {
public:
    /// Coins of a first three-star result, and for a VIP player.
    static constexpr int kThreeStarCoins = 2, kThreeStarCoinsVip = 10;
    /// Coins the next button gives.
    static constexpr int kNextCoins = 2;
    static constexpr float kFirstStarDelay = 0.5f, kStarInterval = 0.3f, kScoreCountTime = 1.5f;
    static constexpr float kFireworkDelay = 0.1f;
    /// The coin reward drops this far (world units) into its place, in this time.
    static constexpr float kDropHeight = 2.0f, kDropTime = 0.3f;

    // ---- fields (set on the template) ----
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::GameObject> scoreBg;  // may be unset
    engine::Ref<engine::Image> star1, star2, star3;
    engine::Ref<engine::GameObject> reward;  // the coin reward of a first three-star result
    engine::Ref<engine::GameObject> btns;
    engine::Ref<engine::GameObject> newRecord;
    engine::Ref<engine::GameObject> adBtn;
    engine::Ref<engine::GameObject> nextCoin;
    engine::Ref<engine::GameObject> firework;
    engine::Ref<engine::Text> rewardCoin, nextCoinT;
    std::shared_ptr<engine::Template> _effect;  // the star burst
    int _star = 0;
    engine::Ref<Board> board;

    // ---- buttons ----
    void WatchAdClick();
    /// The next button: 2 coins, and the map opens the next level's pre-level popup when it loads. Pays once
    /// however often it is tapped while the scene fades out.
    void MapAutoPopup();

    // ---- steps ----
    /// Shows `ob` and drops it into its place from kDropHeight above.
    void moveOb(engine::GameObject* ob);
    /// Shows `ob`; `time` is not used.
    void scaleOb(engine::GameObject* ob, float time);
    engine::Coroutine UpdateText(int start, int target, engine::Ref<engine::Text> text, float time);
    engine::Coroutine ShowStars();
    engine::Coroutine showFirework();

    void Start() override;

    static void Describe(engine::Reflect<UIWinPopup>& r);

private:
    /// Shows star `n` (1..3) with its sound and a burst made a child of that star (under the first star
    /// every burst would show over it).
    void ShowStar(int n);
    bool nextPaid_ = false;
};
