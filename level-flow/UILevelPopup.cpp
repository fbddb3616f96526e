/*
 * Prepares the pre-level popup, answers its slot and play buttons, and starts the level. Start
 * fills the labels, stars and slots for the level held by LevelLoader and records per slot whether
 * it is open; BeginBoosterClick relies on that record. Slots are numbered 1 to 3: SlotOf gives a
 * slot's fixed data and ViewOf its widgets, so one piece of code serves all three. The chosen
 * boosters live as switches in the shared Configure, not in this popup. PlayButtonClick runs its
 * checks first, then spends points, hands out a tutorial gift and performs the transition.
 */
#include "level-flow/UILevelPopup.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/localisation/LocalizedUtil.h"
#include "game-data/config/Configure.h"
#include "game-data/data/Constants.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/progress/GameData.h"
#include "game-data/services/GameServices.h"
#include "level-flow/CommonTip.h"
#include "level-flow/Help.h"
#include "level-flow/LString.h"
#include "level-flow/SceneTransition.h"
#include "level-flow/UILevel.h"

using Tessel::Localization::LocalizedUtil;

namespace {

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
void SetText(engine::Text* label, const std::string& text) {
    if (label) label->text = text;
}
// The object holding a label (the count and its frame are shown and hidden together).
engine::GameObject* HolderOf(engine::Text* label) {
    // A null label or a label without a parent gives null, which SetActive accepts, so callers
    // need no check of their own.
    engine::Transform* parent = label ? label->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}
void ShowImage(const engine::Ref<engine::Image>& image, bool shown) {
    if (engine::Image* i = image.Get()) i->gameObject()->SetActive(shown);
}

// Levels whose tutorial teaches an in-level booster, and the booster a first-time player is given.
struct TutorialGift {
    int level;
    RewardType item;
};
// Looked up by level when play is accepted; a level that is not listed gives nothing. The number
// of units is kTutorialGift for every entry.
constexpr TutorialGift kTutorialGifts[] = {
    {12, RewardType::SingleBreaker},  {14, RewardType::RowBreaker},  {15, RewardType::ColumnBreaker},
    {18, RewardType::RainbowBreaker}, {25, RewardType::OvenBreaker},
};
// Levels whose map tutorial points at a begin-booster slot.
constexpr int kMapTutorialLevels[] = {10, 20, 23};

// Ordered by slot number, so slot 1 is index 0. The pointers to members let the same code read the
// unlock level and flip the switch of whichever slot is handled.
const UILevelPopup::Slot kSlots[3] = {
    {RewardType::BeginFiveMoves, &Configure::beginFiveMovesLevel, &Configure::beginFiveMoves,
     BOOSTER_TYPE::BEGIN_FIVE_MOVES, LString::Booster_FiveMoves},
    {RewardType::BeginRainbow, &Configure::beginRainbowLevel, &Configure::beginRainbow,
     BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER, LString::Booster_Rainbow},
    {RewardType::BeginBombBreaker, &Configure::beginBombBreakerLevel, &Configure::beginBombBreaker,
     BOOSTER_TYPE::BEGIN_BOMB_BREAKER, LString::Booster_Bomb},
};

}  // namespace

// Doubles as the range check for slot numbers: 3 gives index 2, while 0 and 4 give null.
const UILevelPopup::Slot* UILevelPopup::SlotOf(int booster) {
    return booster >= 1 && booster <= 3 ? &kSlots[booster - 1] : nullptr;
}

// Any number other than 1 or 2 falls to slot 3, so callers check the number with SlotOf first or
// loop over 1 to 3. The last member points at the popup's own flag, so writing through it changes
// the popup.
UILevelPopup::SlotView UILevelPopup::ViewOf(int booster) {
    switch (booster) {
        case 1:
            return {tick1.Get(), add1.Get(), number1.Get(), locked1.Get(), lockedText1.Get(), &avaialbe1};
        case 2:
            return {tick2.Get(), add2.Get(), number2.Get(), locked2.Get(), lockedText2.Get(), &avaialbe2};
        default:
            return {tick3.Get(), add3.Get(), number3.Get(), locked3.Get(), lockedText3.Get(), &avaialbe3};
    }
}

// Without a loader the level counts as 0, which is below kAdFromLevel and matches no tutorial
// level.
int UILevelPopup::Level() {
    const LevelLoader* loader = LevelLoader::instance();
    return loader ? loader->level : 0;
}

// ---- set-up -------------------------------------------------------------------------------------------

