// The opening and the closing of a level on the board: the target popup, the completed test, stars and the
// saved result, the win, bonus time, the VIP moves, the final lose, the praise popups and the five-moves
// piece.

#include <cmath>

#include "board/Board.h"
#include "board/Item.h"
#include "board/Node.h"
#include "board/services/BoardServices.h"
#include "board/services/ISimpleFlyItem.h"
#include "board/services/IUITarget.h"
#include "board/services/JustForGetCamera.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game-data/config/Configure.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/paths/PrefabPath.h"
#include "game-data/progress/GameData.h"
#include "game-data/services/GameServices.h"

using engine::Vector3;

namespace {
void OpenPopup(const engine::Ref<IPopupOpener>& opener, bool isAddBg, bool addWinBg) {
    if (IPopupOpener* o = opener.Get()) o->OpenPopup(isAddBg, addWinBg);
}

engine::Transform* MovesLabel() {
    engine::Text* label = BoardServices::UITop().movesText.Get();
    return label ? label->transform() : nullptr;
}

/// Flies the reward picture `picture` from a new flyPrefab instance to the moves label.
void FlyToMoves(engine::GameObject* flying, int picture) {
    // A missing picture or label only drops the animation; the callers add the moves themselves,
    // whether or not anything flies.
    engine::Transform* goal = MovesLabel();
    if (!flying || !goal) return;
    if (auto* fly = flying->GetComponent<ISimpleFlyItem>())
        fly->Fly({engine::Value(picture), engine::Value(goal)});
}
}  // namespace

// Each counter is compared with exactly zero, so code that lowers one has to stop there: a
// negative count would keep the level from ever completing.
bool Board::IsLevelCompleted() const {
    return target1Left == 0 && target2Left == 0 && target3Left == 0 && target4Left == 0;
}

// Reaching a threshold earns its star. With thresholds 1000, 2000 and 3000, a score of 2000 is no
// longer below the second but is below the third, which gives 2. The chain expects the thresholds
// in rising order.
void Board::SetStars() {
    const LevelLoader* loader = LevelLoader::instance();
    if (!loader) return;
    if (score < loader->score1Star)
        star = 0;
    else if (score < loader->score2Star)
        star = 1;
    else if (score < loader->score3Star)
        star = 2;
    else
        star = 3;
}

void Board::SaveLevelInfo() {
    // The stars are worked out from the current score first, because the save below writes the
    // star field.
    SetStars();
    const LevelLoader* loader = LevelLoader::instance();
    GameData* data = GameData::Ins();
    if (!loader || !data) return;
    data->SaveLevelStatistics(loader->level, score, star);
    const Configure* config = Configure::instance();
    int maxLevel = config ? config->maxLevel : 100;
    // Only winning the newest opened level opens the next one. Replaying level 3 with level 7
    // opened leaves the progress at 7, and winning the last level opens nothing beyond it.
    if (data->GetOpendedLevel() == loader->level && loader->level < maxLevel)
        data->SaveOpendedLevel(loader->level + 1);
}

void Board::ShowWinPopup() {
    BoardServices::SkipSettlementBtn().SetButtonState(false);
    // This also stops PreWinAutoPlay, whether it made this call itself or the player cut it short.
    // Combo tasks stopped here only give back their share of the hold, so the state set next is
    // not overwritten by them.
    StopAllCoroutines();
    // A won board takes no more swaps, however it was won (the skip button may end bonus time while a
    // rainbow's change holds the board in DESTROYING_ITEMS, which the update would turn back into a swap).
    state = GAME_STATE::OPENING_POPUP;
    // A star caught in mid-flight belongs to a task that was just stopped and can no longer remove
    // it, which is why the board keeps it in a field.
    if (engine::GameObject* star = tempStar.Get()) engine::Destroy(star);
    tempStar.Reset();
    OpenPopup(winPopup, false, true);
    SaveLevelInfo();
    if (!GameServices::DailyTasks().IsComplete(TaskType::PassLelve))
        GameServices::DailyTasks().AddProgress(TaskType::PassLelve, 1);
    GameServices::Audio().PopupWinAudio();
}

