// Hints: which move the search finds (rainbow, then a breaker pair, then colour patterns), fences and
// movability respected, the hint shaking after the idle delay and again while the player stays idle, one
// check at a time, and the reshuffle of a board without moves (at most five recolourings, then the final
// lose). Boards stand on marshmallows, which move but never match, so the only moves are the ones drawn.

#include <algorithm>
#include <set>

#include "board/services/BoardServices.h"
#include "board/services/ICommonTip.h"
#include "engine/tween/NamedTweens.h"
#include "game-data/data/ItemKind.h"
#include "tests/board/BoardFixture.h"

using namespace boardtest;

namespace {

using Cells = std::set<std::pair<int, int>>;

/// Counts openings; shows nothing.
class CountingOpener : public IPopupOpener {
public:
    int opened = 0;
    void OpenPopup(bool, bool) override { ++opened; }
    engine::GameObject* InsPopup() const override { return nullptr; }
};

class RecordingTip : public ICommonTip {
public:
    std::vector<std::string> shown;
    void Show(const std::string& text) override { shown.push_back(text); }
};

/// Records every piece seen in a cell after each frame's tasks and tweens (recolourings a frame apart).
class CellProbe : public engine::Behaviour {
public:
    engine::Ref<Node> cell;
    std::vector<engine::ObjectId> seen;
    void LateUpdate() override {
        Item* piece = cell ? cell->item.Get() : nullptr;
        if (piece && (seen.empty() || !(seen.back() == piece->GetInstanceID())))
            seen.push_back(piece->GetInstanceID());
    }
    int Recoloured() const { return static_cast<int>(seen.size()) - 1; }
};

struct Hints : BoardFixture {
    RecordingTip tips;
    Hints() {
        BoardServices::SetCommonTip(&tips);
        Tuning().hintDelay = 2;
        Tuning().showHint = true;
    }
    ~Hints() override { BoardServices::SetCommonTip(nullptr); }

    Cells HintCells() const {
        Cells out;
        for (auto& ref : board->hintItems)
            if (Item* p = ref.Get()) out.insert({p->node->i, p->node->j});
        return out;
    }
    int Shaking() const {
        int n = 0;
        for (Item* p : board->GetListItems())
            n += engine::NamedTweens::Count(p->gameObject(), "HintAnimation");
        return n;
    }
};

/// A board of marshmallows `rows` x `columns` with the given pieces put in.
LevelLayout OnMarshmallows(int rows, int columns, const std::vector<std::tuple<int, int, std::string>>& pieces,
                         const std::vector<std::tuple<int, int, std::string>>& cages = {},
                         const std::vector<std::tuple<int, int, std::string>>& fences = {}) {
    auto grid = [&](const std::vector<std::tuple<int, int, std::string>>& put, const std::string& fill) {
        std::vector<std::vector<std::string>> g(rows, std::vector<std::string>(columns, fill));
        for (const auto& [i, j, token] : put) g[i][j] = token;
        std::vector<std::string> out;
        for (auto& row : g) {
            std::string line;
            for (auto& t : row) line += (line.empty() ? "" : " ") + t;
            out.push_back(line);
        }
        return out;
    };
    LevelLayout layout;
    layout.items = grid(pieces, "M");
    if (!cages.empty()) layout.cages = grid(cages, ".");
    if (!fences.empty()) layout.fences = grid(fences, ".");
    return layout;
}

}  // namespace

