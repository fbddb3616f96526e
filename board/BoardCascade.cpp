// The cascade: destroy every run, let pieces fall straight and diagonally, refill from the top, repeat while
// runs appear, then the end-of-turn dispatch. One stepwise task, "DestroyMatches", that polls the busy
// counters; tweens do the moving and report back through named completion calls.

#include "board/Board.h"

#include <algorithm>

#include "board/Item.h"
#include "board/Node.h"
#include "board/Tile.h"
#include "board/services/BoardServices.h"
#include "engine/core/Random.h"
#include "framework/localisation/LocalizedUtil.h"
#include "game-data/config/Configure.h"
#include "game-data/data/ItemKind.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/services/GameServices.h"

using engine::Vector3;

namespace {
// Vertical step between two cells, used to stack new pieces above their column.
constexpr float kCell = 0.96f;

float SwapTime() {
    const Configure* c = Configure::instance();
    return c ? c->swapTime : 0.2f;
}

// Entry k belongs to the k-th target's left count and colour. The list is empty without a loader,
// so callers check the loader before indexing it.
std::vector<TARGET_TYPE> TargetTypes() {
    const LevelLoader* l = LevelLoader::instance();
    if (!l) return {};
    return {l->target1Type, l->target2Type, l->target3Type, l->target4Type};
}
}  // namespace

// Returns without waiting for the cascade. Calls may overlap, and `matching` counts the cascades
// under way.
void Board::FindMatches() {
    StartCoroutine("DestroyMatches");
}

// Each run adds one to `matching` here and gives it back in EndOfTurn, on either of its two ways
// out. Another exit without that step would leave the count above zero and swapping locked.
engine::Coroutine Board::DestroyMatches() {
    matching += 1;
    for (;;) {
        // One pass: every run chooses its special, then its pieces go.
        auto groups = GetMatches(FIND_DIRECTION::NONE, 3);
        size_t groupCount = groups.size();
        for (auto& group : groups) {
            // groupCount covers the whole pass, not this run: with four runs on the board, a run
            // of three asks for a bomb or X shape, while with three runs it makes no special. Four
            // in a run give a column or row breaker, five or more a rainbow.
            if (group.size() == 3 && groupCount > 3) {
                SetBombBreakerOrXBreakerCombine(GetMatches(FIND_DIRECTION::ROW, 3));
            } else if (group.size() == 4) {
                SetColRowBreakerCombine(group);
            } else if (group.size() > 4) {
                SetRainbowCombine(group);
            }
            // The flag is gathered from the whole run before any piece is destroyed: if one of
            // three pieces needs grass, all three are destroyed with it set.
            bool grass = false;
            for (Item* piece : group) grass = grass || piece->needGenreateGrass();
            for (Item* piece : group) piece->Destroy(false, grass);
        }
        while (destroyingItems > 0) co_await engine::WaitForSeconds(0.1f);
        // Drop plans from which cells are empty, so it must not start before destroyingItems is
        // back at zero.
        co_await engine::WaitForEndOfFrame();
        Drop();
        while (droppingItems > 0) co_await engine::WaitForSeconds(0.1f);
        co_await engine::WaitForEndOfFrame();
        // CollectCollectible is called only when no run is left, because || stops at the first
        // true side. Either result means another round, and dropTime counts these extra rounds for
        // the inspiring popup.
        if (!GetMatches(FIND_DIRECTION::NONE, 3).empty() || CollectCollectible()) {
            dropTime += 1;
            continue;
        }
        break;
    }
    while (flyingItems > 0) co_await engine::WaitForSeconds(0.1f);
    // Flying items are waited for once, after the last round, so that EndOfTurn judges the level
    // after they have arrived.
    co_await engine::WaitForEndOfFrame();
    co_await EndOfTurn();
}

