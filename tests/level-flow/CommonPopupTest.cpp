// The message popup: opened through the persistent GameData's opener with its own background, showing the
// stored text; OK calls the stored callback (when there is one) and closes the popup.

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/assets/Template.h"
#include "framework/resources/UResources.h"
#include "game-data/config/Configure.h"
#include "game-data/progress/GameData.h"
#include "level-flow/CommonPopup.h"
#include "level-flow/Popup.h"
#include "level-flow/PopupOpener.h"

namespace screens {
namespace {

using engine::GameObject;
using engine::Ref;

// Builds the least the popup needs, one keeper object carrying the configuration, the game data
// and an opener, and points the game data's commonPopup at that opener. CommonPopup::Show then
// travels through GameData to the opener, which makes the instance that Shown() hands back. The
// tests step the frame loop between showing, tapping and checking, because text and closing take
// effect over frames. The callback sits in a static that outlives the fixture, so the destructor
// clears it.
struct CommonPopupTest : ScreensFixture {
    PopupOpener* opener = nullptr;

    CommonPopupTest() {
        GameObject* keeper = GameObject::Create("GameData");
        keeper->AddComponent<Configure>();
        auto* data = keeper->AddComponent<GameData>();
        opener = keeper->AddComponent<PopupOpener>();
        opener->popupPrefab = UResources::Load<engine::Template>("Prefabs/Popups/CommonPopup");
        data->commonPopup = opener;
    }
    ~CommonPopupTest() override { CommonPopup::_onDone = nullptr; }  // it holds this test's counters
    GameObject* Shown() const { return opener->InsPopup(); }
};

TEST_F(CommonPopupTest, ShowsTheStoredTextOverItsOwnBackground) {
    CommonPopup::Show("Restart to change the language", nullptr);
    ASSERT_NE(Shown(), nullptr);
    // Order counts here: the background must come before the popup among the canvas children.
    EXPECT_EQ(CanvasChildren(), (std::vector<std::string>{Popup::kBackgroundName, "CommonPopup"}));
    h.Step();  // the text is set on the popup's first frame
    EXPECT_EQ(Shown()->GetComponent<CommonPopup>()->text->text, "Restart to change the language");
}

struct OkCase {
    const char* name;
    bool withCallback;
    int taps;
};

class OkClick : public CommonPopupTest, public ::testing::WithParamInterface<OkCase> {};

TEST_P(OkClick, CallsTheCallbackOnceAndCloses) {
    const OkCase& c = GetParam();
    int calls = 0;
    CommonPopup::Show("Sure?", c.withCallback ? std::function<void()>([&] { ++calls; }) : nullptr);
    h.RunFor(0.4);
    // A Ref, since the popup is expected to be destroyed below and a raw pointer could not be
    // asked whether it still exists.
    Ref<GameObject> shown = Shown();
    // With two taps the second lands one frame after the first, while the popup is still closing,
    // and calls must stay at 1.
    for (int i = 0; i < c.taps; ++i) {
        shown->GetComponent<CommonPopup>()->OkClick();
        h.Step();
    }
    EXPECT_EQ(calls, c.withCallback ? 1 : 0);
    h.RunFor(0.5);
    EXPECT_FALSE(shown.IsValid());
    EXPECT_TRUE(CanvasChildren().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, OkClick,
                         ::testing::Values(OkCase{"WithCallback", true, 1},
                                           OkCase{"WithoutCallback", false, 1},
                                           OkCase{"TappedTwiceWhileClosing", true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommonPopupTest, TheNextShowReplacesTextAndCallback) {
    int first = 0, second = 0;
    CommonPopup::Show("one", [&] { ++first; });
    h.Step();
    Shown()->GetComponent<CommonPopup>()->OkClick();
    // Gives the first popup time to close, so that the second Show opens a new one.
    h.RunFor(0.6);
    CommonPopup::Show("two", [&] { ++second; });
    h.Step();
    EXPECT_EQ(Shown()->GetComponent<CommonPopup>()->text->text, "two");
    Shown()->GetComponent<CommonPopup>()->OkClick();
    // Still 1 after the second OK: the first callback was replaced, not kept beside the new one.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(CommonPopupTest, WithoutAnOpenerItIsLoggedAndNothingOpens) {
    // Only the game data's link is cut; the fixture's opener still exists, so Shown() can ask it
    // and must get null.
    GameData::Ins()->commonPopup = nullptr;
    CommonPopup::Show("nowhere", nullptr);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(h.log().Count("CommonPopup", engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace screens
