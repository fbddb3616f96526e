// The grid, building a level's board from the loaded level, and the start of a level.

#include "board/Board.h"

#include <algorithm>

#include "board/Cage.h"
#include "board/Fence.h"
#include "board/Freeze.h"
#include "board/Grass.h"
#include "board/Item.h"
#include "board/Node.h"
#include "board/Tile.h"
#include "board/Waffle.h"
#include "board/services/BoardServices.h"
#include "board/services/IPopup.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/resources/UResources.h"
#include "game-data/data/ItemKind.h"
#include "game-data/events/StatEvent.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/paths/PrefabPath.h"
#include "game-data/progress/GameData.h"

using engine::Vector3;

namespace {
// Has to stay equal to NodeSize() and to twice the 0.48 in CalculateFirstNodePosition, or the grid
// loses its centring and pieces no longer step by one cell.
constexpr float kCell = 0.96f;

// An order outside the layer reads as the enum value 0, so a short or empty layer needs no check
// by the caller: with 10 entries, order 12 gives E{}.
template <class E, class V>
E LayerAt(const std::vector<V>& layer, int order) {
    return order >= 0 && order < static_cast<int>(layer.size()) ? static_cast<E>(layer[order]) : E{};
}
}  // namespace

// ---- life ------------------------------------------------------------------------------------------------

void Board::Awake() {
    Singleton<Board>::Awake();
    // The Play scene opened without a chosen level plays the debug level.
    if (LevelLoader* loader = LevelLoader::instance(); loader && loader->level == 0) loader->LoadLevel(true);
    // Stays null when the load throws; LoadTemplate logs that and does not pass the exception on.
    flyPrefab = LoadTemplate("Prefabs/PlayScene/FlyItem");
}

// The order matters: the level's numbers are copied first, then the cells and pieces are built,
// then the begin boosters are placed, and the starting runs are recoloured last. The target popup
// task starts on a finished board.
void Board::Start() {
    LevelLoader* loader = LevelLoader::instance();
    if (!loader) {
        // Returning here leaves state at PREPARING_LEVEL, so IsIdle() stays false and nodes stays
        // empty.
        engine::Debug::LogError("Board: no LevelLoader, the board stays empty");
        return;
    }
    int level = loader->level;
    // Without GameData the previous score and stars keep their initial 0.
    if (GameData* data = GameData::Ins()) {
        oldScore = data->GetLevelScore(level);
        oldStar = data->GetLevelStar(level);
    }
    state = GAME_STATE::PREPARING_LEVEL;
    moveLeft = loader->moves;
    target1Left = loader->target1Amount;
    target2Left = loader->target2Amount;
    target3Left = loader->target3Amount;
    target4Left = loader->target4Amount;
    GenerateBoard();
    // Runs before GenerateNoMatches, so that the recolouring sees the boosters' specials and
    // passes over them with its IsCookie test.
    BoardServices::Booster().SetBeginBooster();
    GenerateNoMatches();
    StartCoroutine(StartTargetPopup(), "StartTargetPopup");
    GameClient::StatEvent::等级.Trigger({{"等级", std::to_string(level)}});
}

void Board::OnDestroy() {
    Singleton<Board>::OnDestroy();
}

// ---- the grid
// ----------------------------------------------------------------------------------------------

Node* Board::GetNode(int row, int column) const {
    // The bounds come from the loader and the index is row-major: with 9 columns, row 2 and column
    // 3 give 3 + 2 * 9 = 21. The column needs its own test, because column 9 of row 2 would
    // otherwise land on row 3, column 0. The later size test covers calls made before
    // GenerateBoard has filled nodes.
    const LevelLoader* loader = LevelLoader::instance();
    if (!loader || row < 0 || column < 0 || row >= loader->row || column >= loader->column) return nullptr;
    size_t index = static_cast<size_t>(column + row * loader->column);
    return index < nodes.size() ? nodes[index].Get() : nullptr;
}

