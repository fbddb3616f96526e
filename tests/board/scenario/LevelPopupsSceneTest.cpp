// The board's own popups in the shipped Play scene: the target popup at the opening (its panel shows the
// level's targets, which fly to the in-level display), the completed popup of bonus time and the praise
// popups, each opened from its template under the canvas and gone again after its time.

#include <gtest/gtest.h>

#include <set>

#include "app/RegisterAllTypes.h"
#include "board/Board.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "engine/world/EffectPool.h"
#include "framework/localisation/Localization.h"
#include "framework/localisation/LocalizedDict.h"
#include "game-data/GameDataBoot.h"
#include "game-data/config/Configure.h"
#include "game-data/level/LevelLoader.h"
#include "level-flow/LString.h"
#include "level-flow/Popup.h"
#include "level-flow/UITarget.h"
#include "level-flow/UITop.h"
#include "tests/board/BoardFixture.h"
#include "tests/board/LevelText.h"
#include "tests/support/ShippedGame.h"

using namespace boardtest;

namespace {

// The scene, the popup templates and the localised texts are the game's own. The hint setting and
// the loaded language are reached through static accessors and not through the harness, so the
// constructor saves or sets them and the destructor puts them back or unloads them for the next
// test.
struct LevelPopups : ::testing::Test {
    engine::testing::Harness h;
    // Built from the world of h, so h has to stay declared above it; members are destroyed in
    // reverse order, which ends the game before its world.
    testsupport::ShippedGame game{h.world()};
    bool savedShowHint = true;
    Board* board = nullptr;

    LevelPopups() {
        GameDataBoot::EnsurePersistentObjects();
        h.Step();
        Tessel::Localization::Localization::Init(Tessel::Localization::LanguageEnum::en);
        LString::Load_UIPrefabText();
        LString::Load_ClientScriptText();
        savedShowHint = Configure::instance()->showHint;
        Configure::instance()->showHint = false;  // the small boards hold no move
    }
    ~LevelPopups() override {
        Configure::instance()->showHint = savedShowHint;
        Tessel::Localization::LocalizedDict::Ins().UnLoad();
        Tessel::Localization::Localization::Init(Tessel::Localization::LanguageEnum::unkonwn);
    }

    // The loader must hold the level before the scene loads, because the board in the scene is
    // built from it. The ASSERT macros need a function that returns void, so the board is handed
    // on through the field.
    void Play(const LevelLayout& layout) {
        LevelLoader::instance()->level = 8;  // a level without tutorial steps
        ASSERT_TRUE(LevelLoader::instance()->LoadLevelFromText(LevelText(layout)));
        ASSERT_TRUE(h.LoadScene("Play")) << h.log().Dump();
        board = Board::Ins();
        ASSERT_NE(board, nullptr);
    }
    static engine::GameObject* Shown(const engine::Ref<IPopupOpener>& opener) {
        return Board::PopupInstance(opener);
    }
    // Looks at the direct parent only. A null popup, or one at the root of the scene, gives false.
    static bool UnderCanvas(engine::GameObject* popup) {
        engine::Transform* parent = popup ? popup->transform()->parent() : nullptr;
        return parent && parent->gameObject()->name == "Canvas";
    }
    // Counts root objects only, by name; a copy parented to another object would be missed. The
    // comparison adds 1 or 0 for each root.
    int Flying() {
        int n = 0;
        for (engine::GameObject* root : engine::World::Current().Roots()) n += root->name == "Flying Cookie";
        return n;
    }
};

const char* const K = "yellow_rock_candy";

}  // namespace

