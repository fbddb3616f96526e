// The booster bar over a real board: unlocks by level, owned counts, arming and disarming (the other buttons,
// the mask, the daily task), spending when the board reports the booster acted, the purchase popup when none
// is owned, the booster levels' tutorial step, and the begin boosters placed when the level starts.

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "board/Board.h"
#include "board/Item.h"
#include "board/Node.h"
#include "board/RegisterBoardTypes.h"
#include "ui/focus/RegisterFocusTypes.h"
#include "board/services/JustForGetCamera.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/world/Camera.h"
#include "framework/localisation/Localization.h"
#include "framework/localisation/LocalizedUtil.h"
#include "framework/resources/UResources.h"
#include "game-data/GameDataBoot.h"
#include "game-data/config/Configure.h"
#include "game-data/data/ItemKind.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/progress/GameData.h"
#include "game-data/services/GameServices.h"
#include "level-flow/Booster.h"
#include "level-flow/CommonTip.h"
#include "level-flow/Help.h"
#include "level-flow/LString.h"
#include "level-flow/PopupOpener.h"
#include "level-flow/UIBoosterPopup.h"
#include "tests/board/LevelText.h"

namespace screens {
namespace {

using boardtest::LevelLayout;
using engine::GameObject;
using Tessel::Localization::LocalizedUtil;

// Stands in for the daily tasks and adds up what is reported per task type, so the tests can count
// armings. IsComplete looks up with find because operator[] would insert an entry and can't be
// used in a const method.
class CountingTasks : public IDailyTask {
public:
    std::map<TaskType, int> progress;
    bool IsComplete(TaskType t) const override {
        auto found = progress.find(t);
        return found != progress.end() && found->second >= 10;
    }
    void AddProgress(TaskType t, int value) override { progress[t] += value; }
};

// Each row is the one above shifted by one, so no letter repeats within a row or a column. The
// board therefore opens without a match, and a single swap can bring at most two alike into a
// line, never three.
const std::vector<std::string> kDiagonal = {"b g o p r", "g o p r b", "o p r b g", "p r b g o", "r b g o p"};

// Builds the bar and the board from code and plays them from two sides: Click calls the bar's
// handlers directly, and Tap sends mouse input through the camera to a board cell. Results are
// read from the board, the saved amounts and the slots, which keep each button's visible parts. A
// test sets the owned amounts and the tuning first and calls Build afterwards, because the bar and
// the board take them up while the level opens.
struct BoosterBarTest : ScreensFixture {
    struct Slot {
        GameObject* button = nullptr;
        GameObject* lock = nullptr;
        GameObject* active = nullptr;
        engine::Text* amount = nullptr;
        engine::Image* add = nullptr;
        bool Interactable() const { return button->GetComponent<engine::Button>()->interactable; }
        // The number sits inside a holder that is shown or hidden as a whole, so the parent is
        // asked and not the text. activeSelf looks at the holder's own switch, whatever its
        // ancestors are set to.
        bool HolderShown() const { return amount->transform()->parent()->gameObject()->activeSelf(); }
    };
    Board* board = nullptr;
    Booster* bar = nullptr;
    GameObject* mask = nullptr;
    // The order has to match Booster::kKinds, since the tests use one index k for both.
    Slot slots[5];  // single, row, column, rainbow, oven
    CountingTasks tasks;

    // The board and focus types are registered before anything is built from templates that use
    // them. Tuning() dereferences the Configure instance without a check, so the persistent
    // objects are ensured ahead of it. The last step lets them start before a test touches them.
    BoosterBarTest() {
        RegisterBoardTypes();
        Tessel::Focus::RegisterFocusTypes();  // the shipped popups carry focus components
        Tessel::Localization::Localization::Init(Tessel::Localization::LanguageEnum::en);
        LString::Load_ClientScriptText();
        GameDataBoot::EnsurePersistentObjects();
        Tuning().showHint = false;  // small boards: no reshuffle in the middle of a test
        GameServices::Register<IDailyTask>(&tasks);
        h.Step();
    }
    // The registered task object is a member of this fixture, so it has to leave the services
    // before it is destroyed.
    ~BoosterBarTest() override { GameServices::Unregister<IDailyTask>(&tasks); }

