// The blockers' turn. First form: the lists are real; the blockers themselves do not act yet (gingerbread
// does not climb, pests neither eat nor hatch, pollution does not spread, opened magic boxes spray nothing),
// so every step reports that it changed nothing.

#include <algorithm>

#include "board/Board.h"
#include "board/Item.h"
#include "board/Node.h"
#include "game-data/level/LevelLoader.h"

bool Board::IsGingerbreadTarget() const {
    const LevelLoader* l = LevelLoader::instance();
    if (!l) return false;
    for (TARGET_TYPE t : {l->target1Type, l->target2Type, l->target3Type, l->target4Type})
        if (t == TARGET_TYPE::GINGERBREAD) return true;
    return false;
}

std::vector<Item*> Board::GingerbreadOnBoard() {
    std::vector<Item*> out;
    for (Item* piece : GetListItems())
        if (piece && piece->IsGingerbread()) out.push_back(piece);
    return out;
}

bool Board::MoveGingerbread() {
    return false;
}
bool Board::GenerateGingerbread() {
    return false;
}

std::vector<Item*> Board::GetPestOnBoard() {
    std::vector<Item*> out;
    for (Item* piece : GetListItems())
        if (piece && piece->type == ITEM_TYPE::Pest) out.push_back(piece);
    return out;
}

std::vector<Item*> Board::GetCanEatItemOnBoardOnBoard() {
    std::vector<Item*> out;
    for (Item* piece : GetListItems())
        if (piece && piece->IsCanEatByPest()) out.push_back(piece);
    return out;
}

bool Board::DoPestEatAction() {
    return false;
}
void Board::OnCompletePestMove(const engine::Params&) {}
bool Board::GeneratePest() {
    return false;
}

std::vector<Item*> Board::GetPollutionOnBoard() {
    std::vector<Item*> out;
    for (Item* piece : GetListItems())
        if (piece && piece->IsPollution()) out.push_back(piece);
    return out;
}

std::vector<Item*> Board::GetPollutionNeiBorItemOnBoard() {
    std::vector<Item*> out;
    for (Item* pollution : GetPollutionOnBoard())
        if (Node* n = pollution->node.Get())
            for (Item* piece : n->GetNeiBorCanToPollution())
                if (std::find(out.begin(), out.end(), piece) == out.end()) out.push_back(piece);
    return out;
}

void Board::GeneratePollution() {}

void Board::AddToMagicBoxList(Item* magicBox) {
    Node* n = magicBox ? magicBox->node.Get() : nullptr;
    if (!n) return;
    for (auto& queued : magicBoxList)
        if (queued.Get() == n) return;
    magicBoxList.emplace_back(n);
}

std::vector<Item*> Board::GetCanExchangeOnBoard() {
    return GetCanEatItemOnBoardOnBoard();
}

void Board::GenearteSomeSameColorCookie() {
    magicBoxList.clear();
}

void Board::OnCompleteCookieMove(const engine::Params&) {}
