// The opening and closing of a level: the target popup, stars and the saved result, the win, bonus time,
// the VIP's five moves, the five-moves piece, praise popups, and a level won in the blockers' turn. Popups,
// the skip button, the daily task, VIP status, sounds and toasts are recording fakes.

#include <functional>

#include "board/services/BoardServices.h"
#include "board/services/ICommonTip.h"
#include "board/services/IHelp.h"
#include "board/services/IPopup.h"
#include "board/services/ISkipSettlementBtn.h"
#include "engine/ui/Image.h"
#include "game-data/progress/GameData.h"
#include "game-data/services/GameServices.h"
#include "tests/board/BoardFixture.h"

using namespace boardtest;

namespace {
// A row of this kind closes the top of a board. The tests count on nothing new falling in through
// it, which keeps the pieces below to those of the layout.
constexpr const char* K = "yellow_rock_candy";

// Builds one layout row with a name and a space for each column, so Ceiling(2) names the kind
// twice. The columns have to match the width of the rows below; the space at the end stays.
std::string Ceiling(int columns) {
    std::string out;
    for (int j = 0; j < columns; ++j) out += std::string(K) + " ";
    return out;
}

// Counts how often it was closed and ignores being opened, since openings are recorded by the
// opener.
class FakePopup : public IPopup {
public:
    int closed = 0;
    void Open(bool) override {}
    void Close() override { closed += 1; }
};

/// Records its openings; with `make`, each opening builds an instance (a FakePopup at its root).
class FakeOpener : public IPopupOpener {
public:
    // One entry for each opening, in order, with isAddBg first, so a test can check both how often
    // the popup opened and with which flags.
    std::vector<std::pair<bool, bool>> opened;
    std::vector<double> openedAt;
    // Holds the instance of the latest opening only. When a popup opens again, closings of the
    // earlier instance are no longer seen by Closed().
    engine::Ref<engine::GameObject> ins;
    std::function<engine::GameObject*()> make;
    void OpenPopup(bool isAddBg, bool addWinBg) override {
        opened.emplace_back(isAddBg, addWinBg);
        openedAt.push_back(engine::Time::timeAsDouble());
        // Without make the opening is still recorded, but no new instance is put in place.
        if (make) ins = make();
    }
    engine::GameObject* InsPopup() const override { return ins.Get(); }
    // Gives 0 when there is no instance or it has no FakePopup at its root, so a test may ask
    // before anything has opened.
    int Closed() const {
        auto* popup = ins ? ins->GetComponent<FakePopup>() : nullptr;
        return popup ? popup->closed : 0;
    }
};

// The smallest instance Closed() can read. A make function that needs more, like the one in the
// opening test, starts from this root and adds children.
engine::GameObject* PlainInstance() {
    engine::GameObject* root = engine::GameObject::Create("Popup");
    root->AddComponent<FakePopup>();
    return root;
}

// Ignores amounts. It is there for its inherited slots target1 to target4, which the opening test
// fills with icons.
class FakeTargets : public IUITarget {
public:
    void UpdateTargetAmount(int) override {}
};

class FakeSkip : public engine::Behaviour, public ISkipSettlementBtn {
public:
    // Keeps the order as well as the values: {true, false} means the button was switched on once
    // and then off once.
    std::vector<bool> states;
    void SetButtonState(bool active) override { states.push_back(active); }
};

class FakeHelp : public engine::Behaviour, public IHelp {
public:
    // One switch for both questions: the tutorial is on and its object active, or neither.
    bool on = false;
    int shown = 0;
    int step() const override { return 0; }
    bool help() const override { return on; }
    bool IsObjectActive() const override { return on; }
    void Show() override { shown += 1; }
    void Hide() override {}
    void HideOnSwapBack() override {}
};

// Gives the same answer for any task type, and adding progress does not make the task complete. A
// test sets complete itself.
struct FakeDaily : IDailyTask {
    bool complete = false;
    std::vector<std::pair<TaskType, int>> added;
    bool IsComplete(TaskType) const override { return complete; }
    void AddProgress(TaskType t, int v) override { added.emplace_back(t, v); }
};
struct FakeVip : IVIPManager {
    bool vip = false;
    bool isVip() const override { return vip; }
};
struct FakeAudio : IAudioManager {
    std::vector<std::string> played;
    void PopupWinAudio() override { played.push_back("win"); }
    void PopupLoseAudio() override { played.push_back("lose"); }
    void PopupTargetAudio() override { played.push_back("target"); }
    void BounsTimeAudio() override { played.push_back("bonus"); }
    void amazingAudio() override { played.push_back("amazing"); }
    void exellentAudio() override { played.push_back("exellent"); }
    void greatAudio() override { played.push_back("great"); }
    // Counts one clip by the name pushed above. Names have to match letter for letter, so the
    // praise clip is asked for as exellent.
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(played.begin(), played.end(), what));
    }
};
struct FakeTip : ICommonTip {
    std::vector<std::string> shown;
    void Show(const std::string& text) override { shown.push_back(text); }
};

