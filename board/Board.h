#pragma once
// Board: the board of the level being played, one per Play scene (Board::Ins()). It builds the cells and
// pieces from the loaded level, reads the player's drags, runs the cascade as the stepwise task
// "DestroyMatches", counts targets, score and stars, and ends the level.
//
// Sections, each in its own source file:
//   Board.cpp           the grid, building the board from the loaded level, the start of a level
//   BoardSwap.cpp       the per-frame touch input and the state step
//   BoardMatches.cpp    runs and the specials they make
//   BoardCascade.cpp    destroy, fall, refill, and the end-of-turn dispatch
//   BoardItems.cpp      list queries and the damage a destroyed piece does to its neighbours
//   BoardExplosions.cpp effects and stripes shared by the explosions
//   BoardCombos.cpp     the colour and changed-piece lists of the rainbow combos
//   BoardTargets.cpp    target counting and the flights to the target panel
//   BoardLevelEnd.cpp   level start, bonus time, stars, win and lose
//   BoardBlockers.cpp   the blockers' turn
//   BoardHints.cpp      hints, no-move detection and reshuffle
//   BoardBoosters.cpp   boosters on the board
//
// Timing lives in stepwise tasks of the board object; the busy counters are plain integers kept by tween
// completions and polled every 0.1 s.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/services/IUITarget.h"
#include "board/services/IUITop.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Value.h"
#include "framework/Singleton.h"
#include "game-data/data/GameEnums.h"
#include "game-data/services/IPopupOpener.h"

class Cage;
class Grass;
class Item;
class Node;
class Waffle;
namespace engine {
class Image;
class Sprite;
class Template;
}  // namespace engine

class Board : public Singleton<Board> {
public:
    // ---- state ----
    std::vector<engine::Ref<Node>> nodes;  // every cell, row-major
    GAME_STATE state = GAME_STATE::PREPARING_LEVEL;
    bool lockSwap = false;  // a swap or a booster is being resolved: no input
    int moveLeft = 0;
    int dropTime = 1;  // pass of the turn's cascade; multiplies piece scores (1 before any swap)
    int score = 0, oldScore = 0, star = 0, oldStar = 0;
    int target1Left = 0, target2Left = 0, target3Left = 0, target4Left = 0;
    BOOSTER_TYPE booster = BOOSTER_TYPE::NONE;
    std::vector<engine::Ref<Item>> boosterItems;
    engine::Ref<Item> ovenTouchItem;
    // Busy counters: pieces being destroyed, dropping, flying to the panel; nested cascade tasks.
    int destroyingItems = 0, droppingItems = 0, flyingItems = 0, matching = 0;
    // Blockers' once-per-turn flags.
    bool movingGingerbread = false, generatingGingerbread = false, pestEatingCooking = false,
         generatingPest = false, skipGenerateGingerbread = false;
    int skipGingerbreadCount = 0;
    bool isPollutionExploreThisTime = false;
    std::vector<engine::Ref<Node>> magicBoxList;
    bool showingInspiringPopup = false;
    std::vector<engine::Ref<Item>> changingList, sameColorList;
    engine::Ref<Item> touchedItem, swappedItem;

    // ---- the level screens (set on the scene) ----
    engine::Ref<engine::GameObject> target1, target2, target3, target4;  // target icons: flight goals
    engine::Ref<IUITarget> UITarget;
    engine::Ref<IUITop> UITop;
    engine::Ref<IPopupOpener> targetPopup, completedPopup, winPopup, losePopup, finalLosePopup,
        noMatchesPopup, plus5MovesPopup, amazingPopup, excellentPopup, greatPopup;

    int checkHintCall = 0, showHintCall = 0;
    std::vector<engine::Ref<Item>> hintItems;
    engine::Vector3 firstNodePosition;
    bool _vipFree5 = false;
    bool isPlayTween = false;
    std::shared_ptr<engine::Template> flyPrefab;
    engine::Ref<engine::GameObject> tempStar;

    // ---- life ----
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- the grid (Board.cpp) ----
    /// The cell, or null outside the grid.
    Node* GetNode(int row, int column) const;
    int NodeOrder(int i, int j) const;
    /// The board position of cell (i, j).
    engine::Vector3 NodeLocalPosition(int i, int j);
    float NodeSize() const { return 0.96f; }
    engine::Vector3 CalculateFirstNodePosition();
    void GenerateBoard();
    /// Recolours randomly drawn pieces until no run is left (bounded).
    void GenerateNoMatches();