// The same row-major formula as GetNode, but without a range check: the caller passes a cell of
// the grid. The level's layers are indexed by this number.
int Board::NodeOrder(int i, int j) const {
    const LevelLoader* loader = LevelLoader::instance();
    return j + i * (loader ? loader->column : 0);
}

// Rows grow downwards while y grows upwards, hence the minus. The + 1 cancels the - 1 in
// CalculateFirstNodePosition, so the grid is centred on the board's origin: on a 9 by 9 level the
// first position is (-3.84, 2.84), cell (0, 0) stands at (-3.84, 3.84), cell (4, 4) at (0, 0) and
// cell (8, 8) at (3.84, -3.84).
Vector3 Board::NodeLocalPosition(int i, int j) {
    Vector3 first = CalculateFirstNodePosition();
    return {first.x + kCell * j, first.y - kCell * i + 1, 0};
}

Vector3 Board::CalculateFirstNodePosition() {
    // The zero vector means "not computed yet". The first call fixes the result, so the level's
    // row and column counts must be loaded before it; a later change of grid size has no effect
    // until firstNodePosition is set back to zero. A real result is not mistaken for the marker,
    // as no whole row count makes y zero.
    if (firstNodePosition == Vector3::zero()) {
        const LevelLoader* loader = LevelLoader::instance();
        int row = loader ? loader->row : 0, column = loader ? loader->column : 0;
        firstNodePosition = {-0.48f * (column - 1), 0.48f * (row - 1) - 1, 0};
    }
    return firstNodePosition;
}

// ---- building the board
// --------------------------------------------------------------------------------------

std::shared_ptr<engine::Template> Board::LoadTemplate(const std::string& path) {
    auto found = templates_.find(path);
    if (found != templates_.end()) return found->second;
    std::shared_ptr<engine::Template> loaded;
    try {
        loaded = UResources::Load<engine::Template>(path);
    } catch (const std::exception& e) {
        engine::Debug::LogException("Board", e);
    }
    // A failed load is stored as null too, so a bad path is tried and logged once, and later calls
    // return null at once.
    templates_[path] = loaded;
    return loaded;
}

// A template is not asked for its sprite directly: a copy is made, its root renderer read, and the
// copy thrown away. That is costly, so the result is kept per path, a null one included.
std::shared_ptr<engine::Sprite> Board::TemplateSprite(const std::string& path) {
    auto found = sprites_.find(path);
    if (found != sprites_.end()) return found->second;
    std::shared_ptr<engine::Sprite> sprite;
    if (auto prefab = LoadTemplate(path)) {
        // An inactive copy, removed at once: none of the template's components wakes.
        engine::GameObject* holder = engine::GameObject::Create("TemplateSprite");
        holder->SetActive(false);
        if (engine::GameObject* copy = engine::Instantiate(prefab, holder->transform(), false))
            if (auto* renderer = copy->GetComponent<engine::SpriteRenderer>()) sprite = renderer->sprite;
        // Takes the copy with it. The sprite lives on through the shared pointer taken above.
        engine::DestroyImmediate(holder);
    }
    sprites_[path] = sprite;
    return sprite;
}

// Callers must expect null. The builders then leave the node's link to that layer unset and go on
// with the next cell.
engine::GameObject* Board::CreateLayerObject(const std::string& path, engine::Transform* parent,
                                             const std::string& name, Vector3 position) {
    auto prefab = LoadTemplate(path);
    if (!prefab) return nullptr;
    engine::GameObject* object = engine::Instantiate(prefab, parent, true);
    if (!object) return nullptr;
    object->name = name;
    // Cell objects stand at the board's origin, so a board position is the local position in the cell.
    object->transform()->SetLocalPosition(position);
    return object;
}