// The fakes are members, so they outlast the boards a test builds in turn, and their records carry
// over from one board to the next. Tests that loop clear the records they compare, such as
// audio.played.
struct LevelEnd : BoardFixture {
    FakeDaily daily;
    FakeVip vip;
    FakeAudio audio;
    FakeTip tip;
    // Initialised before the constructor's body runs, so it holds the value from before the hint
    // check is turned off.
    bool savedShowHint = Tuning().showHint;
    // Null until BuildLevel runs, and replaced by each further call, so they refer to the board
    // built last.
    FakeOpener *targetPopup = nullptr, *completedPopup = nullptr, *winPopup = nullptr, *losePopup = nullptr,
               *plus5MovesPopup = nullptr, *amazingPopup = nullptr, *excellentPopup = nullptr,
               *greatPopup = nullptr;
    FakeSkip* skip = nullptr;

    LevelEnd() {
        // The hint check stays out: these boards hold no move on purpose.
        Tuning().showHint = false;
        GameServices::Register<IDailyTask>(&daily);
        GameServices::Register<IVIPManager>(&vip);
        GameServices::Register<IAudioManager>(&audio);
        BoardServices::SetCommonTip(&tip);
    }
    ~LevelEnd() override {
        // Done in the destructor so that a test left early by an ASSERT also puts the tuning back.
        // Several tests turn checkSwap off and rely on this.
        Tuning().showHint = savedShowHint;
        Tuning().checkSwap = true;
        // The services were given the addresses of members, so they have to be withdrawn before
        // those members are gone.
        GameServices::Unregister<IDailyTask>(&daily);
        GameServices::Unregister<IVIPManager>(&vip);
        GameServices::Unregister<IAudioManager>(&audio);
        BoardServices::SetCommonTip(nullptr);
    }

    /// The board as in the Play scene: its popups and the skip button, all fakes (set in the board's first
    /// frame, before its opening shows anything).
    void BuildLevel(const LevelLayout& layout, int level = 1, bool play = true) {
        Build(layout, level, false);
        engine::GameObject* holder = engine::GameObject::Create("Popups");
        // Adds one opener to the shared holder, puts it into the board's own field, which comes in
        // by reference, and returns it so that the test can read its records.
        auto opener = [&](engine::Ref<IPopupOpener>& field) {
            auto* o = holder->AddComponent<FakeOpener>();
            o->make = PlainInstance;
            field = o;
            return o;
        };
        targetPopup = opener(board->targetPopup);
        completedPopup = opener(board->completedPopup);
        winPopup = opener(board->winPopup);
        losePopup = opener(board->losePopup);
        plus5MovesPopup = opener(board->plus5MovesPopup);
        amazingPopup = opener(board->amazingPopup);
        excellentPopup = opener(board->excellentPopup);
        greatPopup = opener(board->greatPopup);
        skip = holder->AddComponent<FakeSkip>();
        BoardServices::SetSkipSettlementBtn(skip);
        // With play false the board is left at its opening for the caller to step through.
        // Otherwise it runs until idle, at most 10 seconds. A failed ASSERT here leaves only this
        // function; the calling test goes on.
        if (play) {
            ASSERT_TRUE(h.RunUntil([&] { return board->IsIdle(); }, 10));
        }
    }
    // Starts bonus time directly, so a test needs no targets met and no winning move first.
    void StartBonusTime() { board->StartCoroutine(board->PreWinAutoPlay(), "PreWinAutoPlay"); }
    // Waits for the win popup to be opened, not for a state, since the board is also in
    // OPENING_POPUP at other times. Gives false when the limit in seconds runs out.
    bool Won(double limit = 30) {
        return h.RunUntil([&] { return !winPopup->opened.empty(); }, limit);
    }
};
}  // namespace

// ---- the opening ----

