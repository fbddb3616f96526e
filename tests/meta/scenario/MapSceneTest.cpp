// The level map through the shipped Map scene: centring on my level and the back-to-my-level button, the
// after-return offer (pre-level popup or rating prompt), the top bar, map tips, the developer button, and
// the popup buttons (open once, or toast while their screen is not there).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/localisation/LocalizedUtil.h"
#include "game-data/events/EventManager.h"
#include "game-data/level/LevelLoader.h"
#include "level-flow/Help.h"
#include "meta/map/ActionPointManager.h"
#include "meta/map/FiveStarPopup.h"
#include "meta/map/MapClick.h"
#include "meta/map/MapTip.h"
#include "meta/map/MapTipPopup.h"
#include "tests/meta/scenario/MapFixture.h"
#include "tests/support/PopupTemplateCheck.h"

namespace maptest {
namespace {

using Tessel::Security::PlayerPrefsAES;

// Distance that centring keeps between the scroll offset and a level's position: the map scrolls
// to kCentre - y, so offset plus y comes to about 1714.3 for the centred level.
constexpr float kCentre = 1920.0f / 1.12f;

struct MapScreen : MapFixture {};

// Sets the opened level and the coins before the map exists, so the first frame must already show
// the final values.
TEST_F(MapScreen, TheFirstStartCentresOnTheOpenedLevelAndFillsTheTopBar) {
    Boot();
    SetOpened(12);
    LevelLoader::instance()->level = 0;  // no level chosen yet
    // Changed before the map opens, so the label starts at the total. A change on an open map
    // counts up over time instead.
    GameData::Ins()->ChangeItem(RewardType::PlayCoin, 345);
    MapScene* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
    // The child index equals the level number here, so no 1 is subtracted.
    engine::Transform* level12 = map->levels->transform()->GetChild(12);
    EXPECT_FLOAT_EQ(map->currentPosition.y, level12->localPosition().y);
    EXPECT_NEAR(ScrollY(), kCentre - level12->localPosition().y, 0.01f);
    EXPECT_EQ(TextAt("Canvas/TopBar/CoinButton/Text"), "345");
    const auto* ap = ActionPointManager::Ins();
    EXPECT_EQ(TextAt("Canvas/TopBar/ActionPointButton/Text"),
              std::to_string(ap->CurrentAP()) + "/" + std::to_string(ap->_MaxAP));
    EXPECT_FLOAT_EQ(map->starSlider->value, 0.0f) << "no result stored in levels 11 to 20";
    EXPECT_FALSE(Shown("Canvas/foundTarget")) << "my level is on the screen";
}

// Opens the map on the chosen level 3, then uses the button to travel to the opened level 40,
// checking the scroll halfway and at its end.
TEST_F(MapScreen, AChosenLevelWinsOverTheOpenedOneButTheButtonScrollsToTheOpenedOne) {
    Boot();
    SetOpened(40);
    // Ten groups with full stars open the blocks up to level 90, well past the target level 40.
    for (int g = 0; g < 10; ++g) SetGroupStars(g, 30);  // no lock stops the scroll
    LevelLoader::instance()->level = 3;
    MapScene* map = OpenMap();
    const float level3 = map->levels->transform()->GetChild(3)->localPosition().y;
    const float level40 = map->levels->transform()->GetChild(40)->localPosition().y;
    // Offsets run from 0 at the bottom to negative values further up. Level 3 lies so low that
    // centring it would ask for a positive offset, which is cut to 0.
    EXPECT_NEAR(ScrollY(), std::min(0.0f, kCentre - level3), 0.01f)
        << "the scroll area stops at the map's bottom";
    EXPECT_FLOAT_EQ(map->currentPosition.y, level3);
    map->FoundTargetButtonClick();
    h.RunFor(0.4);
    const float halfway = ScrollY();
    // At 0.4 of 0.8 seconds the offset must lie strictly between the start at 0 and the target; a
    // jump would fail one of the two checks.
    EXPECT_LT(halfway, 0.0f);
    EXPECT_GT(halfway, kCentre - level40) << "the scroll takes 0.8 s";
    h.RunFor(0.5);
    EXPECT_NEAR(ScrollY(), kCentre - level40, 0.5f);
}

// First finds the exact edges at which the button appears, then starts the scroll back and
// interrupts it with a pointer press.
TEST_F(MapScreen, ScrollingMyLevelOutOfViewShowsTheWayBackAndATapStopsIt) {
    Boot();
    SetOpened(30);
    // Levels 31 to 60 open: the lock's scroll stop (a 28th of the long map's height below the lock) stays
    // clear.
    for (int g = 0; g < 3; ++g) SetGroupStars(g, 30);
    MapScene* map = OpenMap();
    const float c = map->currentPosition.y;
    struct Case {
        float y;
        bool shown;
    };
    // Offset plus c tells where my level stands: from 501 to 2619 it counts as in view, at 500 and
    // at 2620 the button shows. The centred position gives about 1714 and lies between them.
    for (Case k : {Case{500 - c, true}, Case{501 - c, false}, Case{kCentre - c, false}, Case{2619 - c, false},
                   Case{2620 - c, true}}) {
        SCOPED_TRACE(k.y);
        map->SetScrollY(k.y);
        h.Step();
        EXPECT_EQ(Shown("Canvas/foundTarget"), k.shown);
    }
    // Puts my level 2000 units past the lower edge, so the button is there to press and the way
    // back is long enough to be interrupted.
    map->SetScrollY(500 - c - 2000);
    h.Step();
    Press("Canvas/foundTarget");
    h.RunFor(0.3);
    const float stopped = ScrollY();
    // The event is handed straight to the scroll view's handler, without a raycast, so an empty
    // one is enough.
    engine::PointerEventData press;
    Find("Canvas/Scroll View")->GetComponent<MapClick>()->OnPointerDown(press);
    // 0.3 + 0.6 seconds is more than the 0.8 the scroll takes, so a scroll that was still running
    // would have reached its target by now.
    h.RunFor(0.6);
    EXPECT_FLOAT_EQ(ScrollY(), stopped) << "the tap leaves the map where it was";
    EXPECT_FALSE(map->tw.IsActive());
    // Rules out that the scroll had simply arrived before the tap.
    EXPECT_GT(std::fabs(ScrollY() - (kCentre - c)), 1.0f);
}

// One return to the map: the level left in autoPopup, whether the player has already rated, the
// popup expected, and what autoPopup holds afterwards.
struct Offer {
    int autoPopup;
    bool reviewed;
    const char* opens;  // the popup's object under the canvas, or "" for none
    int autoPopupAfter;
};

struct AfterReturn : MapFixture, ::testing::WithParamInterface<Offer> {};

// Looks at the map 0.3 and 0.6 seconds after it opens, on either side of the half second delay,
// and then at the state the popup leaves behind.
TEST_P(AfterReturn, TheMapOffersTheLevelOrTheRatingPromptHalfASecondLater) {
    const Offer o = GetParam();
    Boot();
    SetOpened(100);
    PlayerPrefsAES::SetBool(MapScene::kHadAlreadyReview, o.reviewed);
    Configure::instance()->autoPopup = o.autoPopup;
    OpenMap();
    h.RunFor(0.3);
    EXPECT_FALSE(Shown("Canvas/LevelPopup"));
    EXPECT_FALSE(Shown("Canvas/FiveStarPopup"));
    h.RunFor(0.3);
    // Both popups are checked in every case, so the wrong one showing fails too. An empty name
    // makes "Canvas/", which matches neither.
    for (const char* popup : {"Canvas/LevelPopup", "Canvas/FiveStarPopup"})
        EXPECT_EQ(Shown(popup), std::string(popup) == std::string("Canvas/") + o.opens) << popup;
    // Showing the rating prompt uses the value up and leaves 0; the level popup and the cases
    // without a popup keep it.
    EXPECT_EQ(Configure::instance()->autoPopup, o.autoPopupAfter);
    h.RunFor(0.6);
    // True when the level popup is the one expected: the help flag must be on with it and off
    // otherwise.
    const bool tutorial = std::string(o.opens) == "LevelPopup";
    EXPECT_EQ(Help::instance() && Help::instance()->help, tutorial);
    if (tutorial) {
        EXPECT_EQ(LevelLoader::instance()->level, o.autoPopup);
    }
}

// Levels 20 and 70 bring the rating prompt unless the player has rated, in which case they offer
// the level like their neighbours 19 and 21. 0 and 401 open nothing and keep their value.
INSTANTIATE_TEST_SUITE_P(
    Levels, AfterReturn,
    ::testing::Values(Offer{19, false, "LevelPopup", 19}, Offer{20, false, "FiveStarPopup", 0},
                      Offer{21, false, "LevelPopup", 21}, Offer{70, false, "FiveStarPopup", 0},
                      Offer{70, true, "LevelPopup", 70}, Offer{20, true, "LevelPopup", 20},
                      Offer{401, false, "", 401}, Offer{0, false, "", 0}));

// Accepts the prompt at level 20, then returns from level 70, which would prompt again if the
// answer had not been stored.
TEST_F(MapScreen, TheRatingPromptRemembersTheLikeAndClosesWhenTheGameComesBack) {
    Boot();
    Configure::instance()->autoPopup = 20;
    OpenMap();
    h.RunFor(0.6);
    engine::GameObject* prompt = Find("Canvas/FiveStarPopup");
    ASSERT_NE(prompt, nullptr);
    Press("Canvas/FiveStarPopup/LikeBtn");
    EXPECT_TRUE(PlayerPrefsAES::GetBool(MapScene::kHadAlreadyReview, false));
    EXPECT_NE(std::find(host->calls.begin(), host->calls.end(), "review"), host->calls.end())
        << "the store's rating page was asked for";
    h.RunFor(0.6);
    EXPECT_FALSE(Shown("Canvas/FiveStarPopup"));

    Configure::instance()->autoPopup = 70;
    OpenMap();
    h.RunFor(0.6);
    EXPECT_TRUE(Shown("Canvas/LevelPopup")) << "accepted once, never offered again";
}

// The second change arrives while the first count is still running. The label must end at 100 + 50
// = 150, so the earlier count may not write its own total last.
TEST_F(MapScreen, TwoCoinChangesCountUpToTheLaterTotal) {
    Boot();
    OpenMap();
    GameData::Ins()->ChangeItem(RewardType::PlayCoin, 100);
    h.RunFor(0.2);
    // Needs a plain number in the label: std::stoi throws on other text.
    const int midway = std::stoi(TextAt("Canvas/TopBar/CoinButton/Text"));
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 100);
    GameData::Ins()->ChangeItem(RewardType::PlayCoin, 50);
    h.RunFor(0.6);
    EXPECT_EQ(TextAt("Canvas/TopBar/CoinButton/Text"), "150");
}

// Covers the two displays of the action point button: the short-lived label of a change, and the
// clock that replaces the amount during an infinite period.
TEST_F(MapScreen, AnActionPointChangeShowsItsLabelAndTheInfiniteTimeWrapsAfterADay) {
    Boot();
    OpenMap();
    ActionPointManager* ap = ActionPointManager::Ins();
    ap->AddAP(false, -5, false);
    h.Step();
    EXPECT_EQ(TextAt("Canvas/TopBar/ActionPointButton/Add"), "-5");
    h.RunFor(1.1);
    EXPECT_FALSE(Shown("Canvas/TopBar/ActionPointButton/Add")) << "hidden when its scale-up and -down end";
    // The fields are written directly, which tells nobody, so the event below is what makes the
    // top bar redraw.
    ap->isInfiniteAP = true;
    // 25 hours are 90000 seconds; less one day of 86400 this leaves 3600, shown as one hour.
    ap->RemainInfiniteTime = 25 * 3600;
    EventManager::EventInfiniteChange().Trigger();
    EXPECT_EQ(TextAt("Canvas/TopBar/ActionPointButton/InfiniteTime"), "01:00:00");
    EXPECT_TRUE(Shown("Canvas/TopBar/ActionPointButton/Infinite"));
    EXPECT_FALSE(Shown("Canvas/TopBar/ActionPointButton/Text"));
}

// Tip 7 may show while the opened level is 7 or lower, and never at 8. The test sweeps the map
// because the tip also needs to be near the view.
TEST_F(MapScreen, AMapTipShowsNearTheViewOnlyWhileItsLevelIsAhead) {
    struct Case {
        int opened;
        bool everShown;
    };
    for (Case c : {Case{7, true}, Case{1, true}, Case{8, false}}) {
        SCOPED_TRACE(c.opened);
        Boot();
        SetOpened(c.opened);
        MapScene* map = OpenMap();
        const std::string path = std::string(kContent) + "/Tips/Tip 7";
        bool shown = false;
        // Twelve stops from 0 to -2750, each with a frame for the tips to update. Being shown at
        // one of them is enough.
        for (float y = 0; y > -3000; y -= 250) {
            map->SetScrollY(y);
            h.Step();
            shown = shown || Shown(path);
        }
        EXPECT_EQ(shown, c.everShown);
        map->SetScrollY(-20000);
        h.Step();
        EXPECT_FALSE(Shown(path)) << "far away";
    }
}

TEST_F(MapScreen, AMapTipOpensItsPopupWithTheTextsOfItsLevel) {
    Boot();
    OpenMap();
    // Opened by its level number without a tip object, so the texts can depend on the number
    // alone.
    MapTipPopup::Show(13, nullptr);
    h.Step();
    EXPECT_EQ(TextAt("Canvas/MapTipPopup/Title"),
              Tessel::Localization::LocalizedUtil::t("MapTipPopup_Title13"));
    EXPECT_EQ(TextAt("Canvas/MapTipPopup/Des"), Tessel::Localization::LocalizedUtil::t("MapTipPopup_Des13"));
    // The checks above use the same lookup as the popup and would agree on a missing key as well;
    // this one tells a real title from the bare key.
    EXPECT_NE(TextAt("Canvas/MapTipPopup/Title"), "MapTipPopup_Title13") << "the string table has the key";
}

TEST_F(MapScreen, TheDeveloperButtonIsThereOnlyInADevRun) {
    for (bool dev : {false, true}) {
        SCOPED_TRACE(dev);
        // A static flag that outlives the scene, so it is set before each map opens; the fixture
        // turns it off again when the test ends.
        MapScene::devTools = dev;
        Boot();
        OpenMap();
        EXPECT_EQ(Shown("Canvas/GMButton"), dev);
        // Called directly because a normal run has no button to press: the handler itself must
        // refuse to open the tool.
        MapScene::Ins()->GMClick();
        h.Step();
        EXPECT_EQ(Shown("Canvas/GMTool"), dev);
    }
}

TEST_F(MapScreen, EveryPopupTemplateKeepsThePopupRulesWithEveryTypeKnown) {
    Boot();
    OpenMap();
    // Goes through the templates in the source tree's resource folder and uses the open map's
    // canvas as their parent.
    testsupport::PopupTemplateCount count = testsupport::CheckPopupTemplates(
        testsupport::SourceDir() / "assets" / "Resources", Find("Canvas")->transform(), h);
    EXPECT_EQ(count.leftToHigherLayers, 0);
    // A lower bound, so new popups do not break the test while a search that finds too few
    // templates does.
    EXPECT_GE(count.checked, 7 + 2) << "the map's seven and the level screens' own";
}

struct ButtonCase {
    const char* button;
    const char* popup;  // opened under the canvas; empty: the "not open yet" toast
};

struct MapButtons : MapFixture, ::testing::WithParamInterface<ButtonCase> {};

// Presses each button twice and counts the popups, since a second popup of the same name could
// hide behind the first in a search by path.
TEST_P(MapButtons, EachButtonOpensItsPopupOnceOrSaysItIsNotOpenYet) {
    const ButtonCase c = GetParam();
    // The developer button is among the cases and exists only with this flag on.
    MapScene::devTools = true;
    Boot();
    // Puts the map at level 20, where tip 20 is near the view and its level has not yet been
    // passed.
    SetOpened(20);
    OpenMap();
    h.Step();  // the tips show from the second frame
    Press(c.button);
    if (*c.popup == 0) {
        EXPECT_EQ(Toast(), "暂无开放 ~");
        return;
    }
    const std::string popup = std::string("Canvas/") + c.popup;
    ASSERT_TRUE(Shown(popup)) << h.log().Dump();
    engine::GameObject* first = Find(popup);
    // The airdrop chest hides on its click; a map tip opens its popup whether or not one is open.
    if (std::string(c.popup) != "CheastPopup" && std::string(c.popup) != "MapTipPopup") {
        // Press runs the click bindings directly, so it works although the open popup may cover
        // the button.
        Press(c.button);
        int count = 0;
        // Only direct children of the canvas are counted, the level at which the popups open.
        for (int i = 0; i < Find("Canvas")->transform()->childCount(); ++i)
            count += Find("Canvas")->transform()->GetChild(i)->gameObject()->name == c.popup;
        EXPECT_EQ(count, 1) << "a second click opens nothing";
        // The same object must remain; a popup closed and replaced by a new one would also give a
        // count of 1.
        EXPECT_EQ(Find(popup), first);
    }
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

INSTANTIATE_TEST_SUITE_P(
    All, MapButtons,
    ::testing::Values(
        ButtonCase{"Canvas/TopBar/StarsButton", "StarsPopup"},
        ButtonCase{"Canvas/Scroll View/Viewport/Content/Levels/LevelCheast", "LevelCheastPopup"},
        ButtonCase{"Canvas/RightBar/Cheast", "CheastPopup"}, ButtonCase{"Canvas/GMButton", "GMTool"},
        ButtonCase{"Canvas/Scroll View/Viewport/Content/Tips/Tip 20", "MapTipPopup"},
        ButtonCase{"Canvas/LeftBar/SettingButton", "SettingPopup"},
        ButtonCase{"Canvas/LeftBar/DailyTaskButton", "DailyTaskPopup"},
        ButtonCase{"Canvas/LeftBar/LuckySpinButton", "LuckySpinPopup"},
        ButtonCase{"Canvas/LeftBar/MailButton", "MailPopup"},
        ButtonCase{"Canvas/LeftBar/PackageButton", "PackagePopup"},
        ButtonCase{"Canvas/RightBar/giftBtn", "StarterpackPopup"}));

// With purchases on, the shop's, the pack's and the VIP club's buttons show and open theirs once too.
struct MapShopButtons : MapButtons {
    // Runs before the test body and so before Boot, which means the client starts with purchases
    // already on. The other host settings are kept.
    MapShopButtons() {
        GameClient::DesktopHost::Settings s = host->settings();
        s.config = Tessel::Data::Json::JObject{{"SupportIAP", true}};
        host->SetSettings(s);
    }
};
TEST_P(MapShopButtons, EachButtonOpensItsPopupOnce) {
    const ButtonCase c = GetParam();
    Boot();
    OpenMap();
    // The gift button shows the effect of the setting: with purchases on it opens
    // StarterpackPopupIap, in the cases above StarterpackPopup.
    Press(c.button);
    const std::string popup = std::string("Canvas/") + c.popup;
    ASSERT_TRUE(Shown(popup)) << h.log().Dump();
    Press(c.button);
    int count = 0;
    for (int i = 0; i < Find("Canvas")->transform()->childCount(); ++i)
        count += Find("Canvas")->transform()->GetChild(i)->gameObject()->name == c.popup;
    EXPECT_EQ(count, 1) << "a second click opens nothing";
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}
// The derived suite needs its own list: it takes the parameter type from MapButtons, but not the
// cases instantiated there.
INSTANTIATE_TEST_SUITE_P(Shop, MapShopButtons,
                         ::testing::Values(ButtonCase{"Canvas/RightBar/shopBtn", "ShopPopup"},
                                           ButtonCase{"Canvas/RightBar/giftBtn", "StarterpackPopupIap"},
                                           ButtonCase{"Canvas/RightBar/VipButton", "VIPPopup"}));

}  // namespace
}  // namespace maptest
