#pragma once
// The level map's controller, a per-scene singleton (MapScene::Ins()). On its first frame it fills the top
// bar, sets up the airdrop and level chests, works out the 30-level star locks (and their cloud), scrolls to
// the level last chosen (else the opened one) and offers the level that the level screens left in
// Configure::autoPopup (or, at level 20, 70, 120, ..., the rating prompt). Every frame it raises MapChange
// with the scroll position, shows the back-to-my-level button when that level is far off, and keeps the
// scroll below the first locked block. Its buttons open the meta-game's popups.
//
// Sections: fields (scene data), buttons, top bar, locks and star road, chests, the frame.
// The locks live in MapSceneLocks.cpp, the chests in MapSceneChests.cpp.

#include <cstdint>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/Singleton.h"
#include "game-data/events/ClientEvent.h"
#include "game-data/services/IMapScene.h"
#include "game-data/services/IPopupOpener.h"

class MapScene : public Singleton<MapScene>, public IMapScene {
public:
    /// Levels per lock block.
    static constexpr int kLockBlock = 30;
    /// Seconds before the offered popup (the change of scene still covers the map) and from it to the
    /// map tutorial.
    static constexpr float kAutoPopupDelay = 0.5f;
    /// Seconds of the back-to-my-level scroll.
    static constexpr float kFoundTargetTime = 0.8f;
    /// Stored: the player accepted the rating prompt.
    static constexpr const char* kHadAlreadyReview = "hadAlreadyReview";
    /// Offset of the level chest from the button of its level.
    static constexpr float kChestOffsetX = 70, kChestOffsetY = 150;

    /// The run shows the developer tools (--dev): only then does the map keep its "Canvas/GMButton".
    static inline bool devTools = false;

    // ---- fields (scene data) ----
    engine::Ref<IPopupOpener> levelPopup;  // the pre-level popup
    engine::Ref<engine::Text> coinText, aPText, infiniteTimeText, aPAdd, LockStarText, LockLevel;
    engine::Ref<IPopupOpener> shopPopup;
    engine::Ref<engine::GameObject> infiniteImage, foundTarget;
    /// Child N is the button of level N (child 0 is no level).
    engine::Ref<engine::GameObject> levels;
    /// The scrolled content: its local y is the scroll position.
    engine::Ref<engine::GameObject> scrollContent;
    engine::Ref<IPopupOpener> luckySpinPopup, packagePopup, dailyTaskPopup, CheastPopup, settingPopup,
        dailyRewardPopup, mailPopup, ActionPointPopup, fiveStarPopup, starsPopup, mapTipPopup,
        LevelCheastPopup, GMTool;
    engine::Ref<engine::GameObject> person;  // the player's marker
    engine::Ref<engine::Slider> starSlider, apSlider, lockSlider;
    engine::Ref<engine::GameObject> feedbackRedPoint, feedbackObj, Cheast, adBtn, maskCloud, LevelCheast;
    engine::Ref<engine::GameObject> shopBtn, giftBtn;  // may be absent

    /// Entry i: the block of thirty levels 30(i+1)+1 .. 30(i+2) is locked, because the thirty levels before
    /// it hold fewer than 85 stars. One entry for every block that starts at or below Configure::maxLevel
    /// (fourteen serve 440 levels); a level beyond the list counts as unlocked.
    std::vector<bool> isLOCK30Level;
    int LevecheastLevel = 0;
    int64_t remainTime = 0;  // seconds left of the airdrop wait
    float canvasHeight = 1920;
    engine::Vector3 currentPosition;
    bool isLevelCheastOn = false;
    engine::Tween tw;  // the running back-to-my-level scroll

    // ---- buttons ----
    void SettingButtonClick();
    void LuckySpinButtonClick();
    void DailyTaskButtonClick();
    void PackageButtonClick();
    void MailButtonClick();
    void ShopButtonClick();
    void ActionPointButtonClick();
    void StarsButtonClick();
    void LevelCheastClick();
    void CheastButtonClick();
    void GMClick();
    void CoinButtonClick();
    void WatchAdClick();
    void FeedbackClick();
    void FoundTargetButtonClick();
    void ButtonClickAudio();
    void Zanweikaifang();
    void showAdBtn();

    // ---- top bar and the map ----
    /// The local position of the opened level's button.
    engine::Vector3 TargetPosition() const;
    void SetStarProgress();
    void UITextInit();
    void CheckRedPoint();
    void CheckFeedBack();
    /// Counts the number in `text` from `start` up (or down) to `target` over `time` game seconds.
    engine::Coroutine UpdateText(int start, int target, engine::Ref<engine::Text> text, float time);
    /// The after-return task: the rating prompt or the pre-level popup of Configure::autoPopup, then the
    /// map tutorial.
    engine::Coroutine OpenLevelPopup();
    /// The local y of the scrolled content (0 without one).
    float ScrollY() const;
    void SetScrollY(float y);

    // ---- locks and star road (MapSceneLocks.cpp) ----
    bool IsLOCK30Level(int index) const override;
    engine::GameObject* Person() const override { return person.Get(); }
    /// Recomputes the lock list from the star groups of the saved progress, then LevelLock.
    void Every30LevelLock();
    /// Places the cloud and the lock texts at the first locked block; hides the cloud without one.
    void LevelLock();
    /// The first locked entry, or -1.
    int FirstLock() const;
    /// Keeps the scroll below the first locked block.
    void ClampToLock();

    // ---- chests (MapSceneChests.cpp) ----
    void LevelCheastInit();
    void AirdropCheastInit();
    /// Moves the level chest on after a claim (the level chest popup calls it).
    void ChangeLevelCheastSwitch();
    /// The airdrop countdown: one second a step, then the chest shows.
    engine::Coroutine CheastUpdate();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Describe(engine::Reflect<MapScene>& r);

private:
    /// Opens `opener`'s popup unless one is open; true when it opened (then the caller reports its event).
    static bool Open(const engine::Ref<IPopupOpener>& opener);
    void onCoinChange();
    void onAPChange();
    void onInfinitetIMEChange();
    void onLevelChange();
    void PlaceLevelChest();
    /// The anchored position of level button `level`, or (0, 0) without one.
    engine::Vector2 LevelAnchored(int level) const;
    engine::GameObject* LevelButton(int level) const;

    std::vector<std::pair<GameClient::ClientEvent*, GameClient::ClientEvent::ListenerId>> listeners_;
    int configToken_ = 0;
};