TEST_F(Hints, TheSearchPrefersARainbowThenABreakerPairThenAColourMove) {
    using P = std::tuple<int, int, std::string>;
    const std::vector<P> colour = {{3, 0, "g"}, {3, 1, "g"}, {3, 3, "g"}};
    const std::vector<P> pair = {{1, 0, "blue_column_breaker"}, {1, 1, "red_row_breaker"}};
    const std::vector<P> rainbow = {{0, 3, "R"}, {0, 4, "b"}};
    auto with = [](std::vector<P> a, const std::vector<P>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        const char* what;
        LevelLayout layout;
        Cells hint;
    };
    const Case cases[] = {
        {"all three kinds: the rainbow alone",
         OnMarshmallows(4, 5, with(with(colour, pair), rainbow)),
         {{0, 3}}},
        {"a pair and a colour move: the pair", OnMarshmallows(4, 5, with(colour, pair)), {{1, 0}, {1, 1}}},
        {"a colour move only", OnMarshmallows(4, 5, colour), {{3, 0}, {3, 1}, {3, 3}}},
        {"a fenced pair is no move: the colour move",
         OnMarshmallows(4, 5, with(colour, pair), {}, {{1, 0, "fence_right"}}),
         {{3, 0}, {3, 1}, {3, 3}}},
        {"a rainbow among marshmallows only is no move (its swap would be given back)",
         OnMarshmallows(4, 5, with(colour, {{0, 2, "R"}})),
         {{3, 0}, {3, 1}, {3, 3}}},
        {"a rainbow next to a breaker is a move",
         OnMarshmallows(4, 5, with(colour, {{0, 2, "R"}, {0, 3, "blue_bomb_breaker"}})),
         {{0, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.layout);
        EXPECT_EQ(HintCells(), c.hint);
        EXPECT_EQ(board->state, GAME_STATE::WAITING_USER_SWAP) << "a board with a move is not reshuffled";
        engine::DestroyImmediate(board->gameObject());
    }
}

TEST_F(Hints, EveryColourPatternFindsItsMoveUnlessTheMoverCannotMove) {
    // Around the centre (2, 2) of a 5 x 5 board: the mover, then its two partners.
    struct Shape {
        int mi, mj, ai, aj, bi, bj;
    };
    const Shape shapes[] = {
        {3, 2, 2, 1, 2, 0}, {1, 2, 2, 1, 2, 0},
        {3, 2, 2, 3, 2, 4}, {1, 2, 2, 3, 2, 4},  // rows from above/below
        {2, 3, 1, 2, 0, 2}, {2, 3, 3, 2, 4, 2},
        {2, 1, 1, 2, 0, 2}, {2, 1, 3, 2, 4, 2},  // columns from the sides
        {2, 1, 2, 3, 2, 4}, {2, 3, 2, 1, 2, 0},
        {1, 2, 3, 2, 4, 2}, {3, 2, 1, 2, 0, 2},  // sliding into line
        {2, 1, 1, 2, 3, 2}, {1, 2, 2, 1, 2, 3},  // into the middle
    };
    for (const Shape& s : shapes) {
        for (int blocked = 0; blocked < 3; ++blocked) {
            SCOPED_TRACE(testing::Message() << "mover " << s.mi << "," << s.mj << " partners " << s.ai << ","
                                            << s.aj << " " << s.bi << "," << s.bj
                                            << (blocked == 1   ? " caged mover"
                                                : blocked == 2 ? " fenced mover"
                                                               : ""));
            std::vector<std::tuple<int, int, std::string>> cages, fences;
            if (blocked == 1) cages.push_back({s.mi, s.mj, "cage_1"});
            // The fence closes the mover's side toward the centre.
            const char* side = s.mi < 2   ? "fence_bottom"
                               : s.mi > 2 ? "fence_top"
                               : s.mj < 2 ? "fence_right"
                                          : "fence_left";
            if (blocked == 2) fences.push_back({s.mi, s.mj, side});
            Build(OnMarshmallows(5, 5, {{s.mi, s.mj, "p"}, {s.ai, s.aj, "p"}, {s.bi, s.bj, "p"}}, cages,
                                 fences),
                  1, false);
            bool found = board->GetHintByColor();
            EXPECT_EQ(found, blocked == 0);
            if (blocked == 0) {
                EXPECT_EQ(HintCells(), (Cells{{s.mi, s.mj}, {s.ai, s.aj}, {s.bi, s.bj}}));
            } else {
                EXPECT_TRUE(board->hintItems.empty());
            }
            engine::DestroyImmediate(board->gameObject());
        }
    }
}

TEST_F(Hints, TheMiddlePatternWithFourDropsTheSideOppositeTheMover) {
    // Four of a colour around the centre; the left one moves in unless it is caged, then the right one, ...
    struct Case {
        std::vector<std::pair<int, int>> caged;
        Cells hint;
    };
    const Case cases[] = {
        {{}, {{2, 1}, {1, 2}, {3, 2}}},
        {{{2, 1}}, {{2, 3}, {1, 2}, {3, 2}}},
        {{{2, 1}, {2, 3}}, {{2, 1}, {2, 3}, {1, 2}}},
        {{{2, 1}, {2, 3}, {1, 2}}, {{2, 1}, {2, 3}, {3, 2}}},
    };
    for (const Case& c : cases) {
        std::vector<std::tuple<int, int, std::string>> cages;
        for (auto [i, j] : c.caged) cages.push_back({i, j, "cage_1"});
        Build(OnMarshmallows(5, 5, {{2, 1, "p"}, {2, 3, "p"}, {1, 2, "p"}, {3, 2, "p"}}, cages), 1, false);
        ASSERT_TRUE(board->GetHintByColor());
        EXPECT_EQ(HintCells(), c.hint) << c.caged.size() << " caged";
        engine::DestroyImmediate(board->gameObject());
    }
}

TEST_F(Hints, TheHintShakesAfterTheDelayAndAgainWhileThePlayerIsIdle) {
    Build(OnMarshmallows(4, 5, {{3, 0, "g"}, {3, 1, "g"}, {3, 3, "g"}}));
    ASSERT_EQ(board->hintItems.size(), 3u);
    const double delay = Tuning().hintDelay;
    // Shaking starts on the tween's first update; sample each frame.
    std::vector<double> starts;
    double t = 0;
    bool was = false;
    for (; t < 3 * (delay + 1.5) + 0.5; t += 1.0 / 60) {
        h.Step();
        bool now = Shaking() > 0;
        if (now && !was) starts.push_back(t);
        was = now;
    }
    ASSERT_GE(starts.size(), 3u);
    EXPECT_NEAR(starts[0], delay, 0.1);
    EXPECT_NEAR(starts[1] - starts[0], delay + 1.5, 0.1);
    EXPECT_NEAR(starts[2] - starts[1], delay + 1.5, 0.1);
    EXPECT_LE(board->checkHintCall + board->showHintCall, 1) << "one check or one show at a time";
}

TEST_F(Hints, ASwapHidesTheHintAndItsShakeStops) {
    Build(OnMarshmallows(4, 5, {{3, 0, "g"}, {3, 1, "g"}, {3, 3, "g"}}));
    h.RunFor(Tuning().hintDelay + 0.2);
    ASSERT_GT(Shaking(), 0);
    Drag(3, 3, 0, -1);
    EXPECT_TRUE(board->hintItems.empty());
    EXPECT_EQ(Shaking(), 0);
}

TEST_F(Hints, SwitchedOffNoHintShowsAndABoardWithoutMovesIsNeverDetected) {
    Tuning().showHint = false;
    Build(OnMarshmallows(4, 5, {{0, 0, "g"}}), 1, false);
    EXPECT_TRUE(h.RunUntil([&] { return board->state == GAME_STATE::WAITING_USER_SWAP; }, 5));
    h.RunFor(10);
    EXPECT_EQ(Shaking(), 0);
    EXPECT_EQ(board->state, GAME_STATE::WAITING_USER_SWAP);
    EXPECT_FALSE(board->lockSwap);
}

TEST_F(Hints, ACheckWithoutMovesLeftBlocksLaterChecksUntilTheCounterIsCleared) {
    Build(OnMarshmallows(4, 5, {{3, 0, "g"}, {3, 1, "g"}, {3, 3, "g"}}));
    board->StopAllCoroutines();
    board->HideHint();
    board->checkHintCall = 0;
    board->showHintCall = 0;

    board->moveLeft = 0;
    board->Hint();
    EXPECT_EQ(board->checkHintCall, 1);
    board->moveLeft = 5;
    board->Hint();
    EXPECT_TRUE(board->hintItems.empty()) << "blocked while the counter stays raised";
    board->checkHintCall = 0;  // as the flows that give moves back do
    board->Hint();
    EXPECT_EQ(HintCells(), (Cells{{3, 0}, {3, 1}, {3, 3}}));
}

TEST_F(Hints, ABoardWithoutMovesIsRecolouredUntilAColourMoveExists) {
    // Four plain cookies of two colours in an L, with no move: some recolouring makes one. Only colour moves
    // count, so the board must end with one.
    auto layout = OnMarshmallows(4, 5, {{0, 0, "b"}, {0, 1, "g"}, {0, 2, "b"}, {1, 0, "g"}});
    layout.cookies = "1,1,0,0,0,0";  // blue and green only
    CountingOpener* popup = engine::GameObject::Create("NoMatches")->AddComponent<CountingOpener>();
    Build(layout, 1, false);
    board->noMatchesPopup = popup;
    ASSERT_TRUE(h.RunUntil([&] { return board->state == GAME_STATE::NO_MATCHES_REGENERATING; }, 5));
    EXPECT_TRUE(board->lockSwap);
    EXPECT_EQ(popup->opened, 1);
    ASSERT_TRUE(h.RunUntil([&] { return board->transform()->position().x < -1; }, 3))
        << "the board slides out";
    ASSERT_TRUE(Settle(10));
    EXPECT_NEAR(board->transform()->position().x, 0, 1e-4) << "and back";
    EXPECT_FALSE(board->lockSwap);
    // The cascade ran; the check its end starts finds a move once the turn has let go of the board.
    h.RunFor(0.2);
    EXPECT_FALSE(board->hintItems.empty());
    EXPECT_TRUE(tips.shown.empty());
}

TEST_F(Hints, FiveRecolouringsWithoutAMoveLoseTheLevel) {
    // One plain cookie can never make a run; the breaker pair's fence keeps the pair from being a move.
    auto layout = OnMarshmallows(4, 5, {{0, 0, "b"}, {2, 2, "red_column_breaker"}, {2, 3, "blue_row_breaker"}},
                               {}, {{2, 2, "fence_right"}});
    CountingOpener* finalLose = engine::GameObject::Create("FinalLose")->AddComponent<CountingOpener>();
    Build(layout, 1, false);
    board->finalLosePopup = finalLose;
    // Each recolouring replaces the cookie; the probe sees every piece that stood there.
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<CellProbe>();
    probe->cell = Cell(0, 0);
    ASSERT_TRUE(
        h.RunUntil([&] { return board->state == GAME_STATE::OPENING_POPUP && !tips.shown.empty(); }, 20));
    EXPECT_EQ(probe->Recoloured(), 5);
    EXPECT_EQ(tips.shown, (std::vector<std::string>{"No matching candy..."}));
    EXPECT_TRUE(board->lockSwap) << "the level is over";
    h.RunFor(0.7);
    EXPECT_EQ(finalLose->opened, 0);
    h.RunFor(0.2);
    EXPECT_EQ(finalLose->opened, 1);
    h.RunFor(5);
    EXPECT_EQ(probe->Recoloured(), 5) << "no sixth recolouring";
}

TEST_F(Hints, RecolouringKeepsSpecialsBlockersAndPlaces) {
    Build(OnMarshmallows(3, 4,
                         {{0, 0, "b"}, {0, 1, "g"}, {1, 0, "blue_bomb_breaker"}, {1, 1, "R"}, {2, 0, "r"}},
                         {{2, 0, "cage_1"}}),
          1, false);
    auto before = Kinds();
    board->NoMoveRegenerate();
    auto after = Kinds();
    for (size_t k = 0; k < before.size(); ++k) {
        bool plainMovable = k == 0 || k == 1;  // the caged cookie at (2, 0) cannot move: it keeps its colour
        if (plainMovable) {
            EXPECT_TRUE(ItemKind::IsPlainCookie(after[k])) << "cell " << k;
        } else {
            EXPECT_EQ(after[k], before[k]) << "cell " << k;
        }
    }
}
