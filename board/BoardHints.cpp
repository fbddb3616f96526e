// Hints, no-move detection and reshuffle. While the player is idle the check finds a move and the show
// shakes its pieces after Configure.hintDelay; the same search decides whether any move exists. Without one
// the board slides out, recolours its movable plain cookies until a colour move exists (five times at most,
// then the level is lost), slides back and runs the cascade.
//
// Sections: the two tasks, the three searches, hiding and recolouring.
//
// Every random draw here comes from the hint stream, never the logic stream: how long the player idles (how
// many hints run) changes nothing of the game. The recolouring itself is a game decision and draws from the
// level's colour draw (logic stream).

#include <algorithm>

#include "board/Board.h"
#include "board/Item.h"
#include "board/Node.h"
#include "board/services/BoardServices.h"
#include "engine/core/Random.h"
#include "engine/tween/NamedTweens.h"
#include "engine/world/Camera.h"
#include "game-data/config/Configure.h"
#include "game-data/data/ItemKind.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/services/GameServices.h"

namespace {
constexpr float kPoll = 0.1f;
constexpr int kMostRegenerations = 5;

struct Side {
    SWAP_DIRECTION dir;
    int di, dj;
};
// The order every search tests neighbours in.
constexpr Side kSides[] = {{SWAP_DIRECTION::LEFT, 0, -1},
                           {SWAP_DIRECTION::RIGHT, 0, 1},
                           {SWAP_DIRECTION::TOP, -1, 0},
                           {SWAP_DIRECTION::BOTTOM, 1, 0}};

SWAP_DIRECTION DirectionOf(int di, int dj) {
    if (di < 0) return SWAP_DIRECTION::TOP;
    if (di > 0) return SWAP_DIRECTION::BOTTOM;
    if (dj < 0) return SWAP_DIRECTION::LEFT;
    if (dj > 0) return SWAP_DIRECTION::RIGHT;
    return SWAP_DIRECTION::NONE;
}

Item* PieceAt(const Node* n) {
    return n ? n->item.Get() : nullptr;
}

/// What a rainbow cookie's swap accepts (anything else is given back): a plain cookie, a breaker or a
/// rainbow.
bool RainbowCombines(const Item* other) {
    return other->IsCookie() || other->IsBreaker() || other->type == ITEM_TYPE::COOKIE_RAINBOW;
}

float ScreenWidth() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->aspect() * camera->orthographicSize * 2 : 0;
}

bool HintsOn() {
    const Configure* c = Configure::instance();
    return c && c->showHint;
}
}  // namespace

// ---- the two tasks ---------------------------------------------------------------------------------------

void Board::Hint() {
    StartCoroutine(CheckHint(), "CheckHint");
}

engine::Coroutine Board::CheckHint() {
    // One check at a time.
    if (checkHintCall++ >= 1) {
        checkHintCall -= 1;
        co_return;
    }
    // Left raised: no later check runs until a flow that gives moves back clears the counter.
    if (!HintsOn() || moveLeft <= 0) co_return;
    HideHint();
    while (state != GAME_STATE::WAITING_USER_SWAP) co_await engine::WaitForSeconds(kPoll);
    while (lockSwap) co_await engine::WaitForSeconds(kPoll);

    if (GetHintByRainbowItem() || GetHintByBreaker() || GetHintByColor()) {
        StartCoroutine(ShowHint(), "ShowHint");
        checkHintCall -= 1;
        co_return;
    }

    // No move: reshuffle.
    if (PopupInstance(noMatchesPopup)) {
        checkHintCall -= 1;
        co_return;
    }
    state = GAME_STATE::NO_MATCHES_REGENERATING;
    lockSwap = true;
    GameServices::Audio().PopupNoMatchesAudio();
    if (IPopupOpener* opener = noMatchesPopup.Get()) opener->OpenPopup(true, true);
    co_await engine::WaitForSeconds(1.0f);
    ClosePopup(noMatchesPopup);
    co_await engine::WaitForSeconds(0.5f);
    engine::Vector3 home = transform()->position();
    engine::NamedTweens::MoveTo(
        gameObject(),
        {.position = {-ScreenWidth(), home.y, home.z}, .time = 0.5f, .ease = engine::Ease::OutBack});
    co_await engine::WaitForSeconds(0.5f);

    // Only colour moves count here. Every recoloured board is searched, the fifth too: a level is never
    // lost on a board that has a move.
    bool found = false;
    for (int regenerations = 1; regenerations <= kMostRegenerations; ++regenerations) {
        NoMoveRegenerate();
        if (GetHintByColor()) {
            found = true;
            break;
        }
        co_await engine::WaitForEndOfFrame();
    }
    if (!found) {
        // The level is over: lockSwap and the counter stay raised.
        BoardServices::CommonTip().Show("No matching candy...");
        state = GAME_STATE::OPENING_POPUP;
        StartCoroutine(showFinalLose(), "showFinalLose");
        co_return;
    }
    engine::NamedTweens::MoveTo(
        gameObject(), {.position = {0, home.y, home.z}, .time = 0.5f, .ease = engine::Ease::OutBack});
    co_await engine::WaitForSeconds(0.5f);
    // The colour hint found stays unshown in hintItems; the cascade's end starts a new check.
    state = GAME_STATE::WAITING_USER_SWAP;
    FindMatches();
    checkHintCall -= 1;
}