void UILevelPopup::Start() {
    const int level = Level();
    // Level 5 starts no advertisement, level 6 does. The level and VIP checks are made here only;
    // showAD itself just waits and asks.
    if (level >= kAdFromLevel && !GameServices::VIP().isVip()) StartCoroutine(showAD(), "showAD");
    SetText(levelText.Get(), std::to_string(level));

    Configure* tuning = Configure::instance();
    // The switches outlive this popup, so a choice from an earlier opening would still be on while
    // every tick starts hidden. Clearing them keeps the two in step.
    if (tuning) tuning->beginFiveMoves = tuning->beginRainbow = tuning->beginBombBreaker = false;

    const GameData* data = GameData::Ins();
    const int stars = data ? data->GetLevelStar(level) : 0;
    // A result outside 1 to 3 hides all three stars. With 2 stars, star1 and star2 show and star3
    // is hidden.
    const bool known = stars >= 1 && stars <= 3;
    ShowImage(star1, known);
    ShowImage(star2, known && stars >= 2);
    ShowImage(star3, known && stars == 3);

    for (int i = 1; i <= 3; ++i) {
        const Slot& slot = *SlotOf(i);
        SlotView view = ViewOf(i);
        // Without a Configure the unlock level is 0, so every slot counts as open.
        const int unlock = tuning ? tuning->*slot.unlockLevel : 0;
        // The unlock level itself is already open: with an unlock level of 10, level 9 is locked
        // and level 10 is not.
        if (level < unlock) {
            *view.avaialbe = false;
            SetText(view.number, "0");
            SetActive(HolderOf(view.number), false);
            SetActive(view.add, false);
            SetActive(view.tick, false);
            SetActive(view.locked, true);
            SetText(view.lockedText, LocalizedUtil::t(LString::Level_LvUnlock, {unlock}));
        } else {
            *view.avaialbe = true;
            // Missing game data counts as owning none, which shows "0" and the add mark.
            const int owned = data ? data->GetItemAmount(slot.item) : 0;
            SetText(view.number, owned >= 1 ? std::to_string(owned) : "0");
            SetActive(view.add, owned < 1);
            SetActive(view.tick, false);
            SetText(view.lockedText, LocalizedUtil::t(slot.nameKey));
        }
    }
}

engine::Coroutine UILevelPopup::showAD() {
    co_await engine::WaitForSeconds(kAdDelay);
    GameServices::Common().ShowInter("start", nullptr, nullptr);
}

void UILevelPopup::ButtonClickAudio() {
    GameServices::Audio().ButtonClickAudio();
}

// ---- buttons ------------------------------------------------------------------------------------------

void UILevelPopup::BeginBoosterClick(int booster) {
    const Slot* slot = SlotOf(booster);
    // The null test must come first, because ViewOf would answer a wrong number with slot 3.
    if (!slot || !*ViewOf(booster).avaialbe) {
        CommonTip::Show(LocalizedUtil::t(LString::Level_Booster_Unlock));
        return;
    }
    const int level = Level();
    // On these levels a tap on any open slot ends the map tutorial if it stands at step 1; at
    // other steps it is left alone.
    for (int tutorialLevel : kMapTutorialLevels)
        if (level == tutorialLevel)
            if (Help* help = Help::instance(); help && help->step == 1) help->SelfDisactive();
    GameServices::Audio().ButtonClickAudio();

    GameData* data = GameData::Ins();
    Configure* tuning = Configure::instance();
    SlotView view = ViewOf(booster);
    // An owned booster is only switched here, not used up: the tick and the count swap places, and
    // a second tap swaps them back. With none owned, or without data or Configure, the tap goes on
    // to the purchase popup.
    if (data && tuning && data->GetItemAmount(slot->item) >= 1) {
        bool& on = tuning->*slot->enabled;
        on = !on;
        SetActive(view.tick, on);
        if (view.number) view.number->gameObject()->SetActive(!on);
        return;
    }
    // Set before the popup opens, so that the kind of booster is already in place when it does.
    if (data) data->NowBoosterType = slot->kind;
    if (IPopupOpener* opener = BoosterPopup.Get())
        opener->OpenPopup(true, true);
    else
        engine::Debug::LogError("UILevelPopup: no opener for the booster purchase popup");
}

void UILevelPopup::ShowBoughtAmount(int booster, int amount) {
    if (!SlotOf(booster)) return;
    SlotView view = ViewOf(booster);
    SetText(view.number, std::to_string(amount));
    SetActive(view.add, false);
}