    static GameData& Data() { return *GameData::Ins(); }
    static Configure& Tuning() { return *Configure::instance(); }
    // Finds the slot by the booster's type instead of its position. A type that isn't in kKinds,
    // such as NONE, gets the first slot, so pass a real booster.
    Slot& Of(BOOSTER_TYPE kind) {
        for (int k = 0; k < 5; ++k)
            if (Booster::kKinds[k].type == kind) return slots[k];
        return slots[0];
    }

    /// The Play scene's parts the bar needs: camera, mask holder, the bar with five buttons, the board.
    void Build(int level, LevelLayout layout = {.items = kDiagonal}) {
        // The level number and its text are in place before the bar and the board exist, because
        // both depend on them when they start.
        LevelLoader::instance()->level = level;
        ASSERT_TRUE(LevelLoader::instance()->LoadLevelFromText(boardtest::LevelText(layout)));
        GameObject* camera = GameObject::Create("Main Camera");
        // Tap finds this camera through Camera::main(), which goes by the tag.
        camera->tag = "MainCamera";
        camera->transform()->SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>()->orthographicSize = 8;
        // The mask starts hidden, so a test that finds it shown knows that arming did it.
        mask = GameObject::CreateWith<engine::RectTransform>("PropMask", canvas->transform());
        mask->SetActive(false);
        auto* holder = GameObject::Create("JustForGetCamera")->AddComponent<JustForGetCamera>();
        holder->propMask = mask;

        GameObject* barObject =
            GameObject::CreateWith<engine::RectTransform>("BoosterBar", canvas->transform());
        bar = barObject->AddComponent<Booster>();
        auto* opener = barObject->AddComponent<PopupOpener>();
        opener->popupPrefab = UResources::Load<engine::Template>(UIBoosterPopup::kTemplatePath);
        bar->BoosterPopup = opener;
        // These four arrays list the bar's fields in the order of the slots: single, row, column,
        // rainbow, oven. Index k must mean the same booster in each of them, or a button would be
        // wired to another one's lock or number.
        engine::Ref<GameObject>* locks[] = {&bar->singleLock, &bar->rowLock, &bar->columnLock,
                                            &bar->rainbowLock, &bar->ovenLock};
        engine::Ref<GameObject>* actives[] = {&bar->singleActive, &bar->rowActive, &bar->columnActive,
                                              &bar->rainbowActive, &bar->ovenActive};
        engine::Ref<engine::Text>* amounts[] = {&bar->singleAmount, &bar->rowAmount, &bar->columnAmount,
                                                &bar->rainbowAmount, &bar->ovenAmount};
        engine::Ref<engine::Image>* adds[] = {&bar->addSingle, &bar->addRow, &bar->addColumn,
                                              &bar->addRainbow, &bar->addOven};
        for (int k = 0; k < 5; ++k) {
            Slot& s = slots[k];
            s.button = GameObject::CreateWith<engine::RectTransform>("Button" + std::to_string(k),
                                                                     barObject->transform());
            s.button->AddComponent<engine::Button>();
            s.lock = GameObject::CreateWith<engine::RectTransform>("Lock", s.button->transform());
            s.active = GameObject::CreateWith<engine::RectTransform>("Active", s.button->transform());
            s.active->SetActive(false);
            // The amount gets a parent of its own because the bar shows and hides that parent;
            // HolderShown reads the same object.
            GameObject* amountHolder =
                GameObject::CreateWith<engine::RectTransform>("Holder", s.button->transform());
            s.amount = GameObject::CreateWith<engine::RectTransform>("Amount", amountHolder->transform())
                           ->AddComponent<engine::Text>();
            s.add = GameObject::CreateWith<engine::RectTransform>("Add", s.button->transform())
                        ->AddComponent<engine::Image>();
            *locks[k] = s.lock;
            *actives[k] = s.active;
            *amounts[k] = s.amount;
            *adds[k] = s.add;
        }
        board = GameObject::Create("Board")->AddComponent<Board>();
        bar->board = board;
        // No step runs until every reference is wired, so the bar and the board start with all
        // their parts. The wait then lasts until the board takes input, for at most 10 seconds.
        h.Step();
        ASSERT_TRUE(h.RunUntil([&] { return board->IsIdle(); }, 10)) << "the level did not open";
    }

