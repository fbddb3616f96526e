// The cell and its neighbours, and making pieces in it.

#include "board/Node.h"

#include "board/Board.h"
#include "board/Item.h"
#include "board/Tile.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "game-data/data/ItemKind.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/paths/PrefabPath.h"

// Gives a cell its place on the board, its neighbours and its piece. Positions and neighbours are
// looked up through the board from `i` and `j`, so a cell without a board has no neighbours.
// GenerateItem resolves the random kinds and hands concrete ones to InstantiateItem, which creates
// the object and links piece and cell. ChangeNodeItemToTargetType clears the old piece before
// going down that same path.
bool Node::CanStoreItem() const {
    const Tile* t = tile.Get();
    return t && (t->type == TILE_TYPE::LIGHT_TILE || t->type == TILE_TYPE::DARD_TILE);
}

// Wider than CanStoreItem: a tile of some other type lets pieces pass but holds none. A cell
// without a tile does neither.
bool Node::CanGoThrough() const {
    const Tile* t = tile.Get();
    return t && t->type != TILE_TYPE::NONE;
}

int Node::OrderOnBoard() const {
    const LevelLoader* loader = LevelLoader::instance();
    // With 7 columns, row 2 and column 3 give 3 + 2 x 7 = 17. Without a level loader only the
    // column number remains.
    return j + i * (loader ? loader->column : 0);
}

engine::Vector3 Node::BoardPosition() const {
    Board* b = board.Get();
    return b ? b->NodeLocalPosition(i, j) : engine::Vector3{};
}

// The row step comes first, and rows grow downward, so going up is -1. From row 3, column 4, the
// top neighbour is row 2, column 4. Callers must expect null.
Node* Node::Neighbor(int di, int dj) const {
    Board* b = board.Get();
    return b ? b->GetNode(i + di, j + dj) : nullptr;
}

Node* Node::TopNeighbor() const {
    return Neighbor(-1, 0);
}
Node* Node::BottomNeighbor() const {
    return Neighbor(1, 0);
}
Node* Node::LeftNeighbor() const {
    return Neighbor(0, -1);
}
Node* Node::RightNeighbor() const {
    return Neighbor(0, 1);
}
Node* Node::TopLeftNeighbor() const {
    return Neighbor(-1, -1);
}
Node* Node::TopRightNeighbor() const {
    return Neighbor(-1, 1);
}
Node* Node::BottomLeftNeighbor() const {
    return Neighbor(1, -1);
}
Node* Node::BottomRightNeighbor() const {
    return Neighbor(1, 1);
}

// ---- making pieces
// ---------------------------------------------------------------------------------------------

Item* Node::GenerateItem(ITEM_TYPE type) {
    int value = ItemKind::Value(type);
    if (value < 1 || value > 79) return nullptr;
    if (type == ITEM_TYPE::COOKIE_RAMDOM) return GenerateRandomCookie();
    if (type == ITEM_TYPE::GINGERBREAD_RANDOM || type == ITEM_TYPE::ROCK_CANDY_RANDOM) {
        LevelLoader* loader = LevelLoader::instance();
        // The colour comes from a random cookie of the level, reduced to its colour group, or is 0
        // without a loader.
        int colour = loader ? ItemKind::GroupColour(loader->RandomCookie()) : 0;
        InstantiateItem(type == ITEM_TYPE::GINGERBREAD_RANDOM ? ItemKind::Gingerbread(colour)
                                                              : ItemKind::RockCandy(colour));
        return nullptr;
    }
    return InstantiateItem(type);
}

// The loader chooses the cookie; without one, no piece is made and the result is null.
Item* Node::GenerateRandomCookie() {
    LevelLoader* loader = LevelLoader::instance();
    return loader ? InstantiateItem(loader->RandomCookie()) : nullptr;
}