// Starts the opening sequence as a task; the board accepts swaps only once that task sets
// WAITING_USER_SWAP.
void Board::TargetPopup() {
    StartCoroutine(StartTargetPopup(), "StartTargetPopup");
}

engine::Coroutine Board::StartTargetPopup() {
    state = GAME_STATE::OPENING_POPUP;
    co_await engine::WaitForSeconds(0.5f);
    GameServices::Audio().PopupTargetAudio();
    OpenPopup(targetPopup, true, true);
    co_await engine::WaitForSeconds(1.0f);
    if (engine::GameObject* shown = PopupInstance(targetPopup)) {
        // The popup's target panel (its second child): each shown target flies to its slot on the display.
        engine::Transform* holder = shown->transform()->GetChild(1);
        if (auto* panel = holder ? holder->gameObject()->GetComponent<IUITarget>() : nullptr) {
            const engine::Ref<engine::Image>* icons[] = {&panel->target1, &panel->target2, &panel->target3,
                                                         &panel->target4};
            for (int n = 0; n < 4; ++n) {
                engine::Image* icon = icons[n]->Get();
                if (!icon || !icon->gameObject()->activeInHierarchy()) continue;
                // The index counts from 0 while the targets count from 1, hence n + 1. Icons that
                // are not active are skipped above, so a level with two targets starts two
                // flights.
                if (engine::GameObject* copy = getFlyItem(icon))
                    StartCoroutine(CollectItemAnim(copy, n + 1, false), "CollectItemAnim");
            }
        }
        ClosePopup(targetPopup);
    }
    co_await engine::WaitForSeconds(0.5f);
    state = GAME_STATE::WAITING_USER_SWAP;
    // With help on show, no hint check is started from here.
    if (BoardServices::Help().help())
        BoardServices::Help().Show();
    else
        StartCoroutine(CheckHint(), "CheckHint");
    if (const Configure* config = Configure::instance(); config && config->beginFiveMoves)
        StartCoroutine(Plus5MovesPopup(), "Plus5MovesPopup");
}

engine::Coroutine Board::Plus5MovesPopup() {
    // Cleared before the first wait, so the popup appears once for each time the flag is set.
    if (Configure* config = Configure::instance()) config->beginFiveMoves = false;
    OpenPopup(plus5MovesPopup, true, true);
    co_await engine::WaitForSeconds(1.0f);
    ClosePopup(plus5MovesPopup);
}