    // Calls the handler itself, so the click arrives even when the button isn't interactable. The
    // tests rely on this to show that the handlers do their own checks. Any kind not named here
    // goes to the oven.
    void Click(BOOSTER_TYPE kind) {
        switch (kind) {
            case BOOSTER_TYPE::SINGLE_BREAKER:
                bar->SingleBoosterClick();
                break;
            case BOOSTER_TYPE::ROW_BREAKER:
                bar->RowBoosterClick();
                break;
            case BOOSTER_TYPE::COLUMN_BREAKER:
                bar->ColumnBoosterClick();
                break;
            case BOOSTER_TYPE::RAINBOW_BREAKER:
                bar->RainbowBoosterClick();
                break;
            default:
                bar->OvenBoosterClick();
                break;
        }
    }
    // Goes from cell to board position, to world, to screen, so the tap follows the same route as
    // a player's finger. Press and release fall into separate steps, so the board sees the button
    // down in one frame and up in the next.
    void Tap(int i, int j) {
        engine::Vector3 at = board->transform()->TransformPoint(board->NodeLocalPosition(i, j));
        engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(at);
        engine::InputDevice::MouseMove({s.x, s.y});
        engine::InputDevice::MouseButton(0, true);
        h.Step();
        engine::InputDevice::MouseButton(0, false);
        h.Step();
    }
    // Gives an empty string both when there is no tip object and when it is hidden, so a test can
    // compare the text directly.
    static std::string Tip() {
        return CommonTip::Ins() && CommonTip::Ins()->gameObject()->activeSelf()
                   ? CommonTip::Ins()->Content->text
                   : std::string();
    }
    bool Settle(double limit = 30) {
        return h.RunUntil([&] { return board->IsIdle(); }, limit);
    }
};

// The levels sit on and just under the unlock points: nothing at 9, the single breaker at 10, row
// and column at 13, rainbow and oven at 16. An unlocked button shows either its number or the add
// sign. At level 13 the row breaker, with none owned, shows the sign, and the column breaker shows
// "1".
TEST_F(BoosterBarTest, ButtonsUnlockByLevelAndShowWhatIsOwned) {
    struct Case {
        int level;
        bool open[5];
    };
    const Case cases[] = {{9, {false, false, false, false, false}},
                          {10, {true, false, false, false, false}},
                          {13, {true, true, true, false, false}},
                          {16, {true, true, true, true, true}}};
    // Single 2, row none, column 1, rainbow none, oven 3.
    const int owned[5] = {2, 0, 1, 0, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Set before Build, so the bar's first display already has these amounts to show.
        for (int k = 0; k < 5; ++k) Data().SetAmount(Booster::kKinds[k].item, owned[k]);
        Build(c.level);
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE(EnumName(Booster::kKinds[k].type));
            const Slot& s = slots[k];
            EXPECT_EQ(s.lock->activeSelf(), !c.open[k]);
            EXPECT_EQ(s.HolderShown(), c.open[k] && owned[k] > 0);
            EXPECT_EQ(s.add->gameObject()->activeSelf(), c.open[k] && owned[k] == 0);
            if (c.open[k] && owned[k] > 0) {
                EXPECT_EQ(s.amount->text, std::to_string(owned[k]));
            }
        }
        // The old bar and board go at once, so the next round's Build doesn't leave two of each in
        // the scene.
        engine::DestroyImmediate(bar->gameObject());
        engine::DestroyImmediate(board->gameObject());
    }
}

// Level 12 is one below the row breaker's unlock, and three are owned, so the lock alone can stop
// the click.
TEST_F(BoosterBarTest, ALockedButtonShowsTheTipAndArmsNothing) {
    Data().SetAmount(RewardType::RowBreaker, 3);
    Build(12);
    Click(BOOSTER_TYPE::ROW_BREAKER);
    EXPECT_EQ(Tip(), LocalizedUtil::t("Level_Booster_Unlock"));
    EXPECT_EQ(board->booster, BOOSTER_TYPE::NONE);
    EXPECT_EQ(Data().GetItemAmount(RewardType::RowBreaker), 3);
}

TEST_F(BoosterBarTest, ArmingDisablesTheOthersShowsTheMaskAndCountsEveryArming) {
    Data().SetAmount(RewardType::RowBreaker, 3);
    Data().SetAmount(RewardType::SingleBreaker, 3);
    Build(13);
    Click(BOOSTER_TYPE::ROW_BREAKER);
    EXPECT_EQ(board->booster, BOOSTER_TYPE::ROW_BREAKER);
    EXPECT_TRUE(Of(BOOSTER_TYPE::ROW_BREAKER).active->activeSelf());
    // The armed button has to stay usable, because tapping it again is how the player takes the
    // booster back.
    EXPECT_TRUE(Of(BOOSTER_TYPE::ROW_BREAKER).Interactable());
    for (BOOSTER_TYPE other : {BOOSTER_TYPE::SINGLE_BREAKER, BOOSTER_TYPE::COLUMN_BREAKER,
                               BOOSTER_TYPE::RAINBOW_BREAKER, BOOSTER_TYPE::OVEN_BREAKER})
        EXPECT_FALSE(Of(other).Interactable()) << EnumName(other);
    EXPECT_TRUE(mask->activeSelf());
    // The task counts the arming itself, not the use on the board: two armings give 2 although no
    // booster is spent in this test.
    EXPECT_EQ(tasks.progress[TaskType::UseProps], 1);

    // A tap on the armed button disarms it; arming again counts again.
    Click(BOOSTER_TYPE::ROW_BREAKER);
    EXPECT_EQ(board->booster, BOOSTER_TYPE::NONE);
    EXPECT_FALSE(Of(BOOSTER_TYPE::ROW_BREAKER).active->activeSelf());
    for (const Slot& s : slots) EXPECT_TRUE(s.Interactable());
    EXPECT_FALSE(mask->activeSelf());
    Click(BOOSTER_TYPE::ROW_BREAKER);
    EXPECT_EQ(tasks.progress[TaskType::UseProps], 2);

    // Whatever reaches another button while one is armed disarms the armed one and arms nothing.
    Click(BOOSTER_TYPE::SINGLE_BREAKER);
    // Changing from one booster to another therefore takes two clicks, one to disarm and one to
    // arm.
    EXPECT_EQ(board->booster, BOOSTER_TYPE::NONE);
    EXPECT_FALSE(Of(BOOSTER_TYPE::ROW_BREAKER).active->activeSelf());
    EXPECT_FALSE(Of(BOOSTER_TYPE::SINGLE_BREAKER).active->activeSelf());
    EXPECT_EQ(Data().GetItemAmount(RewardType::RowBreaker), 3) << "nothing spent";
}

// Two separate conditions block the button: the swap lock and a state other than waiting. The lock
// is released before the state is changed, so each is seen to be enough by itself.
TEST_F(BoosterBarTest, AButtonDoesNothingWhileTheBoardIsBusy) {
    Data().SetAmount(RewardType::SingleBreaker, 1);
    Build(10);
    board->lockSwap = true;
    Click(BOOSTER_TYPE::SINGLE_BREAKER);
    EXPECT_EQ(board->booster, BOOSTER_TYPE::NONE);
    board->lockSwap = false;
    board->state = GAME_STATE::DESTROYING_ITEMS;
    Click(BOOSTER_TYPE::SINGLE_BREAKER);
    EXPECT_EQ(board->booster, BOOSTER_TYPE::NONE);
}

TEST_F(BoosterBarTest, TheBoardSpendsOneEachTimeTheBoosterActs) {
    Data().SetAmount(RewardType::SingleBreaker, 2);
    Build(10);
    int moves = board->moveLeft;
    const Slot& single = Of(BOOSTER_TYPE::SINGLE_BREAKER);
    // Two are owned, so the rounds must leave 1 and then 0. After the second, the number's holder
    // gives way to the add sign.
    for (int left : {1, 0}) {
        Click(BOOSTER_TYPE::SINGLE_BREAKER);
        ASSERT_EQ(board->booster, BOOSTER_TYPE::SINGLE_BREAKER);
        Tap(2, 2);
        // The booster is handed back right after the tap, while the board may still be clearing
        // and filling.
        EXPECT_EQ(board->booster, BOOSTER_TYPE::NONE);
        EXPECT_EQ(Data().GetItemAmount(RewardType::SingleBreaker), left);
        EXPECT_EQ(single.HolderShown(), left > 0);
        EXPECT_EQ(single.add->gameObject()->activeSelf(), left == 0);
        if (left > 0) {
            EXPECT_EQ(single.amount->text, std::to_string(left));
        }
        EXPECT_FALSE(mask->activeSelf());
        // The next round's click would be ignored on a busy board, so the board has to come to
        // rest first.
        ASSERT_TRUE(Settle());
    }
    EXPECT_EQ(board->moveLeft, moves);
    // Spending with none owned only disarms.
    bar->ActiveBooster(BOOSTER_TYPE::SINGLE_BREAKER);
    bar->BoosterComplete();
    EXPECT_EQ(board->booster, BOOSTER_TYPE::NONE);
    EXPECT_EQ(Data().GetItemAmount(RewardType::SingleBreaker), 0);
}

TEST_F(BoosterBarTest, EachBoosterActsOnTheBoardAndCostsOneOfItsOwnAndNoMove) {
    // Tapped where each booster has work to do; the oven exchanges two far pieces.
    struct Case {
        // The oven needs two taps, one for each piece it exchanges; the others act on the first.
        BOOSTER_TYPE kind;
        RewardType item;
        std::vector<std::pair<int, int>> taps;
    };
    const Case cases[] = {
        {BOOSTER_TYPE::SINGLE_BREAKER, RewardType::SingleBreaker, {{2, 2}}},
        {BOOSTER_TYPE::ROW_BREAKER, RewardType::RowBreaker, {{2, 2}}},
        {BOOSTER_TYPE::COLUMN_BREAKER, RewardType::ColumnBreaker, {{2, 2}}},
        {BOOSTER_TYPE::RAINBOW_BREAKER, RewardType::RainbowBreaker, {{2, 2}}},
        {BOOSTER_TYPE::OVEN_BREAKER, RewardType::OvenBreaker, {{0, 0}, {4, 4}}},
    };
    const RewardType items[] = {RewardType::SingleBreaker, RewardType::RowBreaker, RewardType::ColumnBreaker,
                                RewardType::RainbowBreaker, RewardType::OvenBreaker};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // All five amounts start at 3, so spending the wrong booster shows up as well as spending
        // too many.
        for (RewardType item : items) Data().SetAmount(item, 3);
        Build(16);
        int moves = board->moveLeft;
        // Identities are noted instead of colours, because a refilled cell can get a cookie of the
        // same colour and would look unchanged.
        std::vector<engine::ObjectId> before;
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j) before.push_back(board->GetNode(i, j)->item->GetInstanceID());
        Click(c.kind);
        ASSERT_EQ(board->booster, c.kind);
        for (auto [i, j] : c.taps) Tap(i, j);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(board->booster, BOOSTER_TYPE::NONE) << "handed back once it acted";
        int changed = 0;
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j) {
                Item* now = board->GetNode(i, j)->item.Get();
                // A cell counts as changed when it is empty or holds another object. Cells were
                // noted row by row, so cell (4, 4) is entry 4 * 5 + 4 = 24.
                changed += !now || !(now->GetInstanceID() == before[static_cast<size_t>(i * 5 + j)]);
            }
        // Two is the least to expect: the oven's exchange of (0, 0) and (4, 4) puts another piece
        // in each of those cells.
        EXPECT_GE(changed, 2) << "the booster changed the board";
        for (RewardType item : items)
            EXPECT_EQ(Data().GetItemAmount(item), item == c.item ? 2 : 3)
                << "item " << static_cast<int>(item) << ": only the booster used is spent, one of it";
        EXPECT_EQ(Of(c.kind).amount->text, "2");
        EXPECT_EQ(board->moveLeft, moves) << "a booster spends no move";
        engine::DestroyImmediate(bar->gameObject());
        engine::DestroyImmediate(board->gameObject());
    }
}

