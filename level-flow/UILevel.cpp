/*
 * Runs one level button of the map. Start takes the level number from the button's place among its
 * siblings, compares it with the player's progress and sets the status and look. LevelClick relies
 * on that number and status: it turns away locked levels, then has ShowLevelPopup load the level's
 * settings and open the pre-level popup, and finally schedules the help. The loader and the opener
 * are shared with the rest of the game, so the order of those calls matters.
 */
#include "level-flow/UILevel.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "framework/localisation/LocalizedUtil.h"
#include "game-data/config/Configure.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/progress/GameData.h"
#include "game-data/services/GameServices.h"
#include "level-flow/CommonTip.h"
#include "level-flow/Help.h"
#include "level-flow/LString.h"
#include "level-flow/Popup.h"

using Tessel::Localization::LocalizedUtil;

// ---- taps and the popup -------------------------------------------------------------------------------

bool UILevel::IsStarLocked(int level) {
    // The first block of levels has no star lock.
    if (level <= kLockBlock) return false;
    // Turns a level into the zero-based number of the lock before its block. If kLockBlock were
    // 30, levels 31 to 60 would give 0 and level 61 would give 1. Subtracting 1 first keeps the
    // last level of a block, such as 60, with its own block.
    return GameServices::Map().IsLOCK30Level((level - 1) / kLockBlock - 1);
}

void UILevel::LevelClick() {
    GameServices::Audio().ButtonClickAudio();
    // Asked before the status, so a star-locked level explains itself with a tip, while a level
    // that is merely not reached yet ignores the tap.
    if (IsStarLocked(level)) {
        CommonTip::Show(LocalizedUtil::t(LString::Level_Need_More_Star));
        return;
    }
    if (status == MAP_LEVEL_STATUS::LOCKED) return;
    // Help is scheduled only when a popup instance really appeared.
    if (ShowLevelPopup(level, levelPopup.Get())) StartCoroutine(StartShowHelp(level), "StartShowHelp");
}

bool UILevel::ShowLevelPopup(int level, IPopupOpener* opener) {
    LevelLoader* loader = LevelLoader::instance();
    if (!loader) {
        engine::Debug::LogError("UILevel: no level loader to load level " + std::to_string(level));
        return false;
    }
    const int previous = loader->level;
    // LoadLevel takes no level number, so it must be set on the loader first.
    loader->level = level;
    if (!loader->LoadLevel(false)) {
        // The loader kept the settings of the previous level: its number goes with them.
        loader->level = previous;
        CommonTip::Show(LocalizedUtil::t(kCannotLoadKey));
        return false;
    }
    if (!opener) {
        engine::Debug::LogError("UILevel: no opener for the pre-level popup of level " + std::to_string(level));
        return false;
    }
    opener->OpenPopup(true, true);
    // Fetched after OpenPopup, as it is the instance that call opened.
    engine::GameObject* instance = opener->InsPopup();
    nowLevelPopup = instance ? instance->GetComponent<Popup>() : nullptr;
    return instance != nullptr;
}

engine::Coroutine UILevel::StartShowHelp(int) {
    co_await engine::WaitForSeconds(kHelpDelay);
    // Looked up after the wait, so the code uses whichever Help exists by then, or does nothing.
    if (Help* help = Help::instance()) {
        help->help = true;
        help->ShowOnMap();
    }
}

void UILevel::ShowHelp(int level) {
    StartCoroutine(StartShowHelp(level), "StartShowHelp");
}

// ---- set-up -------------------------------------------------------------------------------------------

void UILevel::SetFace(const std::shared_ptr<engine::Sprite>& sprite) {
    if (engine::Image* face = background.Get()) face->sprite = sprite;
}