TEST_F(LevelEnd, TheOpeningShowsTheTargetsFliesThemToThePanelAndHandsOverTheBoard) {
    struct Case {
        bool tutorial, fiveMoves;
    };
    for (const Case& c : std::vector<Case>{{false, false}, {true, true}}) {
        SCOPED_TRACE(::testing::Message() << "tutorial " << c.tutorial << ", five moves " << c.fiveMoves);
        Tuning().beginFiveMoves = c.fiveMoves;
        audio.played.clear();
        LevelLayout layout{.items = {"b g o", "g o b"}};
        // The second number is the amount asked for, which is why target1Left has to be 5 at the
        // end.
        layout.targets[0] = "2,5,1";
        layout.targets[1] = "3,4";
        // The opening itself is under test, so BuildLevel must not run past it.
        BuildLevel(layout, 1, false);
        auto* help = board->gameObject()->AddComponent<FakeHelp>();
        help->on = c.tutorial;
        BoardServices::SetHelp(help);
        // The popup's second child holds its copy of the target panel: two slots in use.
        std::vector<engine::Ref<engine::Image>> icons;
        targetPopup->make = [&] {
            engine::GameObject* root = PlainInstance();
            // Only takes the first child's place, so that the panel becomes the second child.
            engine::GameObject::Create("Frame", root->transform());
            engine::GameObject* panel = engine::GameObject::Create("Targets", root->transform());
            auto* targets = panel->AddComponent<FakeTargets>();
            // Pointers to the four slots let the loop fill each one through its index.
            engine::Ref<engine::Image>* slots[] = {&targets->target1, &targets->target2, &targets->target3,
                                                   &targets->target4};
            for (int n = 0; n < 4; ++n) {
                engine::GameObject* icon = engine::GameObject::Create("Icon", panel->transform());
                *slots[n] = icon->AddComponent<engine::Image>();
                // Two icons are active, as many as the layout has targets, so two copies are
                // expected to fly.
                icon->SetActive(n < 2);
                icons.emplace_back(slots[n]->Get());
            }
            return root;
        };
        double start = engine::Time::timeAsDouble();
        EXPECT_EQ(board->state, GAME_STATE::OPENING_POPUP);
        // The popup is due half a second in: still unopened at 0.45 s, opened once by 0.55 s.
        h.RunFor(0.45);
        EXPECT_TRUE(targetPopup->opened.empty());
        h.RunFor(0.1);
        ASSERT_EQ(targetPopup->opened.size(), 1u);
        EXPECT_EQ(targetPopup->opened[0], std::make_pair(true, true));
        EXPECT_EQ(audio.Count("target"), 1);
        h.RunFor(1.0);  // 1.55 s
        EXPECT_EQ(targetPopup->Closed(), 1);
        int flying = 0;
        // The comparison adds 1 for each root object with that name and 0 for the others.
        for (engine::GameObject* root : engine::World::Current().Roots())
            flying += root->name == "Flying Cookie";
        EXPECT_EQ(flying, 2) << "one copy for each target in use";
        EXPECT_FALSE(icons[0]->gameObject()->activeSelf()) << "the icon leaves the popup with its copy";
        EXPECT_EQ(board->state, GAME_STATE::OPENING_POPUP);
        EXPECT_TRUE(h.RunUntil([&] { return board->state == GAME_STATE::WAITING_USER_SWAP; }, 1));
        // The popup has closed by 1.55 s, but swaps are let in only at about 2 s from the start,
        // within 0.05 s.
        EXPECT_NEAR(engine::Time::timeAsDouble() - start, 2.0, 0.05);
        EXPECT_EQ(help->shown, c.tutorial ? 1 : 0);
        EXPECT_EQ(plus5MovesPopup->opened.size(), c.fiveMoves ? 1u : 0u);
        EXPECT_FALSE(Tuning().beginFiveMoves) << "the choice is used once";
        // The five-moves popup opens with the handover and has to be closed about a second later.
        // Without the choice it has no instance, and Closed() gives 0.
        h.RunFor(1.05);
        EXPECT_EQ(plus5MovesPopup->Closed(), c.fiveMoves ? 1 : 0);
        h.RunFor(1.0);
        EXPECT_TRUE(panel->arrivals.empty()) << "the opening flights count nothing";
        // A flight that counted as a collected piece would have brought this below 5.
        EXPECT_EQ(board->target1Left, 5);
        // The help object sits on the board's own game object, so the service lets go of it before
        // the next line destroys both.
        BoardServices::ResetHelp(help);
        engine::DestroyImmediate(board->gameObject());
    }
}

// ---- stars and the saved result ----