namespace {
// Finds the template path for a concrete kind. An empty result means the kind has no template,
// which InstantiateItem treats as nothing to make.
std::string ItemPath(ITEM_TYPE type) {
    auto colour = static_cast<ItemColor>(ItemKind::ColorOf(type));
    if (ItemKind::IsPlainCookie(type)) return PrefabPath::Cookie(colour);
    if (ItemKind::IsColumnBreaker(type)) return PrefabPath::CookieColumnBreaker(colour);
    if (ItemKind::IsRowBreaker(type)) return PrefabPath::CookieRowBreaker(colour);
    if (ItemKind::IsBombBreaker(type)) return PrefabPath::CookieBombBreaker(colour);
    if (ItemKind::IsXBreaker(type)) return PrefabPath::CookieXBreaker(colour);
    if (type == ITEM_TYPE::COOKIE_RAINBOW) return PrefabPath::CookieRainbow();
    if (type == ITEM_TYPE::MARSHMALLOW) return PrefabPath::Marshmallow();
    if (ItemKind::IsGingerbread(type))
        return PrefabPath::Gingerbread(static_cast<GINGERBREAD_TYPE>(ItemKind::ColorOf(type)));
    if (ItemKind::IsChocolate(type))
        return PrefabPath::Chocolate(static_cast<Chocolate_TYPE>(ItemKind::ChocolateLayers(type)));
    if (ItemKind::IsRockCandy(type)) return PrefabPath::RockCandy(ItemKind::ColorOf(type));
    if (ItemKind::IsCollectible(type)) return PrefabPath::Collectible(ItemKind::ColorOf(type));
    if (type == ITEM_TYPE::Pest) return PrefabPath::CookiePest();
    if (type == ITEM_TYPE::Pollution) return PrefabPath::Pollution();
    // Magic box types are numbered from the value less 75, so a value of 76 gives type 1.
    if (ItemKind::IsMagicBox(type))
        return PrefabPath::MagicBox(static_cast<MagicBox_TYPE>(ItemKind::Value(type) - 75));
    if (type == ITEM_TYPE::Add_5Moves) return PrefabPath::Add5MovesItem();
    return {};
}
}  // namespace

Item* Node::InstantiateItem(ITEM_TYPE type) {
    Board* b = board.Get();
    std::string path = ItemPath(type);
    // Checked before anything is created, so a failure leaves the cell as it was.
    if (!b || path.empty()) return nullptr;
    engine::GameObject* object = b->CreateLayerObject(path, transform(), "Item", BoardPosition());
    if (!object) return nullptr;
    // A template that already carries the component keeps its own; otherwise one is added.
    Item* piece = object->GetComponent<Item>();
    if (!piece) piece = object->AddComponent<Item>();
    // The piece is tied to cell and board here, and the cell to the piece below. An earlier piece
    // would simply lose its link, so callers should clear the cell first.
    piece->node = this;
    piece->board = b;
    piece->type = type;
    piece->color = ItemKind::ColorOf(type);
    item = piece;
    return piece;
}

void Node::ChangeNodeItemToTargetType(ITEM_TYPE type, bool addToChangeList) {
    Board* b = board.Get();
    if (Item* old = item.Get()) {
        // The old piece goes now, without its tweens' completions.
        old->LeaveBoard();
        // Cleared before the new piece is made, so the fallback read below cannot pick up the old
        // one.
        item.Reset();
        engine::Destroy(old->gameObject());
    }
    Item* made = GenerateItem(type);
    // The random gingerbread and rock candy return null although they made a piece, so the cell is
    // asked instead. If it is still empty, nothing joins the list.
    if (!made) made = item.Get();
    if (made && addToChangeList && b) b->changingList.emplace_back(made);
}

void Node::Describe(engine::Reflect<Node>& r) {
    r.Base<engine::Behaviour>();
    r.Field("board", &Node::board).Field("tile", &Node::tile).Field("grass", &Node::grass);
    r.Field("waffle", &Node::waffle).Field("item", &Node::item).Field("fence", &Node::fence);
    r.Field("freeze", &Node::freeze).Field("cage", &Node::cage).Field("ovenActive", &Node::ovenActive);
    r.Field("i", &Node::i).Field("j", &Node::j);
}