TEST_F(LevelPopups, TheTargetPopupShowsTheTargetsThatThenFlyToTheDisplay) {
    LevelLayout layout{.items = {std::string(K) + " " + K + " " + K, "b g b", "g b g"}};
    // The second number is the amount shown: 7 here and 4 for the next target. The third target
    // stays unset, which is what hides its slot below.
    layout.targets[0] = "2,7,1";
    layout.targets[1] = "3,4";
    Play(layout);
    // At 0.6 seconds the popup is open and its panel still full. The next second takes the test to
    // 1.6, when the copies are on their way.
    h.RunFor(0.6);
    engine::GameObject* popup = Shown(board->targetPopup);
    ASSERT_NE(popup, nullptr) << h.log().Dump();
    EXPECT_TRUE(UnderCanvas(popup));
    ASSERT_GE(popup->transform()->childCount(), 2);
    // Found by its position among the children, so a change in their order within the template
    // breaks this test. The count checked before keeps the index in range.
    auto* copy = popup->transform()->GetChild(1)->gameObject()->GetComponent<UITarget>();
    ASSERT_NE(copy, nullptr) << "the panel is the popup's second child";
    EXPECT_FALSE(copy->isMain);
    EXPECT_EQ(copy->target1Amount->text, "7");
    EXPECT_EQ(copy->target2Amount->text, "4");
    EXPECT_TRUE(copy->target1->gameObject()->activeInHierarchy());
    EXPECT_FALSE(copy->target3->gameObject()->activeInHierarchy()) << "unused slots are hidden";
    // The reference turns invalid once the object is destroyed, so it can still be asked later,
    // when the raw pointer may no longer be used.
    engine::Ref<engine::GameObject> shown = popup;

    h.RunFor(1.0);
    EXPECT_EQ(Flying(), 2) << "one copy for each target in use";
    EXPECT_TRUE(h.RunUntil([&] { return !shown.IsValid(); }, 1)) << "closed and gone";
    EXPECT_TRUE(h.RunUntil([&] { return board->state == GAME_STATE::WAITING_USER_SWAP; }, 1));
    EXPECT_TRUE(h.RunUntil([&] { return Flying() == 0; }, 3));
    // This is the board's own panel in the scene, not the popup's copy read above. Two flights
    // have landed by now and its amounts must still be 7 and 4.
    auto* panel = dynamic_cast<UITarget*>(board->UITarget.Get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->target1Amount->text, "7") << "the opening's flights count nothing";
    EXPECT_EQ(panel->target2Amount->text, "4");
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

TEST_F(LevelPopups, BonusTimeBeginsWithTheCompletedPopup) {
    Play({.items = {std::string(K) + " " + K + " " + K, "chocolate_1 chocolate_1 chocolate_1"}});
    ASSERT_TRUE(h.RunUntil([&] { return board->IsIdle(); }, 10));
    board->moveLeft = 2;
    // Bonus time is started directly, so the level does not have to be won by play first.
    board->StartCoroutine(board->PreWinAutoPlay(), "PreWinAutoPlay");
    h.RunFor(0.6);
    engine::GameObject* popup = Shown(board->completedPopup);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(UnderCanvas(popup));
    EXPECT_NE(popup->GetComponent<Popup>(), nullptr);
    engine::Ref<engine::GameObject> shown = popup;
    h.RunFor(1.0);
    // 1.6 seconds have passed since the coroutine started, so the popup must be gone by 2.2 at the
    // latest.
    EXPECT_TRUE(h.RunUntil([&] { return !shown.IsValid(); }, 0.6)) << "closed after a second and gone";
    EXPECT_TRUE(h.RunUntil([&] { return Shown(board->winPopup) != nullptr; }, 5)) << "and the level is won";
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

TEST_F(LevelPopups, EachPraisePopupOpensFromItsTemplateAndGoesAfterTwoSeconds) {
    Play({.items = {std::string(K) + " " + K + " " + K, "b g b", "g b g"}});
    ASSERT_TRUE(h.RunUntil([&] { return board->IsIdle(); }, 10));
    const engine::Ref<IPopupOpener>* openers[] = {&board->amazingPopup, &board->excellentPopup,
                                                  &board->greatPopup};
    std::set<std::string> seen;
    for (int k = 0; k < 12; ++k) {
        engine::GameObject* before[3];
        // The test does not fix which of the three openers is used. It notes each instance before
        // the call and takes the opener whose instance changed; over twelve rounds the names
        // collected must come to three.
        for (int n = 0; n < 3; ++n) before[n] = Shown(*openers[n]);
        board->ShowInspiringPopup();
        engine::GameObject* popup = nullptr;
        for (int n = 0; n < 3; ++n)
            if (Shown(*openers[n]) != before[n]) popup = Shown(*openers[n]);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(UnderCanvas(popup));
        seen.insert(popup->name);
        engine::Ref<engine::GameObject> shown = popup;
        h.RunFor(1.6);
        EXPECT_FALSE(shown.IsValid()) << "closed after a second, gone half a second later";
        // 1.6 and 0.45 make 2.05 seconds, just past the two after which the board clears its flag.
        // The next round therefore starts with no praise under way.
        h.RunFor(0.45);
        EXPECT_FALSE(board->showingInspiringPopup);
    }
    EXPECT_EQ(seen.size(), 3u) << "all three turn up";
    EXPECT_EQ(h.log().ErrorCount(), 0) << "every text the popups name exists\n" << h.log().Dump();
}