// Follows a purchase from the click on an empty button to the armed booster. The popup learns what
// to sell from NowBoosterType. The second package costs 650 here, so 1000 coins become 350 and the
// amount goes from 0 to 5.
TEST_F(BoosterBarTest, NoneOwnedOpensThePurchasePopupWhoseBoughtBoosterIsArmedAtOnce) {
    Data().SetAmount(RewardType::RowBreaker, 0);
    Data().SetAmount(RewardType::PlayCoin, 1000);
    Tuning().rowBreakerCost2 = 650;
    Tuning().package2Amount = 5;
    Build(13);
    Click(BOOSTER_TYPE::ROW_BREAKER);
    // This state is what keeps the board from taking taps while the popup is open; the purchase
    // has to set it back to waiting.
    EXPECT_EQ(board->state, GAME_STATE::OPENING_POPUP);
    EXPECT_EQ(Data().NowBoosterType, BOOSTER_TYPE::ROW_BREAKER);
    GameObject* shown = bar->BoosterPopup->InsPopup();
    ASSERT_NE(shown, nullptr);
    h.Step();
    // The board takes no input meanwhile.
    Tap(2, 2);
    EXPECT_EQ(board->booster, BOOSTER_TYPE::NONE);

    shown->GetComponent<UIBoosterPopup>()->BuyButtonClick(2);
    EXPECT_EQ(Data().GetPlayerCoin(), 350);
    EXPECT_EQ(Data().GetItemAmount(RewardType::RowBreaker), 5);
    EXPECT_EQ(Of(BOOSTER_TYPE::ROW_BREAKER).amount->text, "5");
    EXPECT_TRUE(Of(BOOSTER_TYPE::ROW_BREAKER).HolderShown());
    EXPECT_FALSE(Of(BOOSTER_TYPE::ROW_BREAKER).add->gameObject()->activeSelf());
    // The player came to use the booster, so buying arms it without another click. The board
    // counts as idle all the same, ready for the tap that uses it.
    EXPECT_EQ(board->booster, BOOSTER_TYPE::ROW_BREAKER);
    EXPECT_EQ(board->state, GAME_STATE::WAITING_USER_SWAP);
    EXPECT_TRUE(board->IsIdle());
}