TEST_F(LevelEnd, StarsAreEarnedAtTheirThresholds) {
    LevelLayout layout{.items = {"b g o"}};
    layout.stars[0] = 100;
    layout.stars[1] = 200;
    layout.stars[2] = 300;
    BuildLevel(layout);
    struct Case {
        int score, star;
    };
    // The rows stand on both sides of each threshold. Reaching it is enough: 99 gives no star, 100
    // gives one, and a score far above the third stays at three.
    for (const Case& c :
         std::vector<Case>{{0, 0}, {99, 0}, {100, 1}, {199, 1}, {200, 2}, {299, 2}, {300, 3}, {5000, 3}}) {
        board->score = c.score;
        board->SetStars();
        EXPECT_EQ(board->star, c.star) << c.score;
    }
}

TEST_F(LevelEnd, OnlyAFirstWinOfTheOpenedLevelOpensTheNext) {
    struct Case {
        const char* what;
        int opened, played, maxLevel, openedAfter;
    };
    for (const Case& c : std::vector<Case>{
             {"the opened level", 4, 4, 100, 5},
             {"an older level", 4, 2, 100, 4},
             {"the last level", 100, 100, 100, 100},
         }) {
        SCOPED_TRACE(c.what);
        // Progress and the highest level are set before the board is built, so each row starts
        // from its own saved state and not from what the row before left.
        GameData::Ins()->SaveOpendedLevel(c.opened);
        Tuning().maxLevel = c.maxLevel;
        LevelLayout layout{.items = {"b g o"}};
        BuildLevel(layout, c.played);
        board->score = 250;
        board->SaveLevelInfo();
        EXPECT_EQ(GameData::Ins()->GetOpendedLevel(), c.openedAfter);
        // The layout sets no thresholds, so a score of 250 earns its two stars from the defaults.
        EXPECT_EQ(GameData::Ins()->GetLevelStar(c.played), 2);
        EXPECT_EQ(GameData::Ins()->GetLevelScore(c.played), 250);
        // After the first save of level 4 the opened level is 5, so level 4 now counts as an older
        // one and the same call must change nothing.
        board->SaveLevelInfo();
        EXPECT_EQ(GameData::Ins()->GetOpendedLevel(), c.openedAfter) << "a second save opens nothing more";
        engine::DestroyImmediate(board->gameObject());
    }
    // Put back by hand, because the destructor does not restore maxLevel.
    Tuning().maxLevel = 100;
}

// ---- the win ----

