// The game from the splash to the map, into a level and back, headless with the shipped scenes and every
// library, every tap pressed through the input devices at the on-screen place of the real button:
//
// - the win road: the splash's tap and fade to the map, level 1's button and pre-level popup, play (five
//   action points spent), the tutorial steps of level 1 letting only their swaps through, turns to the win,
//   the win popup's stars one by one, next, and the map with level 2 opened and its popup open by itself;
//   the banner shows over the level and goes on the map;
// - the lose road: moves run out, the out-of-moves popup, a keep for coins, out of moves again, a second keep
//   50 coins dearer that puts a rainbow on the booster bar (its count shown with its holder), out of moves a
//   third time, giving up, the final-lose popup, try again, and the same level's popup on the map.
//
// Screenshots of the splash, the map, the pre-level popup, the Play scene and the win and out-of-moves popups
// are drawn offscreen, checked not to be blank and kept in the build tree (artefacts/screenshots).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "SceneFlowFixture.h"
#include "board/Board.h"
#include "board/Item.h"
#include "board/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "framework/localisation/LocalizedUtil.h"
#include "game-data/config/Configure.h"
#include "game-data/data/ItemKind.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/progress/GameData.h"
#include "game-data/services/GameServices.h"
#include "level-flow/Booster.h"
#include "level-flow/CommonTip.h"
#include "level-flow/FinalLosePopup.h"
#include "level-flow/Help.h"
#include "level-flow/SkipSettlementBtn.h"
#include "level-flow/UILevel.h"
#include "level-flow/UILevelPopup.h"
#include "level-flow/UILosePopup.h"
#include "level-flow/UITop.h"
#include "level-flow/UIWinPopup.h"
#include "meta/daily/GetItemPopup.h"
#include "tests/level-flow/scenario/BoardTouches.h"
#include "tests/support/OffscreenShot.h"

namespace sceneflow {
namespace {

using engine::GameObject;
using Tessel::Localization::LocalizedUtil;

constexpr int kWidth = 1080, kHeight = 1920;

/// The first live component of type T under the scene's canvas (popups are made there), or null.
template <class T>
T* OnCanvas() {
    GameObject* canvas = GameObject::Find("Canvas");
    if (!canvas) return nullptr;
    for (T* found : canvas->GetComponentsInChildren<T>(false)) return found;
    return nullptr;
}

struct GameFlow : SceneFlow {
    // ---- taps and drags through the input devices ----

    static engine::Vector2 ScreenOf(GameObject* object) { return boardtouch::ScreenOfObject(object); }
    /// Presses and releases on the button at `path` (an object of the scene or of a popup).
    void Tap(const std::string& path) {
        GameObject* target = Find(path);
        ASSERT_NE(target, nullptr) << path;
        ASSERT_TRUE(target->activeInHierarchy()) << path;
        Tap(target);
    }
    void Tap(GameObject* target) {
        engine::Vector2 at = ScreenOf(target);
        ASSERT_TRUE(at.x > 0 && at.x < kWidth && at.y > 0 && at.y < kHeight)
            << target->name << " is off the screen at " << at.x << ", " << at.y;
        engine::InputDevice::MouseMove(at);
        engine::InputDevice::MouseButton(0, true);
        h.Step();
        engine::InputDevice::MouseButton(0, false);
        h.Step();
    }

    Board* board() const { return Board::Ins(); }
    bool Settle() {
        return h.RunUntil([&] { return board() && board()->IsIdle(); }, 30);
    }