// Runs bonus time in three stages: cookies are turned into specials for the moves left, the
// specials are set off until none remains, and the win popup opens. While the state is
// PRE_WIN_AUTO_PLAYING, DestroyNeighborSpecialItem returns at once, so blasts do not damage their
// neighbours through it.
engine::Coroutine Board::PreWinAutoPlay() {
    HideHint();
    dropTime = 1;
    state = GAME_STATE::OPENING_POPUP;
    co_await engine::WaitForSeconds(0.5f);
    OpenPopup(completedPopup, true, true);
    GameServices::Audio().BounsTimeAudio();
    co_await engine::WaitForSeconds(1.0f);
    ClosePopup(completedPopup);
    co_await engine::WaitForSeconds(0.5f);
    state = GAME_STATE::PRE_WIN_AUTO_PLAYING;
    BoardServices::SkipSettlementBtn().SetButtonState(true);

    // The moves left become specials: a gold star flies from the moves label to a cookie, which turns into
    // its colour's column, row or bomb breaker as it goes.
    std::vector<engine::Ref<Item>> cookies;
    // Held as references because the loop waits between cookies and one may be gone by its turn;
    // it is then skipped and its move is not spent. At most moveLeft cookies are drawn, so the
    // count cannot fall below zero here.
    for (Item* piece : GetRandomItems(moveLeft)) cookies.emplace_back(piece);
    auto starPrefab = LoadTemplate(PrefabPath::StarGold());
    for (auto& ref : cookies) {
        Item* cookie = ref.Get();
        if (!cookie) continue;
        // Chosen before the flight, so that the type is already set when Destroy is called on the
        // cookie at the end.
        cookie->SetRandomNextType();
        cookie->nextSound = false;
        moveLeft -= 1;
        Top().DecreaseMoves(true);
        engine::Transform* label = MovesLabel();
        Vector3 from = label ? label->position() : Vector3::zero();
        tempStar = starPrefab ? engine::Instantiate(starPrefab, nullptr, false) : nullptr;
        if (engine::GameObject* star = tempStar.Get()) star->transform()->SetPosition(from);
        float began = engine::Time::time();
        for (;;) {
            // Progress of a 0.2 second flight, held between 0 and 1. The sine term bends the
            // straight line: after 0.1 seconds t is 0.5 and the star is a full unit off in x and
            // y, and at both ends the offset is zero.
            float t = std::clamp((engine::Time::time() - began) / 0.2f, 0.0f, 1.0f);
            engine::GameObject* star = tempStar.Get();
            Item* goal = ref.Get();
            if (star && goal) {
                Vector3 to = goal->transform()->position();
                star->transform()->SetPosition(Vector3::Lerp(from, to, t) +
                                               Vector3(1, 1, 0) * std::sin(engine::Mathf::PI * t));
            }
            // Tested after the star is placed, so the last step puts it on the cookie. The time
            // alone ends the loop, even if the star or the cookie vanished on the way.
            if (t >= 1) break;
            co_await engine::NextFrame();
        }
        if (engine::GameObject* star = tempStar.Get()) engine::Destroy(star);
        tempStar.Reset();
        // Read again from the reference, since frames have passed and the earlier pointer may be
        // stale.
        if (Item* goal = ref.Get()) goal->Destroy(false, false);
        co_await engine::WaitForSeconds(0.1f);
    }
    co_await engine::WaitForSeconds(0.5f);
    // The list is built anew each round: one blast may set off other specials, and the plain
    // pointers in it must not be used across the waits below.
    for (auto specials = GetAllSpecialItems(); !specials.empty(); specials = GetAllSpecialItems()) {
        Item* chosen = specials[engine::Random::Logic().Range(0, static_cast<int>(specials.size()))];
        // No swap has given this rainbow a colour, so one is drawn from the level's colours before
        // the rainbow itself is destroyed.
        if (chosen->type == ITEM_TYPE::COOKIE_RAINBOW)
            if (LevelLoader* loader = LevelLoader::instance())
                chosen->DestroyItemsSameColor(loader->RandomColor(), false);
        chosen->Destroy(false, false);
        while (destroyingItems >= 1) co_await engine::WaitForSeconds(0.1f);
        co_await engine::WaitForEndOfFrame();
        // The columns fall only after the destroyed pieces are gone, and the next round starts
        // only when the fall has ended.
        Drop();
        while (droppingItems >= 1) co_await engine::WaitForSeconds(0.1f);
        co_await engine::WaitForEndOfFrame();
        // Matches are cleared once no special is left. The call is awaited, so a special created
        // by them is found when the loop builds its list again.
        if (GetAllSpecialItems().empty()) co_await DestroyMatches();
    }
    while (destroyingItems >= 1) co_await engine::WaitForSeconds(0.1f);
    co_await engine::WaitForEndOfFrame();
    while (droppingItems >= 1) co_await engine::WaitForSeconds(0.1f);
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForSeconds(0.5f);
    state = GAME_STATE::OPENING_POPUP;
    // Has to stay the last statement, because it stops all the board's tasks, this one included.
    ShowWinPopup();
}

// Sets the moves to 5 rather than adding 5, unlike Add_5MovesItemDestory.
engine::Coroutine Board::vipFree5() {
    JustForGetCamera* holder = JustForGetCamera::Ins();
    engine::Ref<engine::GameObject> flying;
    if (flyPrefab && holder && holder->uiCanvas)
        flying = engine::Instantiate(flyPrefab, holder->uiCanvas->transform(), false);
    co_await engine::WaitForSeconds(1.0f);
    FlyToMoves(flying.Get(), 5);
    moveLeft = 5;
    Top().SetAddMoves(5);
    state = GAME_STATE::WAITING_USER_SWAP;
    // CheckHint leaves this counter raised when it finds no moves left. Without the reset, the
    // Hint call below would see a check already running and return.
    checkHintCall = 0;
    Hint();
    _vipFree5 = true;
}

