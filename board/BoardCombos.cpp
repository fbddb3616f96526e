// The board's tasks of the rainbow combos: a colour's pieces destroyed one by one, the pieces a rainbow
// changed destroyed one by one with the board settling between them, and the whole board cleared by two
// rainbows.

#include "board/Board.h"
#include "board/Item.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/paths/PrefabPath.h"

void Board::DestroySameColorList(bool orignalHasGrass) {
    StartCoroutine(StartDestroySameColorList(orignalHasGrass), "StartDestroySameColorList");
}

engine::Coroutine Board::StartDestroySameColorList(bool orignalHasGrass) {
    GAME_STATE found = state;
    state = GAME_STATE::DESTROYING_ITEMS;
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
    state = found;
    FindMatches();
}

void Board::DestroyChangingList(bool orignalHasGrass) {
    StartCoroutine(StartDestroyChangingList(orignalHasGrass), "StartDestroyChangingList");
}

engine::Coroutine Board::StartDestroyChangingList(bool orignalHasGrass) {
    GAME_STATE found = state;
    state = GAME_STATE::DESTROYING_ITEMS;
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
    state = found;
    FindMatches();
}

void Board::DoubleRainbowDestroy(bool orignalHasGrass) {
    StartCoroutine(DestroyWholeBoard(orignalHasGrass), "DestroyWholeBoard");
}

engine::Coroutine Board::DestroyWholeBoard(bool orignalHasGrass) {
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
    FindMatches();
}