void UILevel::SetStars(int stars) {
    // Counts outside 1 to 3 leave the stars untouched, so 0 does not paint them grey.
    if (stars < 1 || stars > 3) return;
    auto paint = [this](const engine::Ref<engine::Image>& star, bool gold) {
        if (engine::Image* image = star.Get()) image->sprite = gold ? starGoldSprite : starGreySprite;
    };
    paint(star1, true);
    // A count of 2 gives gold, gold, grey.
    paint(star2, stars >= 2);
    paint(star3, stars == 3);
}

// Besides changing the look, this disables the button's animator and press widget and hides the
// stars, so the button neither moves nor reacts. Nothing here turns them back on.
void UILevel::Lock() {
    status = MAP_LEVEL_STATUS::LOCKED;
    SetFace(lockedBackgroundSprite);
    if (engine::GameObject* face = button.Get()) {
        if (auto* animator = face->GetComponent<engine::Animator>()) animator->SetEnabled(false);
        // The map's button widget belongs to the meta-game, above this layer: reached by its registered name.
        if (auto* pressable = dynamic_cast<engine::Behaviour*>(face->GetComponent("AnimatedButton")))
            pressable->SetEnabled(false);
    }
    for (const auto* star : {&star1, &star2, &star3})
        if (engine::Image* image = star->Get()) image->gameObject()->SetActive(false);
}

void UILevel::Start() {
    // Sibling indices start at 0, so the button of level 1 must be the second child of its parent.
    // Reordering the children renumbers the levels.
    level = transform()->GetSiblingIndex();
    if (engine::Text* label = number.Get()) label->text = std::to_string(level);

    const GameData* data = GameData::Ins();
    // Without saved data only level 1 counts as opened, with no stars.
    const int opened = data ? data->GetOpendedLevel() : 1;
    const int stars = data ? data->GetLevelStar(level) : 0;
    const Configure* tuning = Configure::instance();
    const int maxLevel = tuning ? tuning->maxLevel : 100;

    // With level 12 as the opened one, 11 is OPENED, 12 is CURRENT and 13 is locked.
    if (level == opened) {
        status = MAP_LEVEL_STATUS::CURRENT;
        SetFace(currentBackgroundSprite);
        // The last level stays current after it is passed: it shows its stars then.
        if (level == maxLevel) {
            if (stars > 0) SetFace(openedBackgroundSprite);
            SetStars(stars);
        }
        // The map service may be absent, so it is checked before use.
        if (GameServices::Has<IMapScene>())
            if (engine::GameObject* person = GameServices::Map().Person()) {
                // Moves the map's figure one unit above this button, then puts it under the same
                // parent as the buttons.
                person->transform()->SetPosition(transform()->position() + engine::Vector3(0, 1, 0));
                person->transform()->SetParent(transform()->parent(), true);
            }
    } else if (level < opened) {
        status = MAP_LEVEL_STATUS::OPENED;
        SetFace(openedBackgroundSprite);
        SetStars(stars);  // a passed level without stars keeps the template's
    } else {
        Lock();
    }
}

void UILevel::Describe(engine::Reflect<UILevel>& r) {
    r.Base<engine::Behaviour>();
    r.Field("level", &UILevel::level)
        .Field("status", &UILevel::status)
        .Field("background", &UILevel::background)
        .Field("number", &UILevel::number)
        .Field("star1", &UILevel::star1)
        .Field("star2", &UILevel::star2)
        .Field("star3", &UILevel::star3)
        .Field("openedBackgroundSprite", &UILevel::openedBackgroundSprite)
        .Field("currentBackgroundSprite", &UILevel::currentBackgroundSprite)
        .Field("lockedBackgroundSprite", &UILevel::lockedBackgroundSprite)
        .Field("starGoldSprite", &UILevel::starGoldSprite)
        .Field("starGreySprite", &UILevel::starGreySprite)
        .Field("button", &UILevel::button)
        .Field("levelPopup", &UILevel::levelPopup);
    r.Method("LevelClick", &UILevel::LevelClick);
    r.Method("StartShowHelp", &UILevel::StartShowHelp);
    r.Method("ShowHelp", &UILevel::ShowHelp);
}