// Leaving without buying has to restore the waiting state too, or the board would stay deaf to
// input. Nothing is armed, since nothing was bought.
TEST_F(BoosterBarTest, ClosingThePurchasePopupGivesTheBoardBack) {
    Data().SetAmount(RewardType::OvenBreaker, 0);
    Build(16);
    Click(BOOSTER_TYPE::OVEN_BREAKER);
    ASSERT_EQ(board->state, GAME_STATE::OPENING_POPUP);
    GameObject* shown = bar->BoosterPopup->InsPopup();
    ASSERT_NE(shown, nullptr);
    shown->GetComponent<UIBoosterPopup>()->CloseButtonClick();
    EXPECT_EQ(board->state, GAME_STATE::WAITING_USER_SWAP);
    EXPECT_EQ(board->booster, BOOSTER_TYPE::NONE);
}

// The oven is halfway through here: its first piece is marked and remembered, the second not yet
// chosen. Disarming must drop both the mark on the cell and the remembered piece, and the amount
// stays at 1 because no exchange took place.
TEST_F(BoosterBarTest, DisarmingTheOvenAfterOneTapRemovesItsMark) {
    Data().SetAmount(RewardType::OvenBreaker, 1);
    Build(16);
    Click(BOOSTER_TYPE::OVEN_BREAKER);
    Tap(1, 1);
    ASSERT_TRUE(board->GetNode(1, 1)->ovenActive.IsValid());
    Click(BOOSTER_TYPE::OVEN_BREAKER);
    h.Step();
    EXPECT_FALSE(board->GetNode(1, 1)->ovenActive.IsValid());
    EXPECT_FALSE(board->ovenTouchItem.IsValid());
    EXPECT_EQ(Data().GetItemAmount(RewardType::OvenBreaker), 1);
}