// Builds all cells first and then one layer after another over the whole grid. The loader is
// checked here once; the Build methods use it without a check of their own, so they may run only
// after this test.
void Board::GenerateBoard() {
    LevelLoader* loader = LevelLoader::instance();
    if (!loader) return;
    auto cellPrefab = LoadTemplate(PrefabPath::NodePrefab());
    nodes.clear();
    for (int i = 0; i < loader->row; ++i) {
        for (int j = 0; j < loader->column; ++j) {
            engine::GameObject* cell =
                cellPrefab ? engine::Instantiate(cellPrefab, transform(), false) : nullptr;
            // Each cell gets an object even when the prefab is missing. Skipping one would shift
            // the index of all later cells in nodes, and GetNode would return the wrong
            // neighbours.
            if (!cell) cell = engine::GameObject::Create("Node", transform());
            cell->name = "Node " + std::to_string(NodeOrder(i, j));
            Node* node = cell->GetComponent<Node>();
            if (!node) node = cell->AddComponent<Node>();
            node->board = this;
            // Set before any layer is built, because the builders place their objects by i and j.
            node->i = i;
            node->j = j;
            nodes.emplace_back(node);
        }
    }
    // Tiles must precede the borders, which are set through node->tile.
    BuildTiles();
    BuildTileBorders();
    BuildGrass();
    BuildWaffles();
    BuildItems();
    BuildFences();
    BuildFreezes();
    BuildCages();
    BuildCollectibleBoxes();
}

void Board::BuildTiles() {
    LevelLoader* loader = LevelLoader::instance();
    for (auto& ref : nodes) {
        Node* node = ref.Get();
        if (!node) continue;
        auto type = LayerAt<TILE_TYPE>(loader->tileLayerData, node->OrderOnBoard());
        // Every type other than the two named here, PASS_THROUGH included, gets the none-tile
        // prefab; the real type is still kept in tile->type.
        std::string path = type == TILE_TYPE::LIGHT_TILE  ? PrefabPath::LightTilePrefab()
                           : type == TILE_TYPE::DARD_TILE ? PrefabPath::DarkTilePrefab()
                                                          : PrefabPath::NoneTilePrefab();
        Vector3 position = NodeLocalPosition(node->i, node->j);
        if (engine::GameObject* object = CreateLayerObject(path, node->transform(), "Tile", position)) {
            Tile* tile = object->GetComponent<Tile>();
            // The prefab may come without the component. Adding it here guarantees that a created
            // object always has one to link to the node; the layer builders below do the same.
            if (!tile) tile = object->AddComponent<Tile>();
            tile->type = type;
            tile->node = node;
            node->tile = tile;
        }
        // The top cell of a pass-through column shows where pieces come through.
        if (type == TILE_TYPE::PASS_THROUGH && node->i > 0) {
            // Only the cell above is compared, so pass-through cells in rows 3, 4 and 5 of a
            // column give one effect, at row 3. A pass-through cell in row 0 gets none, as nothing
            // can come from above it. The effect sits 0.384 up, which is 0.4 of a cell.
            auto above = LayerAt<TILE_TYPE>(loader->tileLayerData, NodeOrder(node->i - 1, node->j));
            if (above != TILE_TYPE::PASS_THROUGH)
                CreateLayerObject(PrefabPath::PassEffect(), node->transform(), "passThrough",
                                  position + Vector3(0, 0.384f, 0));
        }
    }
}

// A separate pass, so that no border is set before BuildTiles has been through the whole grid.
void Board::BuildTileBorders() {
    for (auto& ref : nodes)
        if (Node* node = ref.Get())
            if (Tile* tile = node->tile.Get()) tile->SetBorder();
}