void UILevelPopup::PlayButtonClick() {
    // Once accepted, the button does nothing more: the points are spent once.
    if (starting_ || SceneTransition::isLoading) return;
    GameServices::Audio().ButtonClickAudio();
    // Checked before any points are spent, so a popup without a transition costs the player
    // nothing.
    SceneTransition* change = transition.Get();
    if (!change) {
        engine::Debug::LogError("UILevelPopup: no transition to the Play scene");
        return;
    }
    const int level = Level();
    if (UILevel::IsStarLocked(level)) {
        CommonTip::Show(LocalizedUtil::t(LString::Level_Need_More_Star));
        return;
    }
    IActionPointManager& points = GameServices::ActionPoints();
    // With infinite points both the balance check and the spending are skipped.
    if (!points.IsInfiniteAP()) {
        const int before = points.CurrentAP();
        if (before < kPlayCost) {
            CommonTip::Show(LocalizedUtil::t(LString::ActionPoint_NotEnough));
            return;
        }
        // From the cap down below it: the regeneration period starts now, stored, so a restart keeps it.
        const bool fromCap = before >= kRegenerationCap && before < kRegenerationCap + kPlayCost;
        // With a cost of 5 and a cap of 30, a balance of 30 to 34 drops below the cap and fromCap
        // is true. From 35 the balance stays at 30, and from 29 it was already below the cap, so
        // both give false.
        points.AddAP(false, Constants::PassLevelConsume, fromCap);
    }

    if (GameData* data = GameData::Ins()) {
        // The gift needs a level not below the opened one, an unset help flag and an empty stock.
        // On level 12 a player with no SingleBreaker gets 3; one who owns a single unit gets none.
        if (level >= data->GetOpendedLevel() && !data->GetHelpShow())
            for (const TutorialGift& gift : kTutorialGifts)
                if (gift.level == level && data->GetItemAmount(gift.item) == 0)
                    data->ChangeItem(gift.item, kTutorialGift);
        // UILosePopup prices a keep by this count, so every accepted play starts again from the
        // base price, with or without a gift.
        data->keepNum = 0;
    }
    // Set only once all checks have passed, so a refused click can be tried again.
    starting_ = true;
    change->PerformTransition();
}

// The registered names are strings, so renaming a member in C++ does not rename it here. starting_
// is left out, as it is run-time state only.
void UILevelPopup::Describe(engine::Reflect<UILevelPopup>& r) {
    r.Base<engine::Behaviour>();
    r.Field("levelText", &UILevelPopup::levelText)
        .Field("star1", &UILevelPopup::star1)
        .Field("star2", &UILevelPopup::star2)
        .Field("star3", &UILevelPopup::star3);
    r.Field("tick1", &UILevelPopup::tick1)
        .Field("tick2", &UILevelPopup::tick2)
        .Field("tick3", &UILevelPopup::tick3);
    r.Field("add1", &UILevelPopup::add1)
        .Field("add2", &UILevelPopup::add2)
        .Field("add3", &UILevelPopup::add3);
    r.Field("number1", &UILevelPopup::number1)
        .Field("number2", &UILevelPopup::number2)
        .Field("number3", &UILevelPopup::number3);
    r.Field("locked1", &UILevelPopup::locked1)
        .Field("locked2", &UILevelPopup::locked2)
        .Field("locked3", &UILevelPopup::locked3);
    r.Field("lockedText1", &UILevelPopup::lockedText1)
        .Field("lockedText2", &UILevelPopup::lockedText2)
        .Field("lockedText3", &UILevelPopup::lockedText3);
    r.Field("booster1", &UILevelPopup::booster1)
        .Field("booster2", &UILevelPopup::booster2)
        .Field("booster3", &UILevelPopup::booster3);
    r.Field("avaialbe1", &UILevelPopup::avaialbe1)
        .Field("avaialbe2", &UILevelPopup::avaialbe2)
        .Field("avaialbe3", &UILevelPopup::avaialbe3);
    r.Field("transition", &UILevelPopup::transition).Field("BoosterPopup", &UILevelPopup::BoosterPopup);
    r.Method("BeginBoosterClick", &UILevelPopup::BeginBoosterClick)
        .Method("PlayButtonClick", &UILevelPopup::PlayButtonClick)
        .Method("showAD", &UILevelPopup::showAD)
        .Method("ButtonClickAudio", &UILevelPopup::ButtonClickAudio);
}