    void Drag(int i, int j, int di, int dj) { boardtouch::Drag(h, *board(), i, j, di, dj); }
    int ColourAt(int i, int j) const {
        Node* n = board()->GetNode(i, j);
        Item* p = n ? n->item.Get() : nullptr;
        return p && p->Movable() && ItemKind::IsPlainCookie(p->type) ? p->color : 0;
    }
    /// A swap of two plain cookies that lines up three.
    bool FindMatchingSwap(int& i0, int& j0, int& di, int& dj) const {
        return boardtouch::FindMatchingSwap([this](int i, int j) { return ColourAt(i, j); }, i0, j0, di, dj);
    }
    /// One turn: some swap that makes a run, until the board waits again or a popup ends the level.
    void PlayATurn() {
        int i = 0, j = 0, di = 0, dj = 0;
        ASSERT_TRUE(FindMatchingSwap(i, j, di, dj)) << "no swap left on the board";
        int moves = board()->moveLeft;
        Drag(i, j, di, dj);
        ASSERT_TRUE(h.RunUntil([&] { return board()->moveLeft < moves; }, 2)) << "the swap was not played";
        ASSERT_TRUE(h.RunUntil(
            [&] { return board()->IsIdle() || board()->state != GAME_STATE::WAITING_USER_SWAP; }, 30));
    }

    // ---- screens ----

    void Screenshot(const std::string& name) { testsupport::ShootAndCheck(name, kWidth, kHeight); }

