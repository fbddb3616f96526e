// The booster bar. Sections: the table and lookups, life and set-up, begin boosters, buttons, arming and
// spending, the booster levels' tutorial.

#include "level-flow/Booster.h"

#include <string>
#include <vector>

#include "board/Board.h"
#include "board/Item.h"
#include "board/Node.h"
#include "board/services/BoardServices.h"
#include "board/services/JustForGetCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/localisation/LocalizedUtil.h"
#include "game-data/config/Configure.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/paths/PrefabPath.h"
#include "game-data/progress/GameData.h"
#include "game-data/services/GameServices.h"
#include "level-flow/CommonTip.h"
#include "level-flow/Help.h"

using Tessel::Localization::LocalizedUtil;

// ---- the table and lookups -------------------------------------------------------------------------------

const Booster::Kind Booster::kKinds[5] = {
    {BOOSTER_TYPE::SINGLE_BREAKER, RewardType::SingleBreaker, 10, 12, 0},
    {BOOSTER_TYPE::ROW_BREAKER, RewardType::RowBreaker, 13, 14, 1},
    {BOOSTER_TYPE::COLUMN_BREAKER, RewardType::ColumnBreaker, 13, 15, 2},
    {BOOSTER_TYPE::RAINBOW_BREAKER, RewardType::RainbowBreaker, 16, 18, 3},
    {BOOSTER_TYPE::OVEN_BREAKER, RewardType::OvenBreaker, 16, 25, 4},
};

// Scans the five rows of kKinds. NONE has no row and gives null, which is how ActiveBooster and
// BoosterComplete turn away a call with no real booster. The pointer aims into the static table,
// so callers may keep it while the board's state changes.
const Booster::Kind* Booster::KindOf(BOOSTER_TYPE type) {
    for (const Kind& k : kKinds)
        if (k.type == type) return &k;
    return nullptr;
}