TEST_F(BoosterBarTest, TheFirstTapOnTheBoosterOfItsTutorialLevelShowsTheSecondStep) {
    Data().SetAmount(RewardType::SingleBreaker, 3);
    // Created before Build, so the tutorial is already there when the level opens and can show its
    // first step.
    Help* help = GameObject::Create("Help")->AddComponent<Help>();
    Build(12);
    ASSERT_EQ(help->step, 1) << "the level opened on the tutorial's first step";
    EXPECT_EQ(help->transform()->parent(), bar->transform()) << "the tutorial stands among the buttons";
    EXPECT_EQ(help->transform()->GetSiblingIndex(), 0);
    Click(BOOSTER_TYPE::SINGLE_BREAKER);
    EXPECT_EQ(help->step, 2);
    ASSERT_TRUE(help->current.IsValid());
    EXPECT_EQ(help->current->name, "Level 12 Step 2");
    EXPECT_EQ(help->current->transform()->parent(), help->transform());
    // Later taps show nothing new.
    Click(BOOSTER_TYPE::SINGLE_BREAKER);
    Click(BOOSTER_TYPE::SINGLE_BREAKER);
    int steps = 0;
    for (engine::Transform* t : help->transform()->children())
        steps += t->gameObject()->name == "Level 12 Step 2";
    EXPECT_EQ(steps, 1);
}