void Board::BuildGrass() {
    LevelLoader* loader = LevelLoader::instance();
    // A level without a grass layer skips the scan of the cells.
    if (loader->grassLayerData.empty()) return;
    for (auto& ref : nodes) {
        Node* node = ref.Get();
        if (!node) continue;
        if (LayerAt<Grass_TYPE>(loader->grassLayerData, node->OrderOnBoard()) != Grass_TYPE::Grass) continue;
        if (engine::GameObject* object = CreateLayerObject(PrefabPath::Grass(), node->transform(), "Grass",
                                                           NodeLocalPosition(node->i, node->j))) {
            Grass* grass = object->GetComponent<Grass>();
            if (!grass) grass = object->AddComponent<Grass>();
            grass->type = Grass_TYPE::Grass;
            grass->node = node;
            node->grass = grass;
        }
    }
}

// There is no early return for an empty layer here: each cell then reads enum value 0 through
// LayerAt and is judged by the NONE test like any other.
void Board::BuildWaffles() {
    LevelLoader* loader = LevelLoader::instance();
    for (auto& ref : nodes) {
        Node* node = ref.Get();
        if (!node) continue;
        auto type = LayerAt<WAFFLE_TYPE>(loader->waffleLayerData, node->OrderOnBoard());
        if (type == WAFFLE_TYPE::NONE) continue;
        if (engine::GameObject* object = CreateLayerObject(PrefabPath::Waffle(type), node->transform(),
                                                           "Waffle", NodeLocalPosition(node->i, node->j))) {
            Waffle* waffle = object->GetComponent<Waffle>();
            if (!waffle) waffle = object->AddComponent<Waffle>();
            waffle->type = type;
            waffle->node = node;
            node->waffle = waffle;
        }
    }
}

void Board::BuildItems() {
    LevelLoader* loader = LevelLoader::instance();
    for (auto& ref : nodes) {
        Node* node = ref.Get();
        // A cell that cannot hold a piece gets neither piece nor mask.
        if (!node || !node->CanStoreItem()) continue;
        // The layer keeps the type the level asked for, even after a random piece has been drawn.
        // GenerateNoMatches reads the same entry later to tell drawn pieces from placed ones.
        node->GenerateItem(LayerAt<ITEM_TYPE>(loader->itemLayerData, node->OrderOnBoard()));
        CreateLayerObject(PrefabPath::Mask(), node->transform(), "Mask", NodeLocalPosition(node->i, node->j));
    }
}

void Board::BuildFences() {
    LevelLoader* loader = LevelLoader::instance();
    if (loader->fenceLayerData.empty()) return;
    for (auto& ref : nodes) {
        Node* node = ref.Get();
        if (!node) continue;
        auto type = LayerAt<FENCE_TYPE>(loader->fenceLayerData, node->OrderOnBoard());
        // Must come before the prefab path is asked for, since that path is chosen by the type.
        if (type == FENCE_TYPE::NONE) continue;
        if (engine::GameObject* object = CreateLayerObject(PrefabPath::Fence(type), node->transform(),
                                                           "Fence", NodeLocalPosition(node->i, node->j))) {
            Fence* fence = object->GetComponent<Fence>();
            if (!fence) fence = object->AddComponent<Fence>();
            fence->type = type;
            fence->node = node;
            node->fence = fence;
        }
    }
}

void Board::BuildFreezes() {
    LevelLoader* loader = LevelLoader::instance();
    if (loader->freezeLayerData.empty()) return;
    for (auto& ref : nodes) {
        Node* node = ref.Get();
        if (!node) continue;
        auto type = LayerAt<FREEZE_TYPE>(loader->freezeLayerData, node->OrderOnBoard());
        if (type == FREEZE_TYPE::NONE) continue;
        if (engine::GameObject* object = CreateLayerObject(PrefabPath::Freeze(type), node->transform(),
                                                           "Freeze", NodeLocalPosition(node->i, node->j))) {
            Freeze* freeze = object->GetComponent<Freeze>();
            if (!freeze) freeze = object->AddComponent<Freeze>();
            freeze->type = type;
            freeze->node = node;
            // Set only when the object was made, so a freeze whose template fails to load leaves
            // the cell unfrozen.
            node->freeze = freeze;
        }
    }
}

