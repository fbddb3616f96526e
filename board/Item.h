#pragma once
// Item: a piece on the board, a component on the piece's object. It knows its kind and colour, follows a
// drag toward a neighbour and swaps, falls, and leaves the board through one road: Destroy, a shrink tween,
// the start step (layers, targets, neighbours, the kind's explosion) and the completion step (score, the
// piece that replaces it, the busy counters).
//
// Sections (one source file each): fields and start-up (Item.cpp); kind tests, mappings and conversions
// (ItemKinds.cpp); drag and swap (ItemSwap.cpp); the destroy road (ItemDestroy.cpp); falling (ItemDrop.cpp);
// explosions (ItemExplosions.cpp); two-special combos and rainbow effects (ItemCombos.cpp).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Value.h"
#include "engine/tween/Tween.h"
#include "game-data/data/GameEnums.h"

class Board;
class Node;
class ICookieScoreText;
namespace engine {
class SpriteRenderer;
}

class Item : public engine::Behaviour {
public:
    engine::Ref<Board> board;
    engine::Ref<Node> node;  // its cell
    int color = 0;           // 1..6 cookie colour; 1..20 collectible number; 0 when it has none
    ITEM_TYPE type = ITEM_TYPE::NONE;
    ITEM_TYPE next = ITEM_TYPE::NONE;  // the kind left in the cell when this piece is destroyed
    BREAKER_EFFECT effect = BREAKER_EFFECT::NORMAL;
    bool drag = false;
    bool nextSound = true;  // play the sound of `next` when it appears
    bool destroying = false;
    bool dropping = false;                  // counted in the board's droppingItems
    bool changing = false;                  // growing into a big breaker
    engine::Vector3 mousePostion;           // where the drag began (world)
    engine::Vector3 deltaPosition;          // drag start minus the pointer now
    engine::Vector3 swapDirection;          // zero until a swap direction is chosen
    engine::Ref<Node> neighborNode;         // the swap target cell
    engine::Ref<Item> swapItem;             // the piece swapped with
    std::vector<engine::Vector3> dropPath;  // path of a diagonal fall

    // ---- kinds (on this piece's type unless a kind is passed) ----
    bool IsCookie() const;
    bool IsColumnBreaker() const { return IsColumnBreaker(type); }
    bool IsRowBreaker() const { return IsRowBreaker(type); }
    bool IsBombBreaker() const { return IsBombBreaker(type); }
    bool IsXBreaker() const { return IsXBreaker(type); }
    bool IsBreaker() const { return IsBreaker(type); }
    static bool IsColumnBreaker(ITEM_TYPE check);
    static bool IsRowBreaker(ITEM_TYPE check);
    static bool IsBombBreaker(ITEM_TYPE check);
    static bool IsXBreaker(ITEM_TYPE check);
    static bool IsBreaker(ITEM_TYPE check);
    bool IsGingerbread() const;
    bool IsChocolate() const;
    bool IsRockCandy() const;
    bool IsCollectible() const;
    bool IsMagicBox() const;
    bool IsMarshmallow() const;
    bool IsPollution() const;
    /// Every kind but the collectibles and Pest.
    bool Destroyable() const;
    /// Rainbow and cookie family, not under a CAGE_1 nor under ice.
    bool IsCanEatByPest() const;
    bool IsCanChangeToPollution() const { return IsCanEatByPest(); }
    /// The piece's cell has grass.
    bool needGenreateGrass() const;
    static bool GrassInTwoSpecialNode(const Node* node1, const Node* node2);
    /// Whether the gingerbread may take this piece's place (plays its sound and effect when it may).
    bool CanChangeToGingerbread(ITEM_TYPE check);
    /// Can be dragged and swapped.
    bool Movable() const;
    /// Can be part of a run.
    bool Matchable() const;

    // ---- kind mappings (pure) ----
    static ITEM_TYPE GetColumnBreaker(ITEM_TYPE check);
    static ITEM_TYPE GetRowBreaker(ITEM_TYPE check);
    static ITEM_TYPE GetBombBreaker(ITEM_TYPE check);
    static ITEM_TYPE GetXBreaker(ITEM_TYPE check);
    static ITEM_TYPE GetCookie(ITEM_TYPE check);
    /// The row breaker for a mostly horizontal direction, else the column breaker.
    static ITEM_TYPE GetColRowBreaker(ITEM_TYPE check, engine::Vector3 direction);