engine::Coroutine Board::ShowHint() {
    if (showHintCall++ >= 1) {
        showHintCall -= 1;
        co_return;
    }
    if (!HintsOn()) co_return;
    co_await engine::WaitForSeconds(Configure::instance()->hintDelay);
    while (state != GAME_STATE::WAITING_USER_SWAP) co_await engine::WaitForSeconds(kPoll);
    while (lockSwap) co_await engine::WaitForSeconds(kPoll);

    for (Item* piece : GetListItems()) {
        if (!piece) continue;
        bool hinted = std::any_of(hintItems.begin(), hintItems.end(),
                                  [piece](const engine::Ref<Item>& h) { return h.Get() == piece; });
        if (hinted) continue;
        engine::NamedTweens::Stop(piece->gameObject(), "HintAnimation");
        piece->transform()->SetLocalEulerAngles({0, 0, 0});
    }
    for (auto& ref : hintItems) {
        Item* piece = ref.Get();
        if (!piece) continue;
        engine::NamedTweens::ShakeRotation(piece->gameObject(),
                                           {.name = "HintAnimation",
                                            .amount = {0, 0, 50},
                                            .time = 1,
                                            .ease = engine::Ease::OutBack,
                                            .onComplete = "OnCompleteShowHint",
                                            .onCompleteTarget = gameObject(),
                                            .onCompleteParams = {{"item", engine::Value(piece)}}});
    }
    if (!hintItems.empty()) co_await engine::WaitForSeconds(1.5f);
    showHintCall -= 1;
    // Hides this hint, searches again and shows the next one after hintDelay.
    StartCoroutine(CheckHint(), "CheckHint");
}

void Board::OnCompleteShowHint(const engine::Params& args) {
    if (Item* piece = args.Has("item") ? args["item"].AsRef<Item>().Get() : nullptr)
        engine::NamedTweens::RotateTo(piece->gameObject(), {.rotation = {0, 0, 0}, .time = 0.2f});
}

// ---- the three searches ----------------------------------------------------------------------------------

Node* Board::RainbowHintPartner(Node* cell) {
    Item* rainbow = PieceAt(cell);
    if (!rainbow || rainbow->type != ITEM_TYPE::COOKIE_RAINBOW || !rainbow->Movable()) return nullptr;
    for (const Side& s : kSides) {
        Node* other = GetNode(cell->i + s.di, cell->j + s.dj);
        Item* piece = PieceAt(other);
        if (!piece || !piece->Movable() || FenceInTwoItems(s.dir, cell, other)) continue;
        // A swap that would only be given back is no move.
        if (RainbowCombines(piece)) return other;
    }
    return nullptr;
}

bool Board::GetHintByRainbowItem() {
    const LevelLoader* loader = LevelLoader::instance();
    if (!loader) return false;
    for (int r = 0; r < loader->row; ++r)
        for (int c = 0; c < loader->column; ++c) {
            Node* cell = GetNode(r, c);
            if (cell && RainbowHintPartner(cell)) {
                hintItems.assign(1, engine::Ref<Item>(PieceAt(cell)));
                return true;
            }
        }
    return false;
}

bool Board::GetHintByBreaker() {
    const LevelLoader* loader = LevelLoader::instance();
    if (!loader) return false;
    for (int r = 0; r < loader->row; ++r)
        for (int c = 0; c < loader->column; ++c) {
            Node* cell = GetNode(r, c);
            Item* breaker = PieceAt(cell);
            if (!breaker || !breaker->IsBreaker() || !breaker->Movable()) continue;
            for (const Side& s : kSides) {
                Node* other = GetNode(r + s.di, c + s.dj);
                Item* piece = PieceAt(other);
                if (!piece || !piece->IsBreaker() || !piece->Movable() || FenceInTwoItems(s.dir, cell, other))
                    continue;
                hintItems = {engine::Ref<Item>(piece), engine::Ref<Item>(breaker)};
                return true;
            }
        }
    return false;
}

void Board::CheckHintNode(Node* node, int color, bool needMove) {
    Item* piece = PieceAt(node);
    if (!piece || piece->color != color || (needMove && !piece->Movable()) || !piece->Matchable()) return;
    hintItems.emplace_back(piece);
}