// Works like BuildWaffles, with the prefab chosen by the cage's type.
void Board::BuildCages() {
    LevelLoader* loader = LevelLoader::instance();
    for (auto& ref : nodes) {
        Node* node = ref.Get();
        if (!node) continue;
        auto type = LayerAt<CAGE_TYPE>(loader->cageLayerData, node->OrderOnBoard());
        if (type == CAGE_TYPE::NONE) continue;
        if (engine::GameObject* object = CreateLayerObject(PrefabPath::Cage(type), node->transform(), "Cage",
                                                           NodeLocalPosition(node->i, node->j))) {
            Cage* cage = object->GetComponent<Cage>();
            if (!cage) cage = object->AddComponent<Cage>();
            cage->type = type;
            cage->node = node;
            node->cage = cage;
        }
    }
}

void Board::BuildCollectibleBoxes() {
    LevelLoader* loader = LevelLoader::instance();
    bool collectibleTarget = false;
    for (TARGET_TYPE t : {loader->target1Type, loader->target2Type, loader->target3Type, loader->target4Type})
        collectibleTarget = collectibleTarget || t == TARGET_TYPE::COLLECTIBLE;
    // The level's markers count only when at least one of the four targets is COLLECTIBLE;
    // otherwise no box is shown.
    if (!collectibleTarget) return;
    // Column markers always mean the bottom row. The box hangs one full cell, 0.96, below that
    // cell, and a bottom cell that cannot hold a piece gets none.
    for (int column : loader->collectibleCollectColumnMarkers) {
        Node* node = GetNode(loader->row - 1, column);
        if (!node || !node->CanStoreItem()) continue;
        CreateLayerObject(PrefabPath::CollectibleBox(), node->transform(), "Box",
                          NodeLocalPosition(node->i, node->j) + Vector3(0, -0.96f, 0));
    }
    for (int order : loader->collectibleCollectNodeMarkers) {
        // Guards the division and the remainder below. An order past the end of the grid needs no
        // test here, as its row is too large and GetNode returns null.
        if (loader->column <= 0 || order < 0) continue;
        // Reverses NodeOrder: with 9 columns, order 21 is row 2, column 3.
        Node* node = GetNode(order / loader->column, order % loader->column);
        if (!node) continue;
        CreateLayerObject(PrefabPath::CollectibleBox(), node->transform(), "Box",
                          NodeLocalPosition(node->i, node->j) + Vector3(0, -0.76f, 0));
    }
}

// ---- runs at the start
// -------------------------------------------------------------------------------------

void Board::GenerateNoMatches() {
    LevelLoader* loader = LevelLoader::instance();
    if (!loader) return;
    // Only pieces the board drew at random are recoloured; a run the level placed itself stays for the first
    // cascade. A pass that can recolour nothing, or changes no colour, ends it (a level of one colour cannot
    // avoid runs), and so does the bound.
    constexpr int kMaxPasses = 100;
    // The runs are searched afresh in each pass, because a recoloured piece can form a new run
    // with its neighbours.
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        auto groups = GetMatches(FIND_DIRECTION::NONE, 3);
        if (groups.empty()) return;
        bool drawn = false, changed = false;
        for (auto& group : groups) {
            // Counts only the pieces recoloured in this group, so that they are asked for
            // different colours. A drawn run of three in colour 2 asks for 2, 3 and 4; if the
            // level placed the middle piece, the outer two ask for 2 and 3.
            int k = 0;
            for (Item* piece : group) {
                // Earlier recolours in this pass replaced pieces: only a piece still in its cell counts.
                Node* node = piece ? piece->node.Get() : nullptr;
                if (!node || node->item.Get() != piece) continue;
                if (LayerAt<ITEM_TYPE>(loader->itemLayerData, node->OrderOnBoard()) !=
                    ITEM_TYPE::COOKIE_RAMDOM)
                    continue;
                if (!piece->IsCookie()) continue;  // a begin booster's special is not a drawn cookie
                // Read before the call, because GenerateColor can put another piece in the cell.
                // For the same reason the new colour is read through the node, and piece is not
                // used again.
                int before = piece->color;
                piece->GenerateColor(piece->color + k);
                k += 1;
                drawn = true;
                Item* now = node->item.Get();
                changed = changed || (now && now->color != before);
            }
        }
        // The runs that are left consist of pieces this method may not touch, which is accepted
        // without a warning. A pass that touched pieces but changed no colour leaves by the break
        // instead and is logged.
        if (!drawn) return;
        if (!changed) break;
    }
    engine::Debug::LogWarning("Board: the level's colours leave runs on the board after recolouring");
}