engine::Coroutine Board::EndOfTurn() {
    // A nested cascade leaves the dispatch to the outer one.
    if (matching > 1) {
        // Example: the cascade awaited after MoveGingerbread raises `matching` from 1 to 2, comes
        // here, lowers it to 1 and returns; the outer run then goes on with the next blocker.
        // lockSwap is left alone for that outer run.
        matching -= 1;
        co_return;
    }
    bool completed = IsLevelCompleted();
    // In any other state the dispatch is skipped, but the count and the lock below are still
    // settled. Excluding PRE_WIN_AUTO_PLAYING keeps a finished level from starting its ending
    // again during the auto play.
    if (state == GAME_STATE::WAITING_USER_SWAP || (completed && state != GAME_STATE::PRE_WIN_AUTO_PLAYING)) {
        if (moveLeft > 0 && !completed) {
            // The blockers' turn. Its cascades may meet the last targets: then the rest of it is skipped and
            // the level ends at once, not after another move.
            if (MoveGingerbread()) {
                // The first wait covers the slide, which also lasts SwapTime; the second is a
                // short pause before runs are searched.
                co_await engine::WaitForSeconds(SwapTime());
                co_await engine::WaitForSeconds(0.2f);
                co_await DestroyMatches();
            }
            // The level test must stand first: GenerateGingerbread draws random numbers and
            // changes the board as it answers. `completed` is not used here because the cascade
            // above may have outdated it.
            if (!IsLevelCompleted() && GenerateGingerbread()) {
                co_await engine::WaitForSeconds(0.2f);
                co_await DestroyMatches();
            }
            if (!IsLevelCompleted() && DoPestEatAction()) {
                // Longer than the pests' 0.3 s move, so their completion calls have replaced the
                // eaten pieces before runs are searched.
                co_await engine::WaitForSeconds(0.4f);
                co_await DestroyMatches();
            }
            // The new pest replaces a piece in its own cell and leaves no gap to fill, so no
            // cascade follows.
            if (!IsLevelCompleted()) GeneratePest();
            // Pollution spreads only in a turn in which this flag was not set; it is cleared below
            // for the next turn.
            if (!IsLevelCompleted() && !isPollutionExploreThisTime) {
                GeneratePollution();
                co_await engine::WaitForSeconds(0.2f);
            }
            if (!IsLevelCompleted() && !magicBoxList.empty()) {
                GenearteSomeSameColorCookie();
                // Outlasts the 0.4 s flight of the box cookies, which turn into board pieces only
                // on arrival.
                co_await engine::WaitForSeconds(0.5f);
                co_await DestroyMatches();
            }
            isPollutionExploreThisTime = false;
            if (IsLevelCompleted())
                StartCoroutine(PreWinAutoPlay(), "PreWinAutoPlay");
            else if (BoardServices::Help().help())
                BoardServices::Help().Show();
            else
                StartCoroutine(CheckHint(), "CheckHint");
        } else if (moveLeft > 0 && completed) {
            StartCoroutine(PreWinAutoPlay(), "PreWinAutoPlay");
        } else if (completed) {
            // ShowWinPopup saves the result and plays the win sound itself, once.
            ShowWinPopup();
            state = GAME_STATE::OPENING_POPUP;
        } else if (!GameServices::VIP().isVip() || _vipFree5) {
            state = GAME_STATE::OPENING_POPUP;
            if (IPopupOpener* lose = losePopup.Get()) lose->OpenPopup(true, true);
            GameServices::Audio().PopupLoseAudio();
        } else {
            // Out of moves with targets left, for a VIP player whose _vipFree5 is still false. The
            // state is not changed here, unlike on the losing road.
            BoardServices::CommonTip().Show(Tessel::Localization::LocalizedUtil::t("Vip_Play_Tip"));
            StartCoroutine(vipFree5(), "vipFree5");
        }
    }
    // The nested cascades have already given back their own counts, so this takes off only the one
    // added by this run.
    matching -= 1;
    // The state is tested again because the dispatch above may just have opened the win or lose
    // popup.
    const Configure* config = Configure::instance();
    if (config && dropTime >= config->encouragingPopup && state == GAME_STATE::WAITING_USER_SWAP &&
        !showingInspiringPopup)
        ShowInspiringPopup();
    // Another cascade may have started during the waits above; then the lock stays until the last
    // one gets here.
    if (matching == 0) lockSwap = false;
}

// ---- falling
// -----------------------------------------------------------------------------------------------

void Board::Drop() {
    // The order matters: pieces on the board take the low cells first, new ones fill what is left,
    // and Move then serves cells that a straight fall cannot reach. These steps settle which cell
    // owns which piece; DropItems comes last, when the destinations are final.
    SetDropTargets();
    GenerateNewItems(true, Vector3::zero());
    Move();
    DropItems();
}

namespace {
/// Moves `piece` into the empty cell `target`: the cell's piece, the piece's cell and its parent.
void MoveInto(Item* piece, Node* target) {
    // Read before piece->node is overwritten, or the old cell could not be emptied. The target
    // must be empty, since its piece is replaced without a check; both callers test this first.
    Node* from = piece->node.Get();
    target->item = piece;
    piece->node = target;
    piece->transform()->SetParent(target->transform(), true);
    if (from && from->item.Get() == piece) from->item.Reset();
}
}  // namespace