    /// Boots from the splash and taps through to the map.
    void ToTheMap() {
        ASSERT_TRUE(h.LoadScene("Splash")) << h.log().Dump();
        h.RunFor(0.5);
        ASSERT_EQ(SceneName(), "Splash");
        ASSERT_NE(GameData::Ins(), nullptr) << "the splash boots the game data";
        SignInTakenToday();
        Screenshot("splash");
        Tap("Canvas/StartButton");
        ASSERT_TRUE(h.RunUntil([&] { return SceneName() == "Map"; }, 3)) << "the tap fades to the map";
        ASSERT_TRUE(h.RunUntil([&] { return !SceneTransition::isLoading; }, 3)) << "the fade ends";
        h.RunFor(0.5);
    }
    UILevelPopup* LevelPopupShown() { return OnCanvas<UILevelPopup>(); }
    /// The state the map's button of `level` shows.
    MAP_LEVEL_STATUS StatusOnTheMap(int level) {
        GameObject* button = Find(LevelButton(level));
        UILevel* shown = button ? button->GetComponent<UILevel>() : nullptr;
        EXPECT_NE(shown, nullptr) << "level " << level;
        return shown ? shown->status : MAP_LEVEL_STATUS::LOCKED;
    }
    static std::string LevelButton(int level) {
        return "Canvas/Scroll View/Viewport/Content/Levels/Level " + std::to_string(level);
    }
    /// Taps a level's button on the map and waits for its pre-level popup.
    UILevelPopup* OpenLevelFromTheMap(int level) {
        Tap(LevelButton(level));
        EXPECT_TRUE(h.RunUntil([&] { return LevelPopupShown() != nullptr; }, 2)) << "level " << level;
        h.RunFor(0.4);  // the popup has opened
        return LevelPopupShown();
    }
    /// The pre-level popup's play button, then the fade to the level and its opening.
    void PlayFromThePopup(UILevelPopup* popup) {
        Tap(popup->transform()->Find("PlayButton")->gameObject());
        ASSERT_TRUE(h.RunUntil([&] { return SceneName() == "Play"; }, 3)) << "play fades to the level";
        ASSERT_TRUE(h.RunUntil([&] { return !SceneTransition::isLoading; }, 3));
        ASSERT_NE(board(), nullptr);
        ASSERT_TRUE(Settle()) << "the level did not open";
    }
    std::string TutorialStep() const {
        Help* help = Help::instance();
        if (!help || !help->gameObject()->activeInHierarchy()) return "";
        GameObject* step = help->current.Get();
        return step && step->activeInHierarchy() ? step->name : "";
    }
};

// ---- the win road ----

TEST_F(GameFlow, FromTheSplashThroughLevelOneToTheMapWithLevelTwoOpened) {
    ToTheMap();
    Screenshot("map");
    ASSERT_EQ(LevelPopupShown(), nullptr) << "no popup opens by itself on a first start";
    int points = GameServices::ActionPoints().CurrentAP();

    UILevelPopup* popup = OpenLevelFromTheMap(1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->levelText->text, "1");
    Screenshot("pre-level-popup");
    PlayFromThePopup(popup);
    EXPECT_EQ(GameServices::ActionPoints().CurrentAP(), points - 5) << "a level costs five action points";
    EXPECT_TRUE(host->bannerShown) << "the level shows the banner";
    EXPECT_EQ(LevelLoader::instance()->level, 1);
    Screenshot("play");

    // The tutorial of level 1: step 1 takes every touch, step 2 lets only its swap through.
    ASSERT_EQ(TutorialStep(), "Level 1 Step 1");
    int moves = board()->moveLeft;
    Drag(1, 3, 1, 0);
    h.RunFor(0.5);
    EXPECT_EQ(board()->moveLeft, moves) << "step 1 lets no swap through";
    Tap("Canvas/Help/Level 1 Step 1/Panel/Next");
    ASSERT_EQ(TutorialStep(), "Level 1 Step 2");
    Drag(1, 3, 0, 1);
    h.RunFor(0.5);
    EXPECT_EQ(board()->moveLeft, moves) << "step 2 refuses any swap but its own";
    Drag(1, 3, 1, 0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board()->moveLeft, moves - 1) << "the taught swap plays";
    EXPECT_EQ(TutorialStep(), "Level 1 Step 3");

    // Turns until the target is met; bonus time is skipped with its button.
    PopupOpener* winOpener = dynamic_cast<PopupOpener*>(board()->winPopup.Get());
    ASSERT_NE(winOpener, nullptr);
    for (int frame = 0; frame < 6000 && !winOpener->InsPopup(); ++frame) {
        SkipSettlementBtn* skip = SkipSettlementBtn::Ins();
        if (skip && skip->jumpGameBtn->activeInHierarchy()) {
            h.RunFor(0.3);
            Tap(skip->jumpGameBtn.Get());
        } else if (board()->state == GAME_STATE::WAITING_USER_SWAP && board()->IsIdle() &&
                   board()->moveLeft > 0) {
            PlayATurn();
            if (HasFatalFailure()) return;
        } else {
            h.Step();
        }
    }
    ASSERT_NE(winOpener->InsPopup(), nullptr) << "level 1 was not won";
    UIWinPopup* win = winOpener->InsPopup()->GetComponent<UIWinPopup>();
    ASSERT_NE(win, nullptr);

    // The stars show one by one, 0.3 s apart, from half a second after the popup opened.
    h.Step();
    int stars = win->_star;
    ASSERT_GE(stars, 1) << "the target score earns a star";
    std::vector<double> shownAt;
    double opened = engine::Time::timeAsDouble();
    for (int frame = 0; frame < 150 && static_cast<int>(shownAt.size()) < stars; ++frame) {
        engine::Image* next = shownAt.size() == 0   ? win->star1.Get()
                              : shownAt.size() == 1 ? win->star2.Get()
                                                    : win->star3.Get();
        if (next->gameObject()->activeSelf()) shownAt.push_back(engine::Time::timeAsDouble() - opened);
        h.Step();
    }
    ASSERT_EQ(static_cast<int>(shownAt.size()), stars);
    EXPECT_NEAR(shownAt[0], 0.5, 0.06);
    for (size_t k = 1; k < shownAt.size(); ++k) EXPECT_NEAR(shownAt[k] - shownAt[k - 1], 0.3, 0.06);
    ASSERT_TRUE(h.RunUntil([&] { return win->scoreText->text == std::to_string(board()->score); }, 3));
    h.RunFor(0.5);
    Screenshot("win-popup");
    EXPECT_EQ(GameData::Ins()->GetLevelStar(1), stars);

    int coins = GameData::Ins()->GetPlayerCoin();
    Tap(win->transform()->Find("Btns/NextBtn")->gameObject());
    ASSERT_TRUE(h.RunUntil([&] { return SceneName() == "Map"; }, 3)) << "next fades to the map";
    EXPECT_EQ(GameData::Ins()->GetPlayerCoin(), coins + 2);
    EXPECT_EQ(GameData::Ins()->GetOpendedLevel(), 2);
    ASSERT_TRUE(h.RunUntil([&] { return !SceneTransition::isLoading; }, 3));
    EXPECT_FALSE(host->bannerShown) << "the map hides the banner";
    EXPECT_EQ(StatusOnTheMap(1), MAP_LEVEL_STATUS::OPENED);
    EXPECT_EQ(StatusOnTheMap(2), MAP_LEVEL_STATUS::CURRENT) << "the map shows level 2 opened";
    EXPECT_EQ(StatusOnTheMap(3), MAP_LEVEL_STATUS::LOCKED);
    ASSERT_TRUE(h.RunUntil([&] { return LevelPopupShown() != nullptr; }, 3))
        << "level 2's popup opens by itself";
    h.Step();
    EXPECT_EQ(LevelPopupShown()->levelText->text, "2");
    EXPECT_EQ(Configure::instance()->autoPopup, 2) << "kept: only the rating prompt clears it";
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

// ---- the lose road ----

TEST_F(GameFlow, OutOfMovesKeepForCoinsThenGiveUpAndTryAgain) {
    constexpr int kLevel = 6;  // a level without a tutorial
    constexpr int kSpare = 30;
    ToTheMap();
    GameData::Ins()->SaveOpendedLevel(kLevel);
    GameData::Ins()->SetAmount(RewardType::PlayCoin, 900 + 950 + kSpare);
    GameData::Ins()->SetAmount(RewardType::RainbowBreaker, 0);
    // The map shows the opened level once it is built again.
    ASSERT_TRUE(h.LoadScene("Map"));
    h.RunFor(0.5);
    UILevelPopup* popup = OpenLevelFromTheMap(kLevel);
    ASSERT_NE(popup, nullptr);
    PlayFromThePopup(popup);
    ASSERT_EQ(LevelLoader::instance()->level, kLevel);
    ASSERT_EQ(TutorialStep(), "");

    // Two moves left: both played, the moves run out with the targets still open.
    board()->moveLeft = 2;
    UITop::Ins()->moves = 2;
    auto loseShown = [] { return OnCanvas<UILosePopup>(); };
    for (int turn = 0; turn < 2; ++turn) {
        PlayATurn();
        if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(h.RunUntil([&] { return loseShown() != nullptr; }, 5)) << "the out-of-moves popup opens";
    ASSERT_FALSE(board()->IsLevelCompleted());
    h.RunFor(0.5);
    UILosePopup* lose = loseShown();
    EXPECT_EQ(lose->keepCost->text, "900");
    EXPECT_FALSE(lose->rainbow->activeSelf());
    Screenshot("lose-popup");

    Booster* bar = Booster::instance();
    ASSERT_NE(bar, nullptr);
    GameObject* rainbowHolder = bar->rainbowAmount->transform()->parent()->gameObject();
    ASSERT_FALSE(rainbowHolder->activeInHierarchy()) << "none owned: the bar shows no rainbow count";

    // Keeps for coins: each gives five moves back, the second costs 50 more and adds a rainbow.
    const int prices[] = {900, 950};
    int coins = 900 + 950 + kSpare;
    for (int keep = 0; keep < 2; ++keep) {
        SCOPED_TRACE("keep " + std::to_string(keep + 1));
        lose = loseShown();
        ASSERT_NE(lose, nullptr);
        EXPECT_EQ(lose->keepCost->text, std::to_string(prices[keep]));
        EXPECT_EQ(lose->rainbow->activeSelf(), keep > 0) << "the rainbow mark shows from the second keep";
        Tap(lose->transform()->Find("KeepBtn")->gameObject());
        coins -= prices[keep];
        EXPECT_EQ(GameData::Ins()->GetPlayerCoin(), coins);
        EXPECT_EQ(board()->moveLeft, 5);
        EXPECT_EQ(board()->state, GAME_STATE::WAITING_USER_SWAP);
        EXPECT_EQ(GameData::Ins()->GetItemAmount(RewardType::RainbowBreaker), keep);
        ASSERT_TRUE(h.RunUntil([&] { return loseShown() == nullptr; }, 1)) << "the popup closes";
        ASSERT_TRUE(Settle());
        if (keep > 0) {
            EXPECT_TRUE(rainbowHolder->activeInHierarchy()) << "the new rainbow shows with its holder";
            EXPECT_EQ(bar->rainbowAmount->text, "1");
            EXPECT_FALSE(bar->addRainbow->gameObject()->activeSelf());
        }

        // The five moves, played to the end: out of moves again.
        for (int turn = 0; turn < 5 && !loseShown(); ++turn) {
            PlayATurn();
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(h.RunUntil([&] { return loseShown() != nullptr; }, 5)) << "out of moves again";
        h.RunFor(0.5);
    }
    lose = loseShown();
    EXPECT_EQ(lose->keepCost->text, "1000") << "each keep costs 50 more than the one before";
    EXPECT_TRUE(lose->rainbow->activeSelf());

    // Giving up: the final-lose popup half a second after the close.
    Tap(lose->transform()->Find("Close")->gameObject());
    ASSERT_TRUE(h.RunUntil([&] { return OnCanvas<FinalLosePopup>() != nullptr; }, 2));
    EXPECT_EQ(loseShown(), nullptr);
    h.RunFor(1.2);
    FinalLosePopup* finalLose = OnCanvas<FinalLosePopup>();
    EXPECT_EQ(finalLose->ScoreText->text, std::to_string(board()->score));
    EXPECT_EQ(GameData::Ins()->GetPlayerCoin(), kSpare) << "giving up costs nothing";

    // The lose's interstitial lies over the popup until the desktop host's advert panel has played it.
    ASSERT_TRUE(h.RunUntil([&] { return Find("DesktopHost/Advert") == nullptr; }, 4));
    Tap(finalLose->transform()->Find("Btns/TryBtn")->gameObject());
    ASSERT_TRUE(h.RunUntil([&] { return SceneName() == "Map"; }, 3)) << "try again fades to the map";
    ASSERT_TRUE(h.RunUntil([&] { return LevelPopupShown() != nullptr; }, 3))
        << "the level's popup opens again";
    h.Step();
    EXPECT_EQ(LevelPopupShown()->levelText->text, std::to_string(kLevel));
    EXPECT_EQ(GameData::Ins()->GetOpendedLevel(), kLevel) << "a lost level opens nothing";
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

// ---- the out-of-moves popup's offers through the desktop host's panels ----

/// The out-of-moves popup of level 6, reached as the lose road does, with purchases switched on.
struct OutOfMovesOffers : GameFlow {
    UILosePopup* OutOfMoves() {
        GameClient::DesktopHost::Settings settings;
        settings.config = Tessel::Data::Json::JObject{{"SupportIAP", true}};
        host->SetSettings(settings);
        ToTheMap();
        if (HasFatalFailure()) return nullptr;
        GameData::Ins()->SaveOpendedLevel(6);
        if (!h.LoadScene("Map")) return nullptr;
        h.RunFor(0.5);
        UILevelPopup* popup = OpenLevelFromTheMap(6);
        if (!popup) return nullptr;
        PlayFromThePopup(popup);
        // The level's own interstitial plays first.
        EXPECT_TRUE(h.RunUntil([&] { return Find("DesktopHost/Advert") == nullptr; }, 4));
        EXPECT_NE(Find("DesktopHost/Banner"), nullptr) << "the banner strip lies at the foot of the level";
        Screenshot("play-banner");
        board()->moveLeft = 1;
        UITop::Ins()->moves = 1;
        PlayATurn();
        EXPECT_TRUE(h.RunUntil([] { return OnCanvas<UILosePopup>() != nullptr; }, 5));
        h.RunFor(0.5);
        return OnCanvas<UILosePopup>();
    }
    /// The text of the toast on the screen, empty when none is shown.
    static std::string Toast() {
        CommonTip* tip = CommonTip::Ins();
        return tip && tip->gameObject()->activeInHierarchy() && tip->Content ? tip->Content->text : "";
    }
};

TEST_F(OutOfMovesOffers, TheVideoPlaysInTheAdvertPanelAndOnlyAWatchedOneGivesFiveMoves) {
    UILosePopup* lose = OutOfMoves();
    ASSERT_NE(lose, nullptr);
    // Closed early: the toast, no moves, the popup stays.
    Tap(lose->transform()->Find("VideoBtn")->gameObject());
    ASSERT_TRUE(h.RunUntil([&] { return Find("DesktopHost/Advert") != nullptr; }, 1));
    h.RunFor(1);
    Screenshot("lose-video-advert");
    Tap("DesktopHost/Advert/Close");
    h.RunFor(0.1);
    EXPECT_EQ(Find("DesktopHost/Advert"), nullptr);
    EXPECT_EQ(Toast(), LocalizedUtil::t("Watch_Ad_Not_Complete"));
    EXPECT_EQ(board()->moveLeft, 0);
    ASSERT_EQ(OnCanvas<UILosePopup>(), lose);

    // Watched to the end: five moves and the popup goes.
    h.RunFor(2.5);  // the toast has faded
    Tap(lose->transform()->Find("VideoBtn")->gameObject());
    h.RunFor(4.8);
    EXPECT_NE(Find("DesktopHost/Advert"), nullptr) << "five seconds of advert";
    EXPECT_EQ(board()->moveLeft, 0);
    h.RunFor(0.4);
    EXPECT_EQ(Find("DesktopHost/Advert"), nullptr);
    EXPECT_EQ(board()->moveLeft, UILosePopup::kKeepMoves);
    ASSERT_TRUE(h.RunUntil([] { return OnCanvas<UILosePopup>() == nullptr; }, 2)) << "the popup closes";
}

TEST_F(OutOfMovesOffers, ThePurchaseAsksInTheSandboxDialogAndOnlyBuyGivesTheMoveAndTheRewardPopup) {
    UILosePopup* lose = OutOfMoves();
    ASSERT_NE(lose, nullptr);
    GameObject* buy = lose->transform()->Find("Offer/BuyBtn")->gameObject();
    // The offer comes up by itself: the template's cue starts its task as the popup shows.
    ASSERT_TRUE(h.RunUntil([&] { return buy->activeInHierarchy(); }, 2)) << "purchases are switched on";
    h.RunFor(1);  // the offer has risen into place

    Tap(buy);
    ASSERT_TRUE(h.RunUntil([&] { return Find("DesktopHost/Purchase") != nullptr; }, 1));
    Screenshot("lose-purchase-dialog");
    Tap("DesktopHost/Purchase/Cancel");
    h.RunFor(0.1);
    EXPECT_EQ(Find("DesktopHost/Purchase"), nullptr);
    EXPECT_EQ(Toast(), LocalizedUtil::t("Purchase_Fail"));
    EXPECT_EQ(board()->moveLeft, 0);
    ASSERT_EQ(OnCanvas<UILosePopup>(), lose);

    h.RunFor(2.5);
    Tap(buy);
    ASSERT_TRUE(h.RunUntil([&] { return Find("DesktopHost/Purchase") != nullptr; }, 1));
    Tap("DesktopHost/Purchase/Buy");
    h.RunFor(0.5);
    EXPECT_EQ(board()->moveLeft, UILosePopup::kPurchaseMoves);
    EXPECT_NE(OnCanvas<GetItemPopup>(), nullptr) << "the goods are shown and credited by the reward popup";
    Screenshot("lose-purchase-bought");
}

}  // namespace
}  // namespace sceneflow