// ---- helpers
// -------------------------------------------------------------------------------------------------

IUITop& Board::Top() {
    if (IUITop* ui = UITop.Get()) return *ui;
    return BoardServices::UITop();
}

engine::GameObject* Board::PopupInstance(const engine::Ref<IPopupOpener>& opener) {
    IPopupOpener* o = opener.Get();
    return o ? o->InsPopup() : nullptr;
}

// Does nothing when the opener is unset, has no instance, or its instance carries no IPopup.
void Board::ClosePopup(const engine::Ref<IPopupOpener>& opener) {
    if (engine::GameObject* shown = PopupInstance(opener))
        if (auto* popup = shown->GetComponent<IPopup>()) popup->Close();
}

bool Board::IsIdle() const {
    // The counters are tested besides the state because tweens and tasks may still be running
    // while the state already waits for a swap. The combo tasks need no test, as they hold the
    // state at DESTROYING_ITEMS.
    return state == GAME_STATE::WAITING_USER_SWAP && !lockSwap && matching == 0 && destroyingItems == 0 &&
           droppingItems == 0 && flyingItems == 0;
}

// The strings are the names by which fields and methods are found from outside the code, such as
// the references set on the scene. Renaming a member leaves its string as it is, odd spellings
// included, or those references stop matching. Working data such as nodes and the busy counters is
// not registered.
void Board::Describe(engine::Reflect<Board>& r) {
    r.Base<engine::Behaviour>();
    r.Field("state", &Board::state).Field("lockSwap", &Board::lockSwap).Field("moveLeft", &Board::moveLeft);
    r.Field("dropTime", &Board::dropTime).Field("score", &Board::score).Field("star", &Board::star);
    r.Field("target1", &Board::target1).Field("target2", &Board::target2);
    r.Field("target3", &Board::target3).Field("target4", &Board::target4);
    r.Field("UITarget", &Board::UITarget).Field("UITop", &Board::UITop);
    r.Field("targetPopup", &Board::targetPopup).Field("completedPopup", &Board::completedPopup);
    r.Field("winPopup", &Board::winPopup).Field("losePopup", &Board::losePopup);
    r.Field("finalLosePopup", &Board::finalLosePopup).Field("noMatchesPopup", &Board::noMatchesPopup);
    r.Field("plus5MovesPopup", &Board::plus5MovesPopup).Field("amazingPopup", &Board::amazingPopup);
    r.Field("excellentPopup", &Board::excellentPopup).Field("greatPopup", &Board::greatPopup);
    r.Method("DestroyMatches", &Board::DestroyMatches);
    r.Method("FindMatches", &Board::FindMatches);
    r.Method("TargetPopup", &Board::TargetPopup);
    r.Method("ShowWinPopup", &Board::ShowWinPopup);
    r.Method("Hint", &Board::Hint);
    r.Method("HideHint", &Board::HideHint);
    r.Method("Add_5MovesItemDestory", &Board::Add_5MovesItemDestory);
    r.Method("OnCompletePestMove", &Board::OnCompletePestMove);
    r.Method("OnCompleteCookieMove", &Board::OnCompleteCookieMove);
    r.Method("OnCompleteShowHint", &Board::OnCompleteShowHint);
}