engine::Coroutine Board::showFinalLose() {
    co_await engine::WaitForSeconds(0.8f);
    OpenPopup(finalLosePopup, false, true);
}

void Board::ShowInspiringPopup() {
    // Drawn from the logic stream, so each praise popup shifts the later draws of the game.
    int encouraging = engine::Random::Logic().Range(0, 3);
    engine::Ref<IPopupOpener> opener = encouraging == 0   ? amazingPopup
                                       : encouraging == 1 ? excellentPopup
                                                          : greatPopup;
    StartCoroutine(InspiringPopup(opener, encouraging), "InspiringPopup");
    if (encouraging == 0)
        GameServices::Audio().amazingAudio();
    else if (encouraging == 1)
        GameServices::Audio().exellentAudio();
    else
        GameServices::Audio().greatAudio();
}

engine::Coroutine Board::InspiringPopup(engine::Ref<IPopupOpener> popupOpener, int encouraging) {
    if (showingInspiringPopup)
        co_await engine::NextFrame();
    else
        showingInspiringPopup = true;
    OpenPopup(popupOpener, true, true);
    co_await engine::WaitForSeconds(1.0f);
    // The number has to name the same popup that was passed as the opener: 0 amazing, 1 excellent,
    // 2 great. A new praise popup needs its case both here and in ShowInspiringPopup.
    ClosePopup(encouraging == 2 ? greatPopup : encouraging == 1 ? excellentPopup : amazingPopup);
    co_await engine::WaitForSeconds(1.0f);
    showingInspiringPopup = false;
}

void Board::AddMosesItemDestory(Node* ItemNode) {
    // The task is started by its name as a string, so renaming the coroutine means changing this
    // text too; the compiler will not point it out.
    StartCoroutine("Add_5MovesItemDestory", engine::Value(ItemNode));
}

namespace {
/// The five moves on their way count as a flight, so the turn's dispatch waits for them before it tests for
/// the last move (they never land under a lose popup). A stopped task lets go of its count too.
struct PendingMoves {
    // A reference rather than a plain pointer, since the board may be gone by the time the task is
    // torn down.
    engine::Ref<Board> board;
    explicit PendingMoves(Board* b) : board(b) { b->flyingItems += 1; }
    // A copy would lower the count a second time for a single raise.
    PendingMoves(const PendingMoves&) = delete;
    PendingMoves& operator=(const PendingMoves&) = delete;
    ~PendingMoves() {
        if (Board* b = board.Get()) b->flyingItems -= 1;
    }
};
}  // namespace

engine::Coroutine Board::Add_5MovesItemDestory(engine::Ref<Node> itemNode) {
    // Lives until the coroutine ends, so flyingItems drops only after the five moves are in
    // moveLeft. Letting go earlier would allow the test for the last move to run on the old count.
    PendingMoves pending(this);
    JustForGetCamera* holder = JustForGetCamera::Ins();
    engine::Ref<engine::GameObject> flying;
    if (flyPrefab && holder && holder->uiCanvas && holder->mainCamera) {
        engine::Canvas* canvas = holder->uiCanvas.Get();
        flying = engine::Instantiate(flyPrefab, canvas->transform(), false);
        // If the node is gone the picture keeps the place its prefab gave it, and still flies to
        // the label.
        if (Node* n = itemNode.Get(); n && flying) {
            // From the piece's place on the board, through the board camera, to the canvas.
            Vector3 screen = holder->mainCamera->WorldToScreenPoint(n->BoardPosition());
            Vector3 onCanvas = canvas->ScreenToWorld({screen.x, screen.y});
            flying->transform()->SetPosition(onCanvas);
        }
    }
    co_await engine::WaitForSeconds(0.1f);
    FlyToMoves(flying.Get(), 5);
    co_await engine::WaitForSeconds(0.8f);
    // Added outside the checks above, so the player gets the moves even when no picture could be
    // made.
    moveLeft += 5;
    Top().SetAddMoves(5);
}

engine::Coroutine Board::ShowPopupAds() {
    co_await engine::WaitForSeconds(0.1f);
}
