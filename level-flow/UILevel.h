#pragma once
// UILevel: one level button of the map. On its first frame it takes its level from its place among its
// parent's children (button N is child N), shows the number, its state (locked, current, passed) and its
// stars, and moves the map's player marker above the current level. A tap checks the 30-level star lock,
// loads the level and opens the pre-level popup, then starts the map tutorial.
//
// Sections: the state enumeration, fields (scene data), taps and the popup, set-up.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game-data/services/IPopupOpener.h"

class Popup;

enum class MAP_LEVEL_STATUS : int32_t { LOCKED = 0, CURRENT = 1, OPENED = 2 };

template <>
struct engine::EnumNames<MAP_LEVEL_STATUS> {
    static std::vector<std::pair<long long, std::string>> Get() {
        return {{0, "LOCKED"}, {1, "CURRENT"}, {2, "OPENED"}};
    }
};

class UILevel : public engine::Behaviour {
public:
    /// Levels per block of the star lock; the first block is never locked.
    static constexpr int kLockBlock = 30;
    /// Seconds from the popup to the map tutorial.
    static constexpr float kHelpDelay = 0.5f;
    /// Toast of a level whose file cannot be loaded.
    static constexpr const char* kCannotLoadKey = "Level_Cannot_Load";

    // ---- fields (scene data, but `level` and `status`) ----
    int level = 0;
    MAP_LEVEL_STATUS status = MAP_LEVEL_STATUS::LOCKED;
    engine::Ref<engine::Image> background;  // the button's face
    engine::Ref<engine::Text> number;
    engine::Ref<engine::Image> star1, star2, star3;
    std::shared_ptr<engine::Sprite> openedBackgroundSprite, currentBackgroundSprite, lockedBackgroundSprite;
    std::shared_ptr<engine::Sprite> starGoldSprite, starGreySprite;
    /// Carries the button's animator and its AnimatedButton.
    engine::Ref<engine::GameObject> button;
    /// Opener of the pre-level popup.
    engine::Ref<IPopupOpener> levelPopup;
    /// The pre-level popup opened last; absent once it is destroyed.
    static inline engine::Ref<Popup> nowLevelPopup;

    // ---- taps and the popup ----
    /// Bound to the button.
    void LevelClick();
    /// Loads `level` into the level loader and opens its pre-level popup through `opener`. When the level
    /// cannot be loaded, the loader keeps the level it had, a toast says so and no popup opens. Returns
    /// whether the popup opened.
    static bool ShowLevelPopup(int level, IPopupOpener* opener);
    /// Whether `level` waits behind the star lock of the block before it (read from the map; levels 1 to
    /// 30, and levels without a map, never do).
    static bool IsStarLocked(int level);
    /// The map tutorial, 0.5 s after the popup (the argument is not used).
    engine::Coroutine StartShowHelp(int level);
    void ShowHelp(int level);

    // ---- set-up ----
    void Start() override;

    static void Describe(engine::Reflect<UILevel>& r);

private:
    void SetStars(int stars);
    void SetFace(const std::shared_ptr<engine::Sprite>& sprite);
    void Lock();
};