// Columns are walked from the bottom row up, so a lower piece makes room before the one above it
// is looked at. Example with four open rows and pieces in rows 0 and 1: the piece in row 1 goes to
// row 3, then the one in row 0 goes to row 2.
void Board::SetDropTargets() {
    const LevelLoader* loader = LevelLoader::instance();
    if (!loader) return;
    for (int j = 0; j < loader->column; ++j) {
        for (int i = loader->row - 1; i >= 0; --i) {
            Node* cell = GetNode(i, j);
            Item* piece = cell ? cell->item.Get() : nullptr;
            Node* below = cell ? cell->BottomNeighbor() : nullptr;
            if (!piece || !piece->Movable() || !below || !below->CanGoThrough()) continue;
            Node* target = below;
            if (!target->item) {
                // Further down, past pieces that already fell, to the lowest empty cell that holds pieces.
                for (Node* look = GetNode(i + 2, j); look; look = look->BottomNeighbor()) {
                    // A cell that cannot be passed ends the search, as does an immovable piece. A
                    // cell that can be passed but holds no pieces is crossed without becoming the
                    // target.
                    if (!look->CanGoThrough()) break;
                    Item* there = look->item.Get();
                    if (there && !there->Movable()) break;
                    if (!there && look->CanStoreItem()) target = look;
                }
            }
            // The target may still be the cell directly below, either occupied or unable to hold a
            // piece; then nothing moves.
            if (!target->item && target->CanStoreItem()) MoveInto(piece, target);
        }
    }
}

void Board::GenerateNewItems(bool IsDrop, Vector3 pos) {
    LevelLoader* loader = LevelLoader::instance();
    if (!loader) return;
    // Limits marshmallows to one per call, not per fall: Move calls this function again for each
    // piece it shifts.
    bool marshmallowMade = false;
    for (int j = 0; j < loader->column; ++j) {
        // `a` becomes the lowest row filled in this column and `p` counts the pass-through tiles
        // at its top. Together they give one common offset for all new pieces of the column.
        int a = -1;
        int p = 0;
        for (int i = 0; i < loader->row; ++i) {
            Node* cell = GetNode(i, j);
            if (!cell || !cell->tile || cell->tile->type != TILE_TYPE::PASS_THROUGH) break;
            p += 1;
        }
        for (int i = loader->row - 1; i >= 0; --i) {
            Node* cell = GetNode(i, j);
            if (!cell || cell->item || !cell->CanGenerateNewItem()) continue;
            auto collectibles = CheckGenerateCollectible();
            bool collectibleAllowed = cell->i == 0 && collectibles && !collectibles->empty();
            // An empty marker list allows collectibles in every column; otherwise the column must
            // be listed. In both cases only row 0 can receive one.
            if (collectibleAllowed && !loader->collectibleGenerateMarkers.empty()) {
                bool listed = false;
                for (int column : loader->collectibleGenerateMarkers) listed = listed || column == j;
                collectibleAllowed = listed;
            }
            if (a < 0) a = i;
            // A zero `pos` means that no start was given. With rows 0 to 2 empty and no
            // pass-through tile, a = 2 and p = 0, so each piece starts 3 cells (2.88) above its
            // goal, stacked just over the column. With a given `pos`, every new piece starts one
            // cell above that point.
            Vector3 start = pos != Vector3::zero() ? pos + Vector3(0, kCell, 0)
                                                   : NodeLocalPosition(i, j) +
                                                         Vector3(0, kCell * static_cast<float>(a - p + 1), 0);
            ITEM_TYPE kind = ITEM_TYPE::COOKIE_RAMDOM;
            if (collectibleAllowed && engine::Random::Logic().Range(0, 2) == 1) {
                auto fresh = CheckGenerateCollectible();
                if (fresh && !fresh->empty())
                    kind = (*fresh)[engine::Random::Logic().Range(0, static_cast<int>(fresh->size()))];
            } else if (CheckGenerateMarshmallow() && engine::Random::Logic().Range(0, 2) == 1 &&
                       !marshmallowMade) {
                kind = ITEM_TYPE::MARSHMALLOW;
                marshmallowMade = true;
            }
            cell->GenerateItem(kind);
            if (Item* made = cell->item.Get(); made && IsDrop) made->transform()->SetLocalPosition(start);
        }
    }
}

// Holds one entry per collectible still missing, so a uniform draw favours the colour that lacks
// more. With 3 left and 1 on the board a colour gets two entries; with 1 left and none on the
// board it gets one. The result is null when no target asks for collectibles or the board limit is
// reached, and may be an empty list when enough are already out.
std::optional<std::vector<ITEM_TYPE>> Board::CheckGenerateCollectible() {
    const LevelLoader* loader = LevelLoader::instance();
    if (!loader) return std::nullopt;
    auto types = TargetTypes();
    bool any = false;
    for (TARGET_TYPE t : types) any = any || t == TARGET_TYPE::COLLECTIBLE;
    if (!any || CollectibleOnBoard(0) >= loader->collectibleMaxOnBoard) return std::nullopt;
    std::vector<ITEM_TYPE> kinds;
    const int left[] = {target1Left, target2Left, target3Left, target4Left};
    const int colors[] = {loader->target1Color, loader->target2Color, loader->target3Color,
                          loader->target4Color};
    for (int k = 0; k < 4; ++k) {
        if (types[k] != TARGET_TYPE::COLLECTIBLE) continue;
        // May be negative when more lie on the board than are needed; the loop then adds nothing.
        int missing = left[k] - CollectibleOnBoard(colors[k]);
        for (int n = 0; n < missing; ++n) kinds.push_back(ColorToCollectible(colors[k]));
    }
    kinds.erase(std::remove(kinds.begin(), kinds.end(), ITEM_TYPE::NONE), kinds.end());
    return kinds;
}