    // ---- conversions (type only, never the sprite unless said; each returns the new type) ----
    ITEM_TYPE ChangeSpriteAndType(int itemColor);
    ITEM_TYPE ChangeToColRowBreaker();
    ITEM_TYPE ChangeToBombBreaker();
    ITEM_TYPE ChangeToXBreaker();
    /// Also takes the rainbow's sprite.
    ITEM_TYPE ChangeToRainbow();
    void SetRandomNextType();
    /// The kind the level's item layer gives this piece's cell.
    ITEM_TYPE OriginCookieType() const;
    /// A new colour other than `except` and, where possible, other than the upper, left and right
    /// neighbours'; the piece is replaced by a new cookie of it.
    void GenerateColor(int except);

    // ---- drag and swap ----
    void Update() override;
    bool FenceInTwoItems(SWAP_DIRECTION dir, Node* orignal, Node* target) const;
    void Reset();
    void SwapDirection(engine::Vector3 delta);
    bool CheckHelpSwapable(SWAP_DIRECTION direction) const;
    void Swap(bool forced);
    void OnStartSwap();
    void OnCompleteSwap(const engine::Params& args);
    void OnStartSwapBack();
    void OnCompleteSwapBack();
    /// Exchanges cells with swapItem: each cell's piece, each piece's cell, and the parents.
    void SwapItem();
    void SwapItemBack();

    // ---- the destroy road ----
    void Destroy(bool forced, bool grassInSwap);
    void OnStartDestroy();
    void OnCompleteDestroy();
    ICookieScoreText* GenerateScoreObj(int points);
    engine::Coroutine ResetDestroying();

    // ---- falling ----
    void Drop();
    void OnStartDrop() {}
    void OnCompleteDrop();

    // ---- explosions ----
    void RowDestroy(int row, bool BigDestoryZeroPointHasGrass);
    void ColumnDestroy(int col, bool BigDestoryZeroPointHasGrass);
    void BombBreakerDestroy();
    void XBreakerDestroy();
    void RowBreakerExplosion();
    void ColumnBreakerExplosion();
    void BombBreakerExplosion();
    void XBreakerExplosion();
    void BigRowBreakerExplosion();
    void BigColumnBreakerExplosion();
    void CrossBreakerExplosion();
    void BombXBreakerExplosion();
    void CrossXBreakerExplosion();
    void CookieExplosion();
    void GingerbreadExplosion();
    void MarshmallowExplosion();
    void ChocolateExplosion();
    void RockCandyExplosion();
    void CollectibleExplosion();
    void RainbowExplosion();

    // ---- two-special combos and rainbow effects ----
    engine::Coroutine RainbowDestroy(engine::Ref<Item> thisItem, engine::Ref<Item> otherItem);
    engine::Coroutine ChangeItemsType(int color, ITEM_TYPE changeToType, bool orignalHasGrass,
                                      engine::Ref<Item> rainBow);
    void DestroyItemsSameColor(int color, bool orignalHasGrass);
    void TwoColRowBreakerDestroy(Item* thisItem, Item* otherItem);
    void TwoBombBreakerDestroy(Item* thisItem, Item* otherItem);
    void TwoXBreakerDestory(Item* thisItem, Item* otherItem);
    void ColRowBreakerAndBombBreakerDestroy(Item* thisItem, Item* otherItem);
    void ColRowBreakerAndXBreakerDestroy(Item* thisItem, Item* otherItem);
    void BombBreakerAndXBreakerDestroy(Item* thisItem, Item* otherItem);
    void ChangeToBig();
    void CompleteChangeToBig();

    /// The piece's sprite renderer, or null.
    engine::SpriteRenderer* Renderer() const;
    /// Stops the landing shake, so a new move starts from where the piece really stands.
    void StopLandingShake();
    /// The piece is taken off the board at once (replaced, eaten): its tweens stop without their completions
    /// and it leaves the busy counters it was counted in, so no cascade waits for it.
    void LeaveBoard();

    static void Describe(engine::Reflect<Item>& r);

private:
    /// Changes the type to `t`; the colour follows for coloured kinds.
    ITEM_TYPE SetType(ITEM_TYPE t);
    void SetSortingOrder(int order);
    /// Shows an effect of the pool at this piece (null path or a failed load shows nothing).
    void ShowEffect(const std::string& path) const;
    /// A stripe animation at this piece, turned `degrees` about -z, removed after a second.
    void ShowStripe(const std::string& path, float degrees, bool builtInOnly = false) const;

    bool destroyCounted_ = false;  // counted in the board's destroyingItems
    unsigned destroyMark_ = 0;     // changes with every hit taken: a layer's reset clears only its own hit
    engine::Tween landingShake_;
};
