#pragma once
// The level map's controller, a per-scene singleton (MapScene::Ins()). In this first form it works out the
// 30-level star locks when the map starts, holds the player's marker, and offers the level that the level
// screens left in Configure::autoPopup (the pre-level popup, then the map tutorial). The level buttons and
// the pre-level popup read the locks and the marker through GameServices::Map().

#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "framework/Singleton.h"
#include "game-data/services/IMapScene.h"
#include "game-data/services/IPopupOpener.h"

class MapScene : public Singleton<MapScene>, public IMapScene {
public:
    /// Levels per lock block.
    static constexpr int kLockBlock = 30;
    /// Seconds before the offered popup (the change of scene still covers the map) and from it to the
    /// map tutorial.
    static constexpr float kAutoPopupDelay = 0.5f;

    /// Entry i: the block of thirty levels 30(i+1)+1 .. 30(i+2) is locked, because the thirty levels before
    /// it hold fewer than 85 stars. One entry for every block that starts at or below Configure::maxLevel;
    /// a level beyond the list counts as unlocked.
    std::vector<bool> isLOCK30Level;
    engine::Ref<engine::GameObject> person;  // the player's marker
    engine::Ref<IPopupOpener> levelPopup;    // the pre-level popup
    engine::Ref<IPopupOpener> shopPopup;     // the shop

    bool IsLOCK30Level(int index) const override;
    engine::GameObject* Person() const override { return person.Get(); }
    /// Recomputes the lock list from the star groups of the saved progress.
    void Every30LevelLock();
    /// The automatic popup: waits, opens the pre-level popup of `level`, waits, starts the map tutorial.
    engine::Coroutine OpenLevelPopup(int level);

    // ---- the map's video entries ----
    /// The free-coins button: the coin video, then 600 s during which the next map start hides the button.
    void WatchAdClick();
    /// The coin button: the shop while purchases are offered, else the coin video.
    void CoinButtonClick();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Describe(engine::Reflect<MapScene>& r);
};