// The begin boosters are chosen through flags in the tuning and used up while the level opens.
// Each board is one row of interest between two rows of rock candy, which leaves so few cookies
// that the landing place is certain. A booster that finds no cookie to land on is still spent.
TEST_F(BoosterBarTest, BeginBoostersArePlacedOnMovableCookiesAndSpent) {
    struct Case {
        const char* what;
        std::vector<std::string> items;
        bool rainbow, bomb, fiveMoves;
        // Cells are pairs of row and column, so {1, 0} is the left cell of the middle row.
        std::vector<std::pair<int, int>> rainbowAt, bombAt;  // where they may land; empty: nowhere
    };
    const char* K = "yellow_rock_candy";
    std::string rocks = std::string(K) + " " + K + " " + K;
    const Case cases[] = {
        {"one movable cookie: always it", {rocks, "M b M", rocks}, true, false, false, {{1, 1}}, {}},
        {"two: always the first", {rocks, "b M g", rocks}, true, false, false, {{1, 0}}, {}},
        {"no movable cookie: spent without effect", {rocks, "M M M", rocks}, true, true, false, {}, {}},
        {"a bomb of its cookie's colour", {rocks, "g M M", rocks}, false, true, false, {}, {{1, 0}}},
        {"five more moves", {rocks, "M M M", rocks}, false, false, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from two shows both outcomes: a chosen booster drops to 1 and one that wasn't
        // chosen stays at 2.
        Data().SetAmount(RewardType::BeginRainbow, 2);
        Data().SetAmount(RewardType::BeginBombBreaker, 2);
        Data().SetAmount(RewardType::BeginFiveMoves, 2);
        Tuning().beginRainbow = c.rainbow;
        Tuning().beginBombBreaker = c.bomb;
        Tuning().beginFiveMoves = c.fiveMoves;
        Tuning().plusMoves = 5;
        LevelLayout layout{.items = c.items, .moves = 20};
        Build(30, layout);
        EXPECT_EQ(Data().GetItemAmount(RewardType::BeginRainbow), c.rainbow ? 1 : 2);
        EXPECT_EQ(Data().GetItemAmount(RewardType::BeginBombBreaker), c.bomb ? 1 : 2);
        EXPECT_EQ(Data().GetItemAmount(RewardType::BeginFiveMoves), c.fiveMoves ? 1 : 2);
        // The level start has to clear these flags, or the next level would spend another booster
        // without the player choosing it.
        EXPECT_FALSE(Tuning().beginRainbow);
        EXPECT_FALSE(Tuning().beginBombBreaker);
        // The five extra moves come on top of the layout's 20, which makes 25.
        EXPECT_EQ(board->moveLeft, c.fiveMoves ? 25 : 20);
        for (int j = 0; j < 3; ++j) {
            Item* p = board->GetNode(1, j)->item.Get();
            bool rainbowHere = std::count(c.rainbowAt.begin(), c.rainbowAt.end(), std::pair{1, j}) > 0;
            bool bombHere = std::count(c.bombAt.begin(), c.bombAt.end(), std::pair{1, j}) > 0;
            // Compared in both directions: the special must be at its cell and must not be at any
            // other cell of the row.
            EXPECT_EQ(p->type == ITEM_TYPE::COOKIE_RAINBOW, rainbowHere) << "column " << j;
            EXPECT_EQ(Item::IsBombBreaker(p->type), bombHere) << "column " << j;
            if (bombHere) {
                EXPECT_EQ(p->type, ITEM_TYPE::COOKIE_2_BOMB_BREAKER) << "green";
            }
        }
        // Cleared by hand because the row that sets this flag is the last one, so no later round
        // would overwrite it.
        Tuning().beginFiveMoves = false;
        engine::DestroyImmediate(bar->gameObject());
        engine::DestroyImmediate(board->gameObject());
    }
}

TEST_F(BoosterBarTest, BoughtBeginSpecialsAreNeverRecolouredAway) {
    // Random cookies of two colours leave many runs to recolour at the start; the specials placed before
    // that must still be there afterwards, whatever cookie they landed on.
    for (int round = 0; round < 5; ++round) {
        Data().SetAmount(RewardType::BeginRainbow, 1);
        Data().SetAmount(RewardType::BeginBombBreaker, 1);
        Tuning().beginRainbow = true;
        Tuning().beginBombBreaker = true;
        // The cookie weights leave only the first two colours, which makes runs of three likely on
        // a board of 4 rows by 5 columns.
        LevelLayout layout{.items = {"? ? ? ? ?", "? ? ? ? ?", "? ? ? ? ?", "? ? ? ? ?"},
                       .cookies = "1,1,0,0,0,0"};
        Build(30, layout);
        int rainbows = 0, bombs = 0;
        for (Item* p : board->GetListItems()) {
            rainbows += p->type == ITEM_TYPE::COOKIE_RAINBOW;
            bombs += Item::IsBombBreaker(p->type);
        }
        // Exactly one of each: fewer would mean that recolouring wiped a special, or that both
        // were placed on the same cookie and one was lost.
        EXPECT_EQ(rainbows, 1) << "round " << round;
        EXPECT_EQ(bombs, 1) << "round " << round;
        engine::DestroyImmediate(board->gameObject());
    }
}

}  // namespace
}  // namespace screens