TEST_F(LevelEnd, TheWinStopsTheBoardOpensItsPopupSavesAndCountsTheDailyTask) {
    struct Case {
        GAME_STATE state;
        bool taskComplete;
    };
    for (const Case& c :
         std::vector<Case>{{GAME_STATE::PRE_WIN_AUTO_PLAYING, false}, {GAME_STATE::DESTROYING_ITEMS, true}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // Clears the record and the complete flag of the previous row, so it has to come before
        // the flag is set.
        daily = {};
        daily.complete = c.taskComplete;
        audio.played.clear();
        GameData::Ins()->SaveOpendedLevel(3);
        BuildLevel({.items = {"b g o", "g o b"}}, 3);
        board->score = 150;
        // Forced after the board has settled, so that the win arrives in the middle of bonus time
        // in one row and of a destruction in the other.
        board->state = c.state;
        board->tempStar = engine::GameObject::Create("StarGold");
        // A second reference to the same star. It shows whether the object itself is gone, even if
        // the board drops its own.
        engine::Ref<engine::GameObject> star = board->tempStar;
        int ticks = 0;
        // The counter comes in as a parameter and not as a capture. The lambda is a temporary that
        // is gone after this statement, and captures would go with it, while a coroutine keeps its
        // parameters in its own frame.
        board->StartCoroutine([](int& n) -> engine::Coroutine {
            for (;;) {
                n += 1;
                co_await engine::NextFrame();
            }
        }(ticks));
        h.Step();
        board->ShowWinPopup();
        // Read right after the call, so the counting task has to be stopped by ShowWinPopup
        // itself. One more tick in the next half second fails the test.
        int ticksAtWin = ticks;
        h.RunFor(0.5);
        EXPECT_EQ(ticks, ticksAtWin) << "every task of the board stopped";
        EXPECT_FALSE(star.IsValid());
        EXPECT_EQ(skip->states, std::vector<bool>{false});
        ASSERT_EQ(winPopup->opened.size(), 1u);
        EXPECT_EQ(winPopup->opened[0], std::make_pair(false, true));
        EXPECT_EQ(GameData::Ins()->GetLevelStar(3), 1);
        EXPECT_EQ(GameData::Ins()->GetOpendedLevel(), 4);
        // A task that is already complete gets no further progress, while an open one gets exactly
        // one step of 1.
        EXPECT_EQ(daily.added.size(), c.taskComplete ? 0u : 1u);
        if (!c.taskComplete) {
            EXPECT_EQ(daily.added[0], std::make_pair(TaskType::PassLelve, 1));
        }
        EXPECT_EQ(audio.Count("win"), 1);
        EXPECT_NE(board->state, GAME_STATE::WAITING_USER_SWAP) << "a won board takes no more swaps";
        engine::DestroyImmediate(board->gameObject());
    }
}

TEST_F(LevelEnd, TheLastMoveThatMeetsTheTargetsWinsOnceWithOneSound) {
    Tuning().checkSwap = false;
    LevelLayout layout{.items = {Ceiling(3), "b b g", "g o b"}, .moves = 1};
    // Asks for three pieces of colour 1, the blues, which is what the one move clears.
    layout.targets[0] = "2,3,1";
    BuildLevel(layout);
    Drag(1, 2, 1, 0);  // the blue from below completes the row of blues
    ASSERT_TRUE(Won(10));
    // Runs on after the win, so that a second popup, sound or daily task step would be caught.
    h.RunFor(1);
    EXPECT_EQ(winPopup->opened.size(), 1u);
    EXPECT_EQ(audio.Count("win"), 1);
    EXPECT_EQ(daily.added.size(), 1u);
    EXPECT_EQ(completedPopup->opened.size(), 0u) << "no moves left: no bonus time";
    EXPECT_EQ(board->state, GAME_STATE::OPENING_POPUP);
}

TEST_F(LevelEnd, AScoreTargetIsWonByReachingTheScore) {
    LevelLayout layout{.items = {Ceiling(3), "b b g", "g o b"}};
    // The score of three pieces, so the single row of blues reaches the target with nothing to
    // spare.
    layout.targets[0] = "1," + std::to_string(3 * Tuning().scoreItem);
    BuildLevel(layout);
    Drag(1, 2, 1, 0);  // three blues: exactly the score
    // Moves are left here, so the completed popup of bonus time comes before the win popup. In the
    // test above, with no move left, it does not open.
    ASSERT_TRUE(h.RunUntil([&] { return !completedPopup->opened.empty(); }, 10)) << "bonus time began";
    EXPECT_EQ(board->target1Left, 0);
    ASSERT_TRUE(Won());
}

// ---- bonus time ----

TEST_F(LevelEnd, BonusTimeTurnsTheMovesLeftIntoSpecialsThenWins) {
    // The smaller of moves and cookies decides how many turn: 2 moves with 4 cookies give 2, and 5
    // moves with 2 cookies also give 2. The chocolates are not cookies and keep the cookies apart.
    struct Case {
        const char* what;
        std::vector<std::string> items;
        int moves, converted;
    };
    for (const Case& c : std::vector<Case>{
             {"fewer moves than cookies",
              {Ceiling(4), "b chocolate_1 g chocolate_1", "chocolate_1 o chocolate_1 p"},
              2,
              2},
             {"more moves than cookies",
              {Ceiling(4), "b chocolate_1 g chocolate_1", "chocolate_1 chocolate_1 chocolate_1 chocolate_1"},
              5,
              2},
         }) {
        SCOPED_TRACE(c.what);
        audio.played.clear();
        BuildLevel({.items = c.items});
        // Set after the board has settled, so that the number of moves is exactly the row's when
        // bonus time begins.
        board->moveLeft = c.moves;
        double start = engine::Time::timeAsDouble();
        StartBonusTime();
        // The completed popup is due after half a second, like the target popup of the opening,
        // and is checked just before and just after.
        h.RunFor(0.45);
        EXPECT_EQ(board->state, GAME_STATE::OPENING_POPUP);
        EXPECT_TRUE(completedPopup->opened.empty());
        h.RunFor(0.1);
        ASSERT_EQ(completedPopup->opened.size(), 1u);
        EXPECT_EQ(audio.Count("bonus"), 1);
        EXPECT_TRUE(h.RunUntil([&] { return board->state == GAME_STATE::PRE_WIN_AUTO_PLAYING; }, 2));
        // The stars start about 2 s in, once the popup has closed. Only then is the skip button
        // switched on.
        EXPECT_NEAR(engine::Time::timeAsDouble() - start, 2.0, 0.05);
        EXPECT_EQ(completedPopup->Closed(), 1);
        EXPECT_EQ(skip->states, std::vector<bool>{true});
        // Waits for the moment when the specials have all been made and none has gone off yet.
        // Their kinds can be read only in that gap.
        ASSERT_TRUE(h.RunUntil(
            [&] { return static_cast<int>(board->GetAllSpecialItems().size()) == c.converted; }, 3));
        for (Item* special : board->GetAllSpecialItems())
            EXPECT_TRUE(special->IsColumnBreaker() || special->IsRowBreaker() || special->IsBombBreaker());
        // In the second row 5 - 2 = 3 moves remain, and they must not keep the win from coming.
        EXPECT_EQ(board->moveLeft, c.moves - c.converted) << "moves without a cookie stay";
        // The top panel is told once for each star, so its count follows the pieces turned and not
        // the moves there were.
        EXPECT_EQ(top->decreasedInBonus, c.converted);
        ASSERT_TRUE(Won());
        // On for bonus time and off again with the win, with no other change in between.
        EXPECT_EQ(skip->states, (std::vector<bool>{true, false}));
        EXPECT_EQ(board->state, GAME_STATE::OPENING_POPUP);
        EXPECT_TRUE(board->GetAllSpecialItems().empty()) << "every special went off";
        engine::DestroyImmediate(board->gameObject());
    }
}

TEST_F(LevelEnd, BonusTimeWithoutCookiesGoesStraightToTheWin) {
    // None of these pieces is a cookie, so no star can fly although three moves are left.
    BuildLevel({.items = {Ceiling(3), "chocolate_1 chocolate_1 chocolate_1"}});
    board->moveLeft = 3;
    double start = engine::Time::timeAsDouble();
    StartBonusTime();
    ASSERT_TRUE(Won(5));
    // 2 s of the completed popup, then the two half-second waits.
    EXPECT_NEAR(engine::Time::timeAsDouble() - start, 3.0, 0.1);
    EXPECT_EQ(board->moveLeft, 3);
}

TEST_F(LevelEnd, SkippingWhileAStarFliesRemovesItAndEndsBonusTime) {
    BuildLevel({.items = {Ceiling(3), "b g o", "g o b"}});
    // More moves than one, so further stars would follow the first if the skip did not end bonus
    // time.
    board->moveLeft = 4;
    StartBonusTime();
    // Stops at the first moment a star exists, so that the skip falls into its flight.
    ASSERT_TRUE(h.RunUntil([&] { return board->tempStar.IsValid(); }, 3));
    engine::Ref<engine::GameObject> star = board->tempStar;
    h.Step(3);
    ASSERT_TRUE(star.IsValid()) << "still on its way";
    // Taken before the skip; any star that set off later would raise the count.
    int decreased = top->decreasedInBonus;
    board->ShowWinPopup();
    // Long enough for a star that had not been stopped to show up in the count or as a second win
    // popup.
    h.RunFor(2);
    EXPECT_FALSE(star.IsValid());
    EXPECT_FALSE(board->tempStar.IsValid());
    EXPECT_EQ(top->decreasedInBonus, decreased) << "no further star flies";
    EXPECT_EQ(winPopup->opened.size(), 1u);
}

// ---- out of moves ----

TEST_F(LevelEnd, AVipGetsFiveFreeMovesOncePerLevel) {
    struct Case {
        bool vip;
        int gifts;
    };
    for (const Case& c : std::vector<Case>{{false, 0}, {true, 1}}) {
        SCOPED_TRACE(c.vip ? "VIP" : "not VIP");
        vip.vip = c.vip;
        tip.shown.clear();
        // With checkSwap off a swap that makes no run is kept and still costs a move, so the last
        // move can be used up without clearing anything.
        Tuning().checkSwap = false;
        BuildLevel({.items = {Ceiling(4), "b g b g", "g b g b", "b g b g"}, .moves = 1});
        // Swaps the first two pieces below the ceiling. Nothing lines up, so the turn ends with no
        // moves left and the lose test follows.
        Drag(1, 0, 0, 1);
        h.RunFor(3);
        EXPECT_EQ(tip.shown.size(), static_cast<size_t>(c.gifts));
        EXPECT_EQ(losePopup->opened.size(), c.vip ? 0u : 1u);
        EXPECT_EQ(board->moveLeft, c.vip ? 5 : 0);
        EXPECT_EQ(top->added, c.vip ? std::vector<int>{5} : std::vector<int>{});
        if (c.vip) {
            // The flag marks the gift as used up for this level, and the second half of the test
            // depends on it.
            EXPECT_TRUE(board->_vipFree5);
            EXPECT_EQ(board->state, GAME_STATE::WAITING_USER_SWAP);
            // Running out again in the same level: the lose popup.
            board->moveLeft = 1;
            // The same drag puts the two pieces back where they were. Again there is no run, and
            // this time no gift.
            Drag(1, 0, 0, 1);
            h.RunFor(3);
            EXPECT_EQ(losePopup->opened.size(), 1u);
            // The one entry from before is still the only one, so no second five was added.
            EXPECT_EQ(top->added.size(), 1u);
            EXPECT_EQ(tip.shown.size(), 1u);
        } else {
            EXPECT_EQ(board->state, GAME_STATE::OPENING_POPUP);
            EXPECT_EQ(audio.Count("lose"), 1);
        }
        engine::DestroyImmediate(board->gameObject());
    }
    vip.vip = false;
}

TEST_F(LevelEnd, TheFiveMovesPieceHitByTheLastMoveGivesItsMovesBeforeTheLoseTest) {
    Tuning().checkSwap = false;
    // Only one move, and the five-moves piece stands at the end of the row where the blues will
    // line up, next to the last of them.
    BuildLevel({.items = {Ceiling(4), "b b g add_5moves", "g o b o"}, .moves = 1});
    Drag(1, 2, 1, 0);  // a row of blues next to the five-moves piece
    h.RunFor(4);
    EXPECT_TRUE(losePopup->opened.empty()) << "the moves landed first";
    // The last move brings the count to 0 and the piece adds 5. Had the lose test run first, the
    // lose popup would have opened at 0.
    EXPECT_EQ(board->moveLeft, 5);
    EXPECT_EQ(board->state, GAME_STATE::WAITING_USER_SWAP);
    // Each flight holds the turn open through this count, so it must be back at 0 once the moves
    // have landed.
    EXPECT_EQ(board->flyingItems, 0);
}

TEST_F(LevelEnd, AStoppedFiveMovesFlightLetsGoOfTheBoard) {
    BuildLevel({.items = {"b g o"}});
    int moves = board->moveLeft;
    board->AddMosesItemDestory(Cell(0, 0));
    // The flight is counted within the call, before any frame has passed, so a turn that ends at
    // once already waits for it.
    EXPECT_EQ(board->flyingItems, 1);
    // Stopped by name in mid-flight. The count has to drop even though the coroutine does not
    // reach its end.
    board->StopCoroutine("Add_5MovesItemDestory");
    EXPECT_EQ(board->flyingItems, 0) << "a turn would otherwise wait for it for ever";
    h.RunFor(1.5);
    // A flight that was cut off gives no moves.
    EXPECT_EQ(board->moveLeft, moves);
}

// ---- praise ----

TEST_F(LevelEnd, PraiseShowsOneOfThreePopupsWithItsOwnClip) {
    BuildLevel({.items = {"b g o"}});
    struct Pair {
        FakeOpener* opener;
        const char* clip;
    };
    // Ties each popup to its clip, so that the check below fails if a popup opens with another
    // one's sound.
    const Pair pairs[] = {{amazingPopup, "amazing"}, {excellentPopup, "exellent"}, {greatPopup, "great"}};
    // How many openings of each popup have been accounted for. The one whose record is longer than
    // this has just opened.
    int seen[3] = {0, 0, 0};
    // Which popup opens is up to the board, so the call is repeated and the spread over the three
    // is checked at the end.
    for (int k = 0; k < 15; ++k) {
        audio.played.clear();
        board->ShowInspiringPopup();
        EXPECT_TRUE(board->showingInspiringPopup);
        int opened = -1;
        for (int p = 0; p < 3; ++p)
            if (pairs[p].opener->opened.size() > static_cast<size_t>(seen[p])) opened = p;
        // Has to stop the test here, since -1 would be used as an index in the next line.
        ASSERT_GE(opened, 0);
        seen[opened] += 1;
        EXPECT_EQ(audio.played, std::vector<std::string>{pairs[opened].clip});
        EXPECT_EQ(pairs[opened].opener->opened.back(), std::make_pair(true, true));
        h.RunFor(1.05);
        EXPECT_EQ(pairs[opened].opener->Closed(), 1);
        // The popup has closed after about a second, but the flag stays up for roughly another
        // one.
        EXPECT_TRUE(board->showingInspiringPopup);
        h.RunFor(1.0);
        EXPECT_FALSE(board->showingInspiringPopup);
    }
    EXPECT_EQ(seen[0] + seen[1] + seen[2], 15);
    EXPECT_TRUE(seen[0] > 0 && seen[1] > 0 && seen[2] > 0) << "each of the three turns up";
}

TEST_F(LevelEnd, ASecondPraiseOpensAFrameLaterAndTheFirstToFinishClearsTheFlag) {
    BuildLevel({.items = {"b g o"}});
    auto total = [&] {
        return amazingPopup->opened.size() + excellentPopup->opened.size() + greatPopup->opened.size();
    };
    board->ShowInspiringPopup();
    board->ShowInspiringPopup();
    // The first praise opens within its call, while the second needs one more step although both
    // were asked for in the same frame.
    EXPECT_EQ(total(), 1u);
    h.Step();
    EXPECT_EQ(total(), 2u);
    h.RunFor(1.98);
    // Both praises share one flag. The first is done about 2 s after its call and lowers it,
    // without waiting for the second, which began a frame later.
    EXPECT_FALSE(board->showingInspiringPopup);
}

TEST_F(LevelEnd, ALongCascadeEndsInPraise) {
    struct Case {
        int passes;
        size_t praised;
    };
    // One pass below the tuned number brings no praise, and the number itself brings one.
    for (const Case& c :
         std::vector<Case>{{Tuning().encouragingPopup - 1, 0}, {Tuning().encouragingPopup, 1}}) {
        SCOPED_TRACE(c.passes);
        BuildLevel({.items = {"b g o", "g o b"}});
        // Stands in for a long cascade: the count of passes is written by hand, and FindMatches on
        // a board without runs then takes the turn to its end, where the praise is decided.
        board->dropTime = c.passes;
        board->FindMatches();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(amazingPopup->opened.size() + excellentPopup->opened.size() + greatPopup->opened.size(),
                  c.praised);
        engine::DestroyImmediate(board->gameObject());
    }
}

// ---- a level won in the blockers' turn ----

TEST_F(LevelEnd, TargetsMetInTheBlockersTurnEndTheLevelWithoutAnotherMove) {
    // The blue gingerbread climbs past the red above it: the red falls into a row of reds, and the
    // gingerbread joins the blues of the row above. Both targets are met in the blockers' cascade.
    Tuning().checkSwap = false;
    LevelLayout layout{.items = {Ceiling(5), "g b r b g", "r r blue_gingerbread o p", "o p o p o", "p o p o p"},
                   .moves = 20};
    // The second numbers are the amounts, 1 and 3: the one gingerbread and the three reds of the
    // cascade meet them exactly.
    layout.targets[0] = "11,1";
    layout.targets[1] = "2,3,5";
    GameData::Ins()->SaveOpendedLevel(6);
    BuildLevel(layout, 6);
    Drag(3, 0, 0, 1);  // no run: the turn is only the blockers'
    ASSERT_TRUE(h.RunUntil([&] { return !completedPopup->opened.empty(); }, 10)) << "bonus time began";
    EXPECT_TRUE(board->IsLevelCompleted());
    // Only the drag was paid for, 20 - 1 = 19.
    EXPECT_EQ(board->moveLeft, 19) << "no further move was needed";
    ASSERT_TRUE(Won());
    EXPECT_GE(GameData::Ins()->GetLevelStar(6), 0);
    EXPECT_EQ(GameData::Ins()->GetOpendedLevel(), 7);
}

TEST_F(LevelEnd, ARainbowSetOffInBonusTimeFirstClearsAColourOfTheLevelsDraw) {
    // Green is the only colour the level draws; the ceiling lets nothing in, and two blues and two oranges
    // can make no run.
    LevelLayout layout{.items = {Ceiling(4), "R g b o", "g o g b"}, .cookies = "0,1,0,0,0,0", .weights = "0,1,0,0,0,0"};
    BuildLevel(layout);
    // References and not plain pointers, because the pieces are asked whether they still exist
    // after the board may have destroyed them.
    std::vector<engine::Ref<Item>> greens, others;
    for (int i = 1; i < 3; ++i)
        for (int j = 0; j < 4; ++j) {
            // Starts from row 1, as row 0 is the ceiling.
            Item* p = Piece(i, j);
            // The IsCookie test leaves the rainbow out of both lists. Colour 2 is green; the blues
            // and oranges go to the others.
            if (p->IsCookie()) (p->color == 2 ? greens : others).emplace_back(p);
        }
    ASSERT_EQ(greens.size(), 3u);
    board->moveLeft = 0;  // no stars: the rainbow is the only special
    StartBonusTime();
    // By the time the win popup opens, the rainbow and whatever fell after it are done, so the
    // checks below see the final board.
    ASSERT_TRUE(Won());
    for (auto& g : greens) EXPECT_FALSE(g.IsValid()) << "every green went";
    for (auto& o : others) EXPECT_TRUE(o.IsValid()) << "no other colour did";
    EXPECT_EQ(board->GetAllSpecialItems().size(), 0u);
}