bool Board::CheckGenerateMarshmallow() {
    const LevelLoader* loader = LevelLoader::instance();
    if (!loader) return false;
    auto types = TargetTypes();
    const int left[] = {target1Left, target2Left, target3Left, target4Left};
    bool any = false;
    int needed = 0;
    for (int k = 0; k < 4; ++k) {
        if (types[k] != TARGET_TYPE::MARSHMALLOW) continue;
        any = true;
        needed += left[k];
    }
    // With 5 still needed and an allowance of 2, new ones are permitted while fewer than 7 are on
    // the board. `any` is required because the allowance alone would otherwise permit them in a
    // level without that target.
    return any && MarshmallowOnBoard() < needed + loader->marshmallowMoreThanTarget;
}

// Fills cells that are still empty after the straight fall, from the bottom row up, with a piece
// from the cell that GetSourceNode names.
void Board::Move() {
    const LevelLoader* loader = LevelLoader::instance();
    if (!loader) return;
    for (int i = loader->row - 1; i >= 0; --i) {
        for (int j = 0; j < loader->column; ++j) {
            Node* cell = GetNode(i, j);
            if (!cell || cell->item || !cell->CanStoreItem()) continue;
            Node* source = cell->GetSourceNode();
            Item* piece = source ? source->item.Get() : nullptr;
            if (!piece) continue;
            // Taken before the piece moves, because it may itself be the topmost piece of its
            // column.
            Vector3 start = ColumnFirstItemPosition(0, source->j);
            auto path = cell->GetMovePath();
            // The fall starts where the source cell stands.
            path.push_back(source->BoardPosition());
            MoveInto(piece, cell);
            if (path.size() > 1) {
                // The source was appended last, so reversing puts it first and the path runs in
                // the direction of the fall. A path holding nothing but the source is not stored.
                std::reverse(path.begin(), path.end());
                piece->dropPath = path;
            }
            // The source cell is now empty. Its column is settled and refilled at once, so the
            // next cell looked at finds pieces to draw from.
            SetDropTargets();
            GenerateNewItems(true, start);
        }
    }
}

// Asks every piece on the board to drop, moved or not, starting at the bottom of each column.
// DestroyMatches then waits for droppingItems to reach zero.
void Board::DropItems() {
    const LevelLoader* loader = LevelLoader::instance();
    if (!loader) return;
    for (int j = 0; j < loader->column; ++j)
        for (int i = loader->row - 1; i >= 0; --i)
            if (Node* cell = GetNode(i, j))
                if (Item* piece = cell->item.Get()) piece->Drop();
}

// ---- queries
// -----------------------------------------------------------------------------------------------

Vector3 Board::ColumnFirstItemPosition(int i, int j) {
    const LevelLoader* loader = LevelLoader::instance();
    for (int row = i; loader && row < loader->row; ++row)
        if (Node* cell = GetNode(row, j))
            if (Item* piece = cell->item.Get()) return piece->transform()->localPosition();
    // No piece from row i down. GenerateNewItems reads this zero as "no start given" and stacks
    // the new pieces above their own column.
    return Vector3::zero();
}

// Colour 0 counts collectibles of every colour.
int Board::CollectibleOnBoard(int color) {
    int count = 0;
    for (Item* piece : GetListItems())
        if (piece && piece->IsCollectible() && (color == 0 || piece->color == color)) count += 1;
    return count;
}

int Board::MarshmallowOnBoard() {
    int count = 0;
    for (Item* piece : GetListItems())
        if (piece && piece->IsMarshmallow()) count += 1;
    return count;
}

// Looks up past cells without a tile and decides at the first real one. If that cell has no
// movable piece, the piece of the cell passed just before is returned, which for a direct
// neighbour is the node's own. MoveGingerbread then gets the gingerbread itself back and leaves it
// in place. Running off the top gives null, which MoveGingerbread takes as the sign to leave the
// board.
Item* Board::GetUpperItem(Node* node) {
    if (!node) return nullptr;
    Node* came = node;
    for (Node* up = node->TopNeighbor(); up; came = up, up = up->TopNeighbor()) {
        const Tile* tile = up->tile.Get();
        if (!tile || tile->NoTile()) continue;
        Item* piece = up->item.Get();
        if (piece && piece->Movable()) return piece;
        return came->item.Get();
    }
    return nullptr;
}