    // ---- swap (BoardSwap.cpp) ----
    bool FenceInTwoItems(SWAP_DIRECTION dir, Node* orignal, Node* target) const;

    // ---- runs (BoardMatches.cpp) ----
    std::vector<std::vector<Item*>> GetMatches(FIND_DIRECTION direction, int matches);
    void SetColRowBreakerCombine(const std::vector<Item*>& group);
    void SetRainbowCombine(const std::vector<Item*>& group);
    void SetBombBreakerOrXBreakerCombine(const std::vector<std::vector<Item*>>& groups);
    bool CheckIsNeiborItem(Node* nerborNode, Item* orignal) const;

    // ---- cascade (BoardCascade.cpp) ----
    /// Starts the task "DestroyMatches".
    void FindMatches();
    engine::Coroutine DestroyMatches();
    void Drop();
    void SetDropTargets();
    void Move();
    void DropItems();
    void GenerateNewItems(bool IsDrop, engine::Vector3 pos);
    std::optional<std::vector<ITEM_TYPE>> CheckGenerateCollectible();
    bool CheckGenerateMarshmallow();
    engine::Vector3 ColumnFirstItemPosition(int i, int j);
    int CollectibleOnBoard(int color);
    int MarshmallowOnBoard();
    Item* GetUpperItem(Node* node);

    // ---- list queries and neighbour damage (BoardItems.cpp) ----
    std::vector<Item*> GetListItems();
    std::vector<Item*> GetAllSpecialItems();
    std::vector<Item*> RowItems(int row);
    std::vector<Item*> ColumnItems(int column);
    std::vector<Item*> ItemAround(Node* node);
    std::vector<Item*> XCrossItems(Node* node);
    std::vector<Item*> GetRandomItems(int number);
    void DestroyNeighborItems(Item* item);
    void DestroyNeighborSpecialItem(Item* item);

    // ---- combos (BoardCombos.cpp) ----
    void DestroySameColorList(bool orignalHasGrass);
    engine::Coroutine StartDestroySameColorList(bool orignalHasGrass);
    void DestroyChangingList(bool orignalHasGrass);
    engine::Coroutine StartDestroyChangingList(bool orignalHasGrass);
    void DoubleRainbowDestroy(bool orignalHasGrass);
    engine::Coroutine DestroyWholeBoard(bool orignalHasGrass);
    /// The combo tasks above running now. While any runs the board stays in DESTROYING_ITEMS; the state the
    /// first one found is put back only when the last one ends, so the turn's dispatch sees it.
    int destroyingTasks = 0;
    GAME_STATE stateBeforeDestroying = GAME_STATE::WAITING_USER_SWAP;

    // ---- targets (BoardTargets.cpp) ----
    void CollectItem(Item* item);
    void CollectWaffle(Waffle* waffle);
    void CollectCage(Cage* cage);
    void CollectGrass(Grass* grass);
    bool CollectCollectible();
    engine::Coroutine CollectItemAnim(engine::Ref<engine::GameObject> item, int order, bool isUpdateAmount);
    engine::GameObject* getFlyItem(engine::Image* target);
    static ITEM_TYPE ColorToCollectible(int color);
    /// A SCORE target counts down as the score rises and is met at its amount.
    void CountScoreTargets();

    // ---- level start and end (BoardLevelEnd.cpp) ----
    bool IsLevelCompleted() const;
    void SetStars();
    void SaveLevelInfo();
    void ShowWinPopup();
    engine::Coroutine StartTargetPopup();
    void TargetPopup();
    engine::Coroutine Plus5MovesPopup();
    engine::Coroutine PreWinAutoPlay();
    engine::Coroutine vipFree5();
    engine::Coroutine showFinalLose();
    void ShowInspiringPopup();
    engine::Coroutine InspiringPopup(engine::Ref<IPopupOpener> popupOpener, int encouraging);
    void AddMosesItemDestory(Node* ItemNode);
    engine::Coroutine Add_5MovesItemDestory(engine::Ref<Node> itemNode);
    engine::Coroutine ShowPopupAds();
    void ShowAds() {}