std::vector<int>& Board::Shuffle(std::vector<int>& list) {
    for (int k = static_cast<int>(list.size()) - 1; k >= 1; --k) {
        int other = engine::Random::Hint().Range(0, k + 1);
        std::swap(list[k], list[other]);
    }
    return list;
}

bool Board::GetHintByColor() {
    const LevelLoader* loader = LevelLoader::instance();
    if (!loader) return false;
    // A copy: the level's list stays in its order, so nothing that draws from it depends on the hints.
    std::vector<int> colours = loader->usingColors;
    Shuffle(colours);

    struct Pattern {
        int mi, mj;          // the mover, relative to (r, c)
        int ai, aj, bi, bj;  // the two partners
    };
    static constexpr Pattern kPatterns[] = {
        {1, 0, 0, -1, 0, -2}, {-1, 0, 0, -1, 0, -2}, {1, 0, 0, 1, 0, 2},    {-1, 0, 0, 1, 0, 2},
        {0, 1, -1, 0, -2, 0}, {0, 1, 1, 0, 2, 0},    {0, -1, -1, 0, -2, 0}, {0, -1, 1, 0, 2, 0},
        {0, -1, 0, 1, 0, 2},  {0, 1, 0, -1, 0, -2},  {-1, 0, 1, 0, 2, 0},   {1, 0, -1, 0, -2, 0},
    };
    for (int k : colours)
        for (int c = 0; c < loader->column; ++c)
            for (int r = 0; r < loader->row; ++r) {
                Node* cell = GetNode(r, c);
                Item* here = PieceAt(cell);
                if (!here || !here->Movable()) continue;
                for (const Pattern& p : kPatterns) {
                    hintItems.clear();
                    Node* mover = GetNode(r + p.mi, c + p.mj);
                    CheckHintNode(mover, k, true);
                    CheckHintNode(GetNode(r + p.ai, c + p.aj), k, false);
                    CheckHintNode(GetNode(r + p.bi, c + p.bj), k, false);
                    if (hintItems.size() == 3 && !FenceInTwoItems(DirectionOf(p.mi, p.mj), cell, mover))
                        return true;
                }

                // The middle pattern: the mover comes in from the side between two of its colour.
                hintItems.clear();
                int h = 0, v = 0;
                Item* found[4] = {};
                for (int s = 0; s < 4; ++s) {
                    Node* other = GetNode(r + kSides[s].di, c + kSides[s].dj);
                    Item* piece = PieceAt(other);
                    if (!piece || FenceInTwoItems(kSides[s].dir, cell, other) || !piece->Matchable() ||
                        piece->color != k)
                        continue;
                    found[s] = piece;
                    hintItems.emplace_back(piece);
                    (s < 2 ? h : v) += 1;
                }
                Item *left = found[0], *right = found[1], *top = found[2], *bottom = found[3];
                if (hintItems.size() == 3) {
                    if ((h < v && hintItems[0]->Movable()) || (v < h && hintItems[2]->Movable())) return true;
                } else if (hintItems.size() == 4) {
                    auto use = [this](Item* a, Item* b, Item* d) {
                        hintItems = {engine::Ref<Item>(a), engine::Ref<Item>(b), engine::Ref<Item>(d)};
                        return true;
                    };
                    if (left->Movable()) return use(left, top, bottom);
                    if (right->Movable()) return use(right, top, bottom);
                    if (top->Movable()) return use(left, right, top);
                    if (bottom->Movable()) return use(left, right, bottom);
                }
                hintItems.clear();
            }
    return false;
}

// ---- hiding and recolouring ------------------------------------------------------------------------------

void Board::HideHint() {
    for (auto& ref : hintItems) {
        Item* piece = ref.Get();
        if (!piece) continue;
        engine::NamedTweens::Stop(piece->gameObject(), "HintAnimation");
        engine::NamedTweens::RotateTo(piece->gameObject(), {.rotation = {0, 0, 0}, .time = 0.2f});
    }
    hintItems.clear();
}

void Board::NoMoveRegenerate() {
    LevelLoader* loader = LevelLoader::instance();
    if (!loader) return;
    std::vector<engine::Ref<Item>> cookies;
    for (Item* piece : GetListItems())
        if (piece && piece->Movable() && piece->IsCookie()) cookies.emplace_back(piece);
    for (auto& ref : cookies) {
        Item* piece = ref.Get();
        Node* n = piece ? piece->node.Get() : nullptr;
        if (!n) continue;
        int colour = loader->RandomColor();
        if (!ItemKind::IsColour(colour)) continue;  // a level without plain cookies has nothing to draw
        piece->color = colour;
        n->ChangeNodeItemToTargetType(ItemKind::Cookie(colour), false);
    }
}
