// The board's tasks of the rainbow combos: a colour's pieces destroyed one by one, the pieces a rainbow
// changed destroyed one by one with the board settling between them, and the whole board cleared by two
// rainbows.
//
// These tasks overlap (a line that hits a rainbow starts a colour task inside another one), so they hold the
// board together: the first to start remembers the state it found, every one keeps DESTROYING_ITEMS, and
// only the last to end puts the state back. A task ending earlier would otherwise put back a state that
// hides the turn's end from its dispatch, and the last move could leave the board waiting with no moves.

#include "board/Board.h"
#include "board/Item.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/paths/PrefabPath.h"

namespace {
/// A combo task's share of the board's hold. A task stopped from outside (the win stops them all) only
/// gives its share back; the one that stopped it decides the state.
class DestroyingHold {
public:
    explicit DestroyingHold(Board* board) : board_(board) {
        if (board->destroyingTasks++ == 0) board->stateBeforeDestroying = board->state;
        board->state = GAME_STATE::DESTROYING_ITEMS;
    }
    DestroyingHold(const DestroyingHold&) = delete;
    DestroyingHold& operator=(const DestroyingHold&) = delete;
    ~DestroyingHold() {
        if (!released_)
            if (Board* b = board_.Get()) b->destroyingTasks -= 1;
    }
    /// The task's normal end; the last one puts the remembered state back.
    void Release() {
        Board* b = board_.Get();
        if (released_ || !b) return;
        released_ = true;
        if (--b->destroyingTasks == 0) b->state = b->stateBeforeDestroying;
    }

private:
    engine::Ref<Board> board_;
    bool released_ = false;
};
}  // namespace

void Board::DestroySameColorList(bool orignalHasGrass) {
    StartCoroutine(StartDestroySameColorList(orignalHasGrass), "StartDestroySameColorList");
}

engine::Coroutine Board::StartDestroySameColorList(bool orignalHasGrass) {
    DestroyingHold hold(this);
    co_await engine::WaitForSeconds(0.1f);
    // The length is read anew at each step: pieces added meanwhile are included, and a list emptied by
    // another task ends this one.
    for (size_t k = 0; k < sameColorList.size(); ++k) {
        Item* piece = sameColorList[k].Get();
        if (!piece || piece->destroying) continue;
        SpawnEffect(PrefabPath::RainbowExplosion(), piece->transform()->position());
        piece->Destroy(false, orignalHasGrass);
        co_await engine::WaitForSeconds(0.1f);
    }
    sameColorList.clear();
    hold.Release();
    FindMatches();
}

void Board::DestroyChangingList(bool orignalHasGrass) {
    StartCoroutine(StartDestroyChangingList(orignalHasGrass), "StartDestroyChangingList");
}

engine::Coroutine Board::StartDestroyChangingList(bool orignalHasGrass) {
    DestroyingHold hold(this);
    co_await engine::WaitForSeconds(0.5f);
    for (size_t k = 0; k < changingList.size(); ++k) {
        if (Item* piece = changingList[k].Get()) piece->Destroy(false, orignalHasGrass);
        while (destroyingItems > 0) co_await engine::WaitForSeconds(0.1f);
        co_await engine::WaitForEndOfFrame();
        Drop();
        while (droppingItems > 0) co_await engine::WaitForSeconds(0.1f);
        co_await engine::WaitForEndOfFrame();
    }
    changingList.clear();
    hold.Release();
    FindMatches();
}

void Board::DoubleRainbowDestroy(bool orignalHasGrass) {
    StartCoroutine(DestroyWholeBoard(orignalHasGrass), "DestroyWholeBoard");
}

engine::Coroutine Board::DestroyWholeBoard(bool orignalHasGrass) {
    // Held like the list tasks: the specials it sets off start colour tasks whose ends must not run the
    // turn's dispatch while columns are still being cleared.
    DestroyingHold hold(this);
    const LevelLoader* loader = LevelLoader::instance();
    int columns = loader ? loader->column : 0;
    for (int column = 0; column < columns; ++column) {
        for (Item* piece : ColumnItems(column)) {
            if (!piece || !piece->Destroyable()) continue;
            SpawnEffect(PrefabPath::RainbowExplosion(), piece->transform()->position());
            piece->Destroy(false, orignalHasGrass);
        }
        co_await engine::WaitForSeconds(0.2f);
    }
    hold.Release();
    FindMatches();
}