    // ---- blockers (BoardBlockers.cpp) ----
    bool IsGingerbreadTarget() const;
    std::vector<Item*> GingerbreadOnBoard();
    bool MoveGingerbread();
    bool GenerateGingerbread();
    std::vector<Item*> GetPestOnBoard();
    std::vector<Item*> GetCanEatItemOnBoardOnBoard();
    bool DoPestEatAction();
    void OnCompletePestMove(const engine::Params& args);
    bool GeneratePest();
    std::vector<Item*> GetPollutionOnBoard();
    std::vector<Item*> GetPollutionNeiBorItemOnBoard();
    void GeneratePollution();
    void AddToMagicBoxList(Item* magicBox);
    std::vector<Item*> GetCanExchangeOnBoard();
    void GenearteSomeSameColorCookie();
    void OnCompleteCookieMove(const engine::Params& args);

    // ---- hints (BoardHints.cpp) ----
    void Hint();
    engine::Coroutine CheckHint();
    bool GetHintByRainbowItem();
    /// The neighbour a movable rainbow cookie in `cell` would be hinted to swap with (left, right, top,
    /// bottom: movable, not behind a fence, and a piece the rainbow combines with), or null.
    Node* RainbowHintPartner(Node* cell);
    bool GetHintByBreaker();
    bool GetHintByColor();
    void CheckHintNode(Node* node, int color, bool needMove);
    static std::vector<int>& Shuffle(std::vector<int>& list);
    engine::Coroutine ShowHint();
    void OnCompleteShowHint(const engine::Params& args);
    void HideHint();
    void NoMoveRegenerate();

    // ---- boosters (BoardBoosters.cpp) ----
    void DestroyBoosterItems(Item* boosterItem);
    void DestroySingleBooster(Item* boosterItem);
    engine::Coroutine DestroyColumnBooster(engine::Ref<Item> boosterItem);
    engine::Coroutine DestroyRowBooster(engine::Ref<Item> boosterItem);
    engine::Coroutine DestroyRainbowBooster(engine::Ref<Item> boosterItem);
    engine::Coroutine DestroyOvenBooster(engine::Ref<Item> boosterItem);

    // ---- helpers for the board's pieces ----
    /// The in-level display: the scene's field, else UITop.Ins (a stand-in when neither exists).
    IUITop& Top();
    /// A template by resource path, loaded once per board (patched resources first).
    std::shared_ptr<engine::Template> LoadTemplate(const std::string& path);
    /// The sprite of a template's root sprite renderer, or null.
    std::shared_ptr<engine::Sprite> TemplateSprite(const std::string& path);
    /// An object from `path` made a child of `parent` keeping its world placement, named `name`, at the board
    /// position `position`; null when the template does not load.
    engine::GameObject* CreateLayerObject(const std::string& path, engine::Transform* parent,
                                          const std::string& name, engine::Vector3 position);
    /// An effect of the shared effect pool, made from the template at `path`, placed at `worldPosition` (z of
    /// the position kept); null when the template does not load.
    engine::GameObject* SpawnEffect(const std::string& path, engine::Vector3 worldPosition);
    /// The instance a popup opener opened last, or null.
    static engine::GameObject* PopupInstance(const engine::Ref<IPopupOpener>& opener);
    /// Closes the opener's last instance through its Popup, when it still exists.
    static void ClosePopup(const engine::Ref<IPopupOpener>& opener);
    /// The board is idle: waiting for a swap, nothing locked, matching, destroying, dropping or flying.
    bool IsIdle() const;

    static void Describe(engine::Reflect<Board>& r);

private:
    void BuildTiles();
    void BuildTileBorders();
    void BuildGrass();
    void BuildWaffles();
    void BuildItems();
    void BuildFences();
    void BuildFreezes();
    void BuildCages();
    void BuildCollectibleBoxes();
    void HandleInput();
    /// The target number (1..4) of the first target of `type` (and colour, when `color` >= 0) with something
    /// left, after counting one off it; 0 when none.
    int TakeTarget(TARGET_TYPE type, int color);
    /// Makes the flying copy of a collected thing and starts its flight to target `order`.
    void FlyToTarget(int order, const std::string& name, const std::string& spritePath,
                     engine::Vector3 position, bool scaled);
    engine::Coroutine EndOfTurn();

    std::map<std::string, std::shared_ptr<engine::Template>> templates_;
    std::map<std::string, std::shared_ptr<engine::Sprite>> sprites_;
};