namespace {
// Holds the scene's one live bar. Awake fills it when it is empty, and OnDestroy empties it only
// for the bar it holds.
engine::Ref<Booster>& Instance() {
    static engine::Ref<Booster> instance;
    return instance;
}

// Without a loader the level is 0, below the lowest unlock level in kKinds (10), so Start leaves
// all five boosters locked.
int CurrentLevel() {
    const LevelLoader* loader = LevelLoader::instance();
    return loader ? loader->level : 0;
}

// Without GameData the count is 0, so a tap leads to ShowPopup instead of arming a booster that
// could not be paid for.
int Owned(RewardType item) {
    const GameData* data = GameData::Ins();
    return data ? data->GetItemAmount(item) : 0;
}

/// Sets the bool field `name` of every component on `object` that has one (the button's AnimatedButton or
/// Button): the bar does not need to know which kind of button the scene gives it.
void SetBoolField(engine::GameObject* object, const char* name, bool value) {
    if (!object) return;
    for (size_t k = 0; k < object->ComponentCount(); ++k) {
        engine::Component* c = object->ComponentAt(k);
        const engine::TypeInfo* type = c ? engine::TypeRegistry::OfObject(*c) : nullptr;
        // The field is looked up by its text name at run time. Components without it are passed
        // over silently, so a renamed field fails without any error.
        const engine::FieldInfo* field = type ? type->FindField(name) : nullptr;
        // The kind must be checked before the cast below: a field of the same name but another
        // type would otherwise be overwritten as if it were a bool.
        if (field && field->type->kind == engine::FieldKind::Bool)
            *static_cast<bool*>(field->address(c)) = value;
    }
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Finds the holder through the label's parent, so the label must stay a direct child of the object
// that is shown and hidden. Null for a missing label or one at the scene root.
engine::GameObject* HolderOf(engine::Text* amount) {
    engine::Transform* parent = amount ? amount->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

/// The movable plain cookies of the board, in its list order.
std::vector<engine::Ref<Item>> MovableCookies(Board& board) {
    std::vector<engine::Ref<Item>> out;
    for (Item* piece : board.GetListItems())
        if (piece && piece->IsCookie() && piece->Movable()) out.emplace_back(piece);
    return out;
}

/// A cookie for a begin booster: an index from 0 to count - 2 (the last cookie of the list is never drawn;
/// one cookie gives index 0).
Item* DrawBeginCookie(Board& board) {
    auto cookies = MovableCookies(board);
    if (cookies.empty()) return nullptr;
    // The upper bound is exclusive: five cookies give Range(0, 4), which draws 0 to 3, and two
    // cookies give index 0 every time. The list must not be empty here, or the bound would be -1.
    int index = engine::Random::Logic().Range(0, static_cast<int>(cookies.size()) - 1);
    return cookies[static_cast<size_t>(index)].Get();
}
}  // namespace

Booster* Booster::instance() {
    return Instance().Get();
}

// The board set in the scene wins; the global one is only the fallback. Both can be missing, so
// callers must test for null.
Board* Booster::TheBoard() const {
    if (Board* b = board.Get()) return b;
    return Board::Ins();
}

// Null both for a kind outside the five and for a cover not set in the scene. BoosterClick reads a
// missing cover as unlocked.
engine::GameObject* Booster::LockOf(BOOSTER_TYPE check) const {
    switch (check) {
        case BOOSTER_TYPE::SINGLE_BREAKER:
            return singleLock.Get();
        case BOOSTER_TYPE::ROW_BREAKER:
            return rowLock.Get();
        case BOOSTER_TYPE::COLUMN_BREAKER:
            return columnLock.Get();
        case BOOSTER_TYPE::RAINBOW_BREAKER:
            return rainbowLock.Get();
        case BOOSTER_TYPE::OVEN_BREAKER:
            return ovenLock.Get();
        default:
            return nullptr;
    }
}

// The mark does double duty: it shows that the booster is armed, and SetOthersInteractable finds
// the button through its parent. Moving a mark to another parent would switch the wrong object.
engine::GameObject* Booster::ActiveOf(BOOSTER_TYPE check) const {
    switch (check) {
        case BOOSTER_TYPE::SINGLE_BREAKER:
            return singleActive.Get();
        case BOOSTER_TYPE::ROW_BREAKER:
            return rowActive.Get();
        case BOOSTER_TYPE::COLUMN_BREAKER:
            return columnActive.Get();
        case BOOSTER_TYPE::RAINBOW_BREAKER:
            return rainbowActive.Get();
        case BOOSTER_TYPE::OVEN_BREAKER:
            return ovenActive.Get();
        default:
            return nullptr;
    }
}

// The label also leads to its holder through HolderOf, so a null here leaves both the text and the
// holder untouched in ShowAmount.
engine::Text* Booster::AmountOf(BOOSTER_TYPE check) const {
    switch (check) {
        case BOOSTER_TYPE::SINGLE_BREAKER:
            return singleAmount.Get();
        case BOOSTER_TYPE::ROW_BREAKER:
            return rowAmount.Get();
        case BOOSTER_TYPE::COLUMN_BREAKER:
            return columnAmount.Get();
        case BOOSTER_TYPE::RAINBOW_BREAKER:
            return rainbowAmount.Get();
        case BOOSTER_TYPE::OVEN_BREAKER:
            return ovenAmount.Get();
        default:
            return nullptr;
    }
}

engine::Image* Booster::AddOf(BOOSTER_TYPE check) const {
    switch (check) {
        case BOOSTER_TYPE::SINGLE_BREAKER:
            return addSingle.Get();
        case BOOSTER_TYPE::ROW_BREAKER:
            return addRow.Get();
        case BOOSTER_TYPE::COLUMN_BREAKER:
            return addColumn.Get();
        case BOOSTER_TYPE::RAINBOW_BREAKER:
            return addRainbow.Get();
        case BOOSTER_TYPE::OVEN_BREAKER:
            return addOven.Get();
        default:
            return nullptr;
    }
}

// ---- life and set-up -------------------------------------------------------------------------------------

void Booster::Awake() {
    // A second bar must leave before the lines below, or it would replace the first one both here
    // and in BoardServices while its own object is being destroyed.
    if (Booster* first = Instance().Get(); first && first != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance() = engine::Ref<Booster>(this);
    BoardServices::SetBooster(this);
}

void Booster::OnDestroy() {
    // The test matters for a duplicate destroyed in Awake: its OnDestroy must not clear the
    // reference to the bar that is still in use.
    if (Instance().Get() == this) Instance().Reset();
    BoardServices::ResetBooster(this);
}

void Booster::Start() {
    int level = CurrentLevel();
    for (const Kind& k : kKinds) {
        engine::Text* amount = AmountOf(k.type);
        engine::Image* add = AddOf(k.type);
        // At level 13, for example, single, row and column are open (10, 13, 13), while rainbow
        // and oven (16) stay locked.
        if (level >= k.unlockLevel) {
            SetActive(LockOf(k.type), false);
            ShowAmount(k.type, Owned(k.item));
        } else {
            // A locked button shows neither count nor "+" mark. Its cover is not switched on here,
            // so it has to be active in the scene already; BoosterClick relies on that to refuse
            // the tap.
            SetActive(HolderOf(amount), false);
            if (add) add->gameObject()->SetActive(false);
        }
        // The booster's tutorial stands among the buttons: the ones after it are drawn over its mask.
        if (Help* help = Help::instance(); help && level == k.tutorialLevel) {
            // The parent has to change before the sibling index is set, because the index counts
            // among the children of the current parent. Passing true keeps the tutorial's place on
            // screen. At level 14, the row booster's tutorial level, the index is 1.
            help->transform()->SetParent(transform(), true);
            help->transform()->SetSiblingIndex(k.barPosition);
        }
    }
}

// Keeps the count holder and the "+" mark opposite to each other: 3 shows the holder with "3" and
// hides the mark, 0 hides the holder and shows the mark. Start and BoosterComplete both come
// through here so that the two cannot disagree.
void Booster::ShowAmount(BOOSTER_TYPE check, int amount) {
    engine::Text* label = AmountOf(check);
    engine::Image* add = AddOf(check);
    if (label) label->SetText(std::to_string(amount));
    SetActive(HolderOf(label), amount >= 1);
    if (add) add->gameObject()->SetActive(amount < 1);
}

// ---- begin boosters --------------------------------------------------------------------------------------

void Booster::SetBeginBooster() {
    Configure* config = Configure::instance();
    GameData* data = GameData::Ins();
    Board* b = TheBoard();
    // Checked before anything is changed, so no item is taken from the player when there is no
    // board to place it on.
    if (!config || !data || !b) return;
    if (config->beginFiveMoves) {
        // The switch stays set: the display and the five-moves popup read it and the popup clears it.
        data->ChangeItem(RewardType::BeginFiveMoves, -1);
        b->moveLeft += config->plusMoves;
    }
    if (config->beginRainbow) {
        // Cleared as it is used, so the next level start does not take another rainbow unless the
        // player chooses it again.
        config->beginRainbow = false;
        data->ChangeItem(RewardType::BeginRainbow, -1);
        if (Item* cookie = DrawBeginCookie(*b)) cookie->ChangeToRainbow();
    }
    if (config->beginBombBreaker) {
        config->beginBombBreaker = false;
        data->ChangeItem(RewardType::BeginBombBreaker, -1);
        // The cookie list is built anew for this draw, so it reflects the board after the rainbow
        // has been placed.
        if (Item* cookie = DrawBeginCookie(*b)) {
            // The piece decides which bomb type it becomes and returns it; the cell under it is
            // then given that same type, so the two agree.
            ITEM_TYPE bomb = cookie->ChangeToBombBreaker();
            if (Node* cell = cookie->node.Get()) cell->ChangeNodeItemToTargetType(bomb, false);
        }
    }
}

// ---- buttons ---------------------------------------------------------------------------------------------

void Booster::BoosterClick(BOOSTER_TYPE check) {
    const Kind* kind = KindOf(check);
    Board* b = TheBoard();
    // Taps count only while the board waits for a swap and swapping is not locked. This also stops
    // a second tap while the purchase popup holds the board in OPENING_POPUP.
    if (!kind || !b || b->state != GAME_STATE::WAITING_USER_SWAP || b->lockSwap) return;
    // The lock is tested before the sound, the tutorial and the ownership check, so a locked
    // button does nothing except show the tip.
    if (engine::GameObject* cover = LockOf(check); cover && cover->activeSelf()) {
        CommonTip::Show(LocalizedUtil::t("Level_Booster_Unlock"));
        return;
    }
    GameServices::Audio().ButtonClickAudio();
    b->dropTime = 1;
    // Comes before the ownership check, so the tutorial moves on even when the tap ends in the
    // purchase popup.
    if (CurrentLevel() == kind->tutorialLevel) AdvanceTutorial(*kind);
    // Arming takes nothing from the count, so a tap on an armed booster normally passes this test
    // and reaches the disarming branch below.
    if (Owned(kind->item) < 1) {
        ShowPopup(check);
        return;
    }
    // A tap while one is armed disarms the armed one (only its own button still reacts).
    if (b->booster != BOOSTER_TYPE::NONE)
        CancelBooster(b->booster);
    else
        ActiveBooster(check);
}

void Booster::ShowPopup(BOOSTER_TYPE check) {
    Board* b = TheBoard();
    IPopupOpener* opener = BoosterPopup.Get();
    if (!opener) {
        engine::Debug::LogError("Booster: no purchase popup opener on the bar");
        return;
    }
    // Records the kind before the popup opens, because OpenPopup is not told which booster is
    // wanted.
    if (GameData* data = GameData::Ins()) data->NowBoosterType = check;
    // Has to be set before OpenPopup: set afterwards, it would overwrite any state the opening
    // itself leaves on the board.
    if (b) b->state = GAME_STATE::OPENING_POPUP;
    opener->OpenPopup(true, true);
    // A popup that did not open cannot hand the board back: it takes input again at once.
    if (b && !opener->InsPopup()) b->state = GAME_STATE::WAITING_USER_SWAP;
}

// ---- arming and spending ---------------------------------------------------------------------------------

void Booster::ActiveBooster(BOOSTER_TYPE check) {
    Board* b = TheBoard();
    // Both tests come before the first change, so a refused call leaves no mark, mask or disabled
    // button behind.
    if (!KindOf(check) || !b) return;
    b->booster = check;
    SetActive(ActiveOf(check), true);
    // The armed booster's own button stays usable, since tapping it again is the way to cancel.
    SetOthersInteractable(check, false);
    if (JustForGetCamera* holder = JustForGetCamera::Ins()) SetActive(holder->propMask.Get(), true);
    // Progress is added on arming, not on spending, and no more is added once the task is
    // complete.
    if (!GameServices::DailyTasks().IsComplete(TaskType::UseProps))
        GameServices::DailyTasks().AddProgress(TaskType::UseProps, 1);
}

// Undoes what ActiveBooster set up: the board's armed kind, the mark, the other buttons and the
// mask. The owned count is untouched, so it serves both a tap that cancels and BoosterComplete,
// which does the spending itself. Without a board the visible parts are still reset.
void Booster::CancelBooster(BOOSTER_TYPE check) {
    Board* b = TheBoard();
    if (b) b->booster = BOOSTER_TYPE::NONE;
    SetActive(ActiveOf(check), false);
    if (check == BOOSTER_TYPE::OVEN_BREAKER && b) {
        // The oven booster remembers the first piece touched. Its cell is reached through the
        // piece, and either may be gone by now, so each step is tested before the mark is removed.
        Item* touched = b->ovenTouchItem.Get();
        Node* cell = touched ? touched->node.Get() : nullptr;
        if (cell && cell->ovenActive) cell->RemoveOvenBoosterActive();
        // Cleared even without a mark: a stale first piece would pair with the next oven's first tap.
        b->ovenTouchItem.Reset();
    }
    SetOthersInteractable(check, true);
    if (JustForGetCamera* holder = JustForGetCamera::Ins()) SetActive(holder->propMask.Get(), false);
}

void Booster::BoosterComplete() {
    Board* b = TheBoard();
    // Read before CancelBooster, which sets the board's armed kind to NONE; afterwards there would
    // be no telling which item to spend.
    BOOSTER_TYPE armed = b ? b->booster : BOOSTER_TYPE::NONE;
    const Kind* kind = KindOf(armed);
    // With nothing armed there is no row, so a repeated call after the first one spends nothing.
    if (!kind) return;
    CancelBooster(armed);
    GameData* data = GameData::Ins();
    int owned = Owned(kind->item);
    // The booster is already disarmed at this point; having none left only skips the spending,
    // which keeps the count from going below 0.
    if (!data || owned < 1) return;
    // The amount stored and the amount shown come from the same reading: 3 becomes 2 in both, and
    // 1 becomes 0, which brings back the "+" mark.
    data->SetAmount(kind->item, owned - 1);
    ShowAmount(armed, owned - 1);
}

// Must be called with the same `except` for disarming as for arming, or a button would stay
// disabled. CancelBooster passes on the kind it was given for this reason.
void Booster::SetOthersInteractable(BOOSTER_TYPE except, bool interactable) {
    for (const Kind& k : kKinds) {
        if (k.type == except) continue;
        // The mark is normally hidden at this time, but its parent can still be reached, so the
        // button is found either way.
        engine::GameObject* mark = ActiveOf(k.type);
        engine::Transform* button = mark ? mark->transform()->parent() : nullptr;
        if (button) SetBoolField(button->gameObject(), "interactable", interactable);
    }
}

// ---- the booster levels' tutorial ------------------------------------------------------------------------

void Booster::AdvanceTutorial(const Kind& kind) {
    Help* help = Help::instance();
    if (!help) return;
    // Hide has to run while the step is still 1. On these levels Help::Hide ends the whole
    // tutorial at step 2, so hiding after the change below would close the new step at once. At
    // level 12 the first tap hides step 1 and shows step 2; the next tap ends the tutorial, which
    // resets the step to 0 and stops at the test below.
    help->Hide();
    if (help->step != 1) return;
    std::string name = "Level " + std::to_string(kind.tutorialLevel) + " Step 2";
    if (engine::GameObject* next =
            Help::CreateStep(help->transform(), PrefabPath::LevelStep(kind.tutorialLevel, 2), name))
        help->current = next;
    // Set even if no step object could be made, so that the next Hide still ends the tutorial.
    help->step = 2;
}

// The names are how scene data finds the fields and how buttons find their click methods. Changing
// a string here breaks that link even though the code still compiles.
void Booster::Describe(engine::Reflect<Booster>& r) {
    r.Base<engine::Behaviour>();
    r.Field("board", &Booster::board);
    r.Field("singleLock", &Booster::singleLock).Field("rowLock", &Booster::rowLock);
    r.Field("columnLock", &Booster::columnLock).Field("rainbowLock", &Booster::rainbowLock);
    r.Field("ovenLock", &Booster::ovenLock);
    r.Field("singleActive", &Booster::singleActive).Field("rowActive", &Booster::rowActive);
    r.Field("columnActive", &Booster::columnActive).Field("rainbowActive", &Booster::rainbowActive);
    r.Field("ovenActive", &Booster::ovenActive);
    r.Field("singleAmount", &Booster::singleAmount).Field("rowAmount", &Booster::rowAmount);
    r.Field("columnAmount", &Booster::columnAmount).Field("rainbowAmount", &Booster::rainbowAmount);
    r.Field("ovenAmount", &Booster::ovenAmount);
    r.Field("addSingle", &Booster::addSingle).Field("addRow", &Booster::addRow);
    r.Field("addColumn", &Booster::addColumn).Field("addRainbow", &Booster::addRainbow);
    r.Field("addOven", &Booster::addOven);
    r.Field("BoosterPopup", &Booster::BoosterPopup);
    r.Method("SingleBoosterClick", &Booster::SingleBoosterClick);
    r.Method("RowBoosterClick", &Booster::RowBoosterClick);
    r.Method("ColumnBoosterClick", &Booster::ColumnBoosterClick);
    r.Method("RainbowBoosterClick", &Booster::RainbowBoosterClick);
    r.Method("OvenBoosterClick", &Booster::OvenBoosterClick);
}
