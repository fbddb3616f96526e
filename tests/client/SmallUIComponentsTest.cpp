// The client's small UI components: the frame animation (its loop with a pause, a single pass ending on its
// last frame, play on load or on enable), the time helpers under any time zone, the random wandering, the
// loading line, the entrance tweens replayed on each show, the online-time ticker made once, the size logger.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "client/services/CreateOnlineCD.h"
#include "client/services/LoadingItem.h"
#include "client/services/TweenOnUIShow.h"
#include "client/services/UIRandomMove.h"
#include "client/services/UISpriteFrameAnim.h"
#include "client/services/UITest.h"
#include "client/services/UITimeUtil.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/UiScaleTween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "tests/client/ClientFixture.h"
#include "ui/page-stack/UIStack.h"

namespace clienttest {
namespace {

using engine::GameObject;

// Exercises small UI components frame by frame under the harness's clock, time zone and log.
// Animations are built by Anim, which sets the fields while the object is inactive so that
// start-up code sees their final values, and which remembers the sprites. Shown turns the sprite
// on display back into a frame number, and At steps the world to a chosen moment first. Frames
// gives its sprites different sizes, so a frame can also be told by its size. The remaining tests
// build their own objects for time, movement, tweens and objects made from prefabs.
std::vector<std::shared_ptr<engine::Sprite>> Frames(int n) {
    std::vector<std::shared_ptr<engine::Sprite>> out;
    for (int k = 0; k < n; ++k)
        out.push_back(
            engine::Sprite::FromTexture(engine::Texture2D::Solid(10 + 10 * k, 20 + 10 * k, 0xFF0000FF)));
    return out;
}

class SmallUIComponentsTest : public ClientTest {
protected:
    /// A frame animation on a new object with a sprite renderer and an image; the fields set before it wakes.
    UI::SpriteFrameAnim* Anim(int frames, bool loop, bool playOnLoad, float coldTime = 0,
                              bool active = true) {
        GameObject* go = GameObject::CreateWith<engine::RectTransform>("Anim");
        go->SetActive(false);
        go->AddComponent<engine::SpriteRenderer>();
        go->AddComponent<engine::Image>();
        auto* anim = go->AddComponent<UI::SpriteFrameAnim>();
        anim->sprites = Frames(frames);
        anim->isLoop = loop;
        anim->playOnLoad = playOnLoad;
        anim->coldTime = coldTime;
        // Shown looks sprites up in this list by identity, and the next Anim replaces it, so only
        // the newest animation can be asked for its frame.
        frames_ = anim->sprites;
        if (active) go->SetActive(true);
        return anim;
    }
    /// The frame shown on the renderer, -1 for none; the image shows the same one.
    int Shown(UI::SpriteFrameAnim* anim) {
        // The renderer and the image must agree at any moment sampled. Before anything has played
        // the sprite matches no frame, which gives -1.
        auto sprite = anim->GetComponent<engine::SpriteRenderer>()->sprite;
        EXPECT_EQ(sprite, anim->GetComponent<engine::Image>()->sprite);
        for (size_t k = 0; k < frames_.size(); ++k)
            if (frames_[k] == sprite) return static_cast<int>(k);
        return -1;
    }
    /// Runs until `seconds` after `start` (frames of 1/60 s) and gives the frame shown then.
    int At(UI::SpriteFrameAnim* anim, double seconds) {
        // clock_ runs on from call to call and counts only the steps made here, so sample times
        // have to ascend. The 1e-9 absorbs the rounding of repeated 1/60 additions, which could
        // otherwise cost an extra step.
        while (clock_ < seconds - 1e-9) {
            h.Step();
            clock_ += 1.0 / 60;
        }
        return Shown(anim);
    }
    std::vector<std::shared_ptr<engine::Sprite>> frames_;
    double clock_ = 0;
};

// ---- the frame animation
// -----------------------------------------------------------------------------------

TEST_F(SmallUIComponentsTest, ALoopShowsItsFramesThenHoldsTheFirstThroughThePauseAndItsOwnTime) {
    // The first pass ends at 4 x 0.1 = 0.4 s. Frame 0 then stays for 1 + 0.1 s, so frame 1 returns
    // at 1.5 s and frame 3 ends at 1.8 s. The next hold lasts until 2.9 s, which is why 2.85 gives
    // 0 and 2.95 gives 1.
    auto* anim = Anim(4, true, true, 1);
    // Sampled mid-frame: 4 frames of 0.1 s, then frame 0 for the 1 s pause plus its 0.1 s, then 1 2 3.
    struct Row {
        double at;
        int frame;
    } rows[] = {
        {0.05, 0}, {0.15, 1}, {0.25, 2}, {0.35, 3}, {0.45, 0}, {0.95, 0}, {1.45, 0},
        {1.55, 1}, {1.65, 2}, {1.75, 3}, {1.85, 0}, {2.85, 0}, {2.95, 1},
    };
    for (const Row& r : rows) EXPECT_EQ(At(anim, r.at), r.frame) << "at " << r.at << " s";
    EXPECT_TRUE(anim->_isPlaying);
}

TEST_F(SmallUIComponentsTest, ASinglePassEndsOnItsLastFrameAndPlayOnceStartsItAgain) {
    struct Row {
        const char* what;
        // A pass lasts 3 x 0.1 = 0.3 s, so in the second row a single step is as long as the whole
        // pass.
        double step;  // seconds a frame
    } rows[] = {{"frame by frame", 1.0 / 60}, {"one long frame steps past the end", 0.3}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        auto* anim = Anim(3, false, false);
        h.world().clocks().SetFrameStep(r.step);
        h.Step();
        EXPECT_EQ(Shown(anim), -1) << "nothing plays before PlayOnce";
        anim->PlayOnce();
        h.RunFor(1);
        EXPECT_FALSE(anim->_isPlaying);
        EXPECT_EQ(Shown(anim), 2) << "the last frame stays";
        EXPECT_EQ(anim->_playedTime, 0);
        anim->PlayOnce();
        // Short frames again before stepping: a step of 0.3 s could use up the new pass at once,
        // and frame 0 would not be seen.
        h.world().clocks().SetFrameStep(1.0 / 60);
        h.Step();
        EXPECT_TRUE(anim->_isPlaying);
        EXPECT_EQ(Shown(anim), 0) << "started again";
        engine::Destroy(anim->gameObject());
        h.Step();
    }
}

TEST_F(SmallUIComponentsTest, HowItStarts) {
    // Load, enabling and a PlayLoop call are separate ways to start. `playing` is the state one
    // frame later; an empty sprite list stops both the load and the PlayLoop case, while a single
    // sprite is enough.
    struct Row {
        const char* what;
        bool playOnLoad, playOnEnable, loop;
        int frames;
        bool callPlayLoop;
        bool playing;
    } rows[] = {
        {"plays on load", true, false, true, 2, false, true},
        {"plays on load, one frame is enough", true, false, false, 1, false, true},
        {"plays on load without frames: nothing", true, false, true, 0, false, false},
        {"neither on load nor on enable: still", false, false, true, 2, false, false},
        {"on enable", false, true, true, 2, false, true},
        {"PlayLoop by code", false, false, false, 2, true, true},
        {"PlayLoop without frames: nothing", false, false, false, 0, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        auto* anim = Anim(r.frames, r.loop, r.playOnLoad, 0, false);
        // Set before activation, because enabling is the event this flag reacts to.
        anim->playOnEnable = r.playOnEnable;
        anim->gameObject()->SetActive(true);
        if (r.callPlayLoop) anim->PlayLoop();
        h.Step();
        EXPECT_EQ(anim->_isPlaying, r.playing);
        if (r.playing) {
            EXPECT_EQ(Shown(anim), 0);
        }
        engine::Destroy(anim->gameObject());
        h.Step();
    }
}

TEST_F(SmallUIComponentsTest, OneThatPlaysOnLoadIgnoresPlayCallsAndEnabling) {
    auto* anim = Anim(3, false, true);
    // Well past the pass of 0.3 s, so anything playing later would have been started by the calls
    // below.
    h.RunFor(1);
    ASSERT_FALSE(anim->_isPlaying) << "the single pass ended";
    anim->PlayOnce();
    anim->PlayLoop();
    anim->playOnEnable = true;
    anim->gameObject()->SetActive(false);
    anim->gameObject()->SetActive(true);
    h.Step();
    EXPECT_FALSE(anim->_isPlaying);
    EXPECT_EQ(Shown(anim), 2);
}

TEST_F(SmallUIComponentsTest, NativeSizeFollowsEachFrameAndAZeroFrameTimeShowsTheLastFrame) {
    auto* anim = Anim(3, true, true, 0, false);
    anim->setNativeSize = true;
    anim->gameObject()->SetActive(true);
    auto* rect = static_cast<engine::RectTransform*>(anim->transform());
    At(anim, 0.15);
    // 0.15 s falls in frame 1, whose texture is 10 + 10 = 20 wide and 20 + 10 = 30 high.
    EXPECT_EQ(rect->sizeDelta().x, 20);
    EXPECT_EQ(rect->sizeDelta().y, 30);

    auto* still = Anim(3, true, true);
    // Set before the animation's first frame runs. It stops at once on the last sprite, so three
    // steps leave one message in the log and not three.
    still->duration = 0;
    h.Step(3);
    EXPECT_FALSE(still->_isPlaying);
    EXPECT_EQ(Shown(still), 2);
    EXPECT_EQ(h.log().Count("frame duration must be above 0"), 1);
}

// ---- time
// ---------------------------------------------------------------------------------------------------

TEST_F(SmallUIComponentsTest, TimesAreShownInUtcWhateverTheTimeZone) {
    // A formatter that applied the zone would change the hour and, at the last second of the year,
    // the date too.
    for (int64_t zone : {0, 8 * 3600, -5 * 3600, 14 * 3600, -12 * 3600}) {
        SCOPED_TRACE(zone);
        h.SetTimeZoneOffset(zone);
        EXPECT_EQ(UI::TimeUtil::FormatTime(0), "1970-01-01 00:00:00");
        EXPECT_EQ(UI::TimeUtil::FormatTime(1767225599), "2025-12-31 23:59:59");
        EXPECT_EQ(UI::TimeUtil::FormatTime(3599, std::string("HH:mm:ss")), "00:59:59");
    }
}

TEST_F(SmallUIComponentsTest, NowAndTodayComeFromTheGamesClock) {
    h.SetUnixSeconds(1767225600 + 3 * 3600 + 5);  // 2026-01-01 03:00:05 UTC
    struct Row {
        // The start of the local day as a UTC stamp. At 03:00:05 UTC, +8 h is 11:00:05 on the same
        // date, whose midnight came 8 h before midnight UTC. At -5 h it is 22:00:05 on the day
        // before, whose midnight came 24 - 5 = 19 h before it.
        int64_t zone, midnight;
    } rows[] = {{0, 1767225600}, {8 * 3600, 1767225600 - 8 * 3600}, {-5 * 3600, 1767225600 - 19 * 3600}};
    for (const Row& r : rows) {
        h.SetTimeZoneOffset(r.zone);
        EXPECT_EQ(UI::TimeUtil::Timestamp(), 1767225600 + 3 * 3600 + 5);
        EXPECT_EQ(UI::TimeUtil::Todaystamp(), r.midnight) << r.zone;
    }
}

// ---- the random wandering
// ------------------------------------------------------------------------------------

TEST_F(SmallUIComponentsTest, EachLegRunsStraightAtItsSpeedToAPointOfTheCircleAtWholeDegrees) {
    struct Row {
        float radius, speed;
    } rows[] = {{10, 1}, {100, 40}, {5, 25}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.radius);
        engine::Random::Look().Seed(7);
        GameObject* go = GameObject::CreateWith<engine::RectTransform>("Wander");
        // Placed off the origin before the component wakes, so a circle drawn round zero would
        // fail the radius check.
        go->transform()->SetLocalPosition({30, -20, 0});
        go->SetActive(false);
        auto* move = go->AddComponent<GameUI::UIRandomMove>();
        move->Radius = r.radius;
        move->Speed = r.speed;
        go->SetActive(true);
        const engine::Vector3 centre{30, -20, 0};
        h.Step();
        EXPECT_EQ(go->transform()->localPosition(), centre) << "the first frame starts a leg and stays";
        for (int leg = 0; leg < 4; ++leg) {
            // Copied, because the component overwrites both when the next leg begins.
            const engine::Vector3 from = move->startPos, to = move->destination;
            const engine::Vector3 d = to - centre;
            EXPECT_NEAR(d.magnitude(), r.radius, 1e-3);
            // Measured from the y axis. Angles from the x axis differ by 90 degrees or in sign, so
            // whole degrees there are whole degrees here.
            const double degrees = std::atan2(d.x, d.y) * 180 / M_PI;
            EXPECT_NEAR(degrees, std::round(degrees), 1e-2) << "a whole number of degrees";
            EXPECT_NEAR(move->distance, (to - from).magnitude(), 1e-3);
            // Halfway through the leg's time the element is halfway along it.
            const double legTime = move->distance / r.speed;
            // Cut to whole frames, so f below is worked out from the frames really run and not
            // taken as 0.5. The first leg at radius 10 and speed 1 lasts 10 s: 300 frames, f =
            // 0.5.
            const int frames = static_cast<int>(legTime * 60 / 2);
            h.Step(frames);
            const float f = static_cast<float>(frames / 60.0 / legTime);
            const engine::Vector3 expected = from + (to - from) * f;
            EXPECT_NEAR((go->transform()->localPosition() - expected).magnitude(), 0, 1e-2 * r.radius);
            // A changed destination is the sign that a new leg has begun; the time limit ends the
            // wait if none does.
            ASSERT_TRUE(h.RunUntil([&] { return move->destination != to; }, legTime + 1)) << "the leg ends";
            // A leg may end within `offset` of its destination, give or take one frame's travel,
            // which at speed 25 is 25 / 60 = 0.42 units. The next leg starts from that point, not
            // from the exact destination.
            EXPECT_NEAR((move->startPos - to).magnitude(), 0, move->offset + r.speed / 60);
        }
        engine::Destroy(go);
        h.Step();
    }
}

// ---- the loading line, the entrance tweens, the ticker, the size logger
// --------------------------------------

TEST_F(SmallUIComponentsTest, AnAbsentLoadingTextHidesTheLineAndAnyOtherShowsIt) {
    GameObject* go = GameObject::Create("Loading");
    auto* label = go->AddComponent<engine::Text>();
    auto* item = go->AddComponent<GameClient::LoadingItem>();
    item->Text = label;
    // nullopt and an empty string differ: the first switches the object off, the second shows it
    // with an empty label. SetText also works on an item that is off, as the next call needs.
    item->SetText(std::nullopt);
    EXPECT_FALSE(go->activeSelf());
    item->SetText("");
    EXPECT_TRUE(go->activeSelf()) << "an empty text shows the item";
    EXPECT_EQ(label->text, "");
    item->SetText("Loading 50%");
    EXPECT_EQ(label->text, "Loading 50%");
}

TEST_F(SmallUIComponentsTest, EachShowOfTheDialogPlaysItsTweensFromTheBeginning) {
    // The template names its components by type string, so the types are registered before it is
    // parsed.
    engine::RegisterUiTypes();
    engine::RegisterTweenTypes();
    GameObject* stackObject = GameObject::CreateWith<engine::RectTransform>("Stack");
    auto* stack = stackObject->AddComponent<TesselUI::UIStack>();
    auto dialog = engine::Template::Parse(
        R"({"format": 1, "objects": [{"name": "Dialog", "transform": {"type": "RectTransform"}, "components": [
            {"type": "UiScaleTween", "fields": {"from": [0.5, 0.5, 1], "to": [1, 1, 1], "duration": 0.5}},
            {"type": "UiScaleTween", "fields": {"from": [2, 2, 1], "to": [3, 3, 1], "duration": 0.25}},
            {"type": "TweenOnUIShow"}]}]})",
        "Dialog.prefab.json", {});
    ASSERT_TRUE(dialog) << h.log().Dump();
    // The second round shows the dialog parked by the first, whose tweens stand at factor 1. Only
    // a reset on show brings them back to 0.
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        auto group = stack->Overlay(TesselUI::UITemplates{dialog});
        ASSERT_TRUE(group);
        GameObject* shown = group->Items.at(0).Instance.Get();
        auto tweens = shown->GetComponents<engine::UiTween>();
        ASSERT_EQ(tweens.size(), 2u);
        for (engine::UiTween* t : tweens) {
            // No frame has run since Overlay, so the reset has to happen during the show itself.
            EXPECT_EQ(t->factor(), 0) << "reset to the beginning";
            EXPECT_TRUE(t->IsPlaying());
        }
        h.RunFor(1);
        for (engine::UiTween* t : tweens) EXPECT_EQ(t->factor(), 1) << "played forward to the end";
        stack->Back(false);  // parked, and shown again from the pool next round
        h.Step();
    }
}

// Registered under kTickerType, so the prefab's component entry creates it. It has no behaviour of
// its own and serves to recognise the ticker by its C++ type.
class TickerStandIn : public engine::Behaviour {
public:
    static void Describe(engine::Reflect<TickerStandIn>& r) { r.Base<engine::Behaviour>(); }
};

TEST_F(SmallUIComponentsTest, TheTickerIsMadeOnlyWhenNoneExistsAndTheCreatorGoes) {
    engine::TypeRegistry::Register<TickerStandIn>(GameClient::CreateOnlineCD::kTickerType);
    std::filesystem::create_directories(keys.dir() / "Prefabs");
    std::ofstream(keys.dir() / "Prefabs" / "OnlineCD.prefab.json")
        << R"({"format": 1, "objects": [{"name": "OnlineCD", "components": [{"type": "OnlineCD"}]}]})";
    auto tickers = [] {
        int n = 0;
        // An object marked for destruction may still be among the roots until the frame ends, so
        // it is not counted.
        for (GameObject* root : engine::World::Current().Roots())
            n += !root->IsDestroying() && root->GetComponent<TickerStandIn>() != nullptr;
        return n;
    };
    // The first round finds no ticker and makes one. The later rounds find it still there and must
    // leave the number at 1.
    for (int scene = 0; scene < 3; ++scene) {
        GameObject* creator = GameObject::Create("CreateOnlineCD");
        creator->AddComponent<GameClient::CreateOnlineCD>();
        h.Step();
        EXPECT_EQ(tickers(), 1) << "scene " << scene;
        EXPECT_EQ(GameObject::Find("CreateOnlineCD"), nullptr) << "the creator destroyed its object";
    }
}

TEST_F(SmallUIComponentsTest, TheSizeLoggerLogsThePixelRectThenTheCanvasRectEveryFrame) {
    GameObject* go = GameObject::CreateWith<engine::RectTransform>("Canvas");
    auto* canvas = go->AddComponent<engine::Canvas>();
    auto* logger = go->AddComponent<UI::Test>();
    logger->canvas = canvas;
    h.Step();
    // Settles the canvas before the log is cleared, so both logged frames report the same
    // rectangle.
    engine::Canvas::ForceUpdateCanvases();
    h.log().Clear();
    h.Step(2);
    const auto lines = h.log().Entries();
    // Two frames of two lines: entries 0 and 2 are the pixel rectangles of successive frames,
    // entries 1 and 3 the canvas rectangles.
    ASSERT_EQ(lines.size(), 4u) << h.log().Dump();
    EXPECT_EQ(lines[0].text, lines[2].text);
    EXPECT_NE(lines[0].text.find("(x:0.00, y:0.00, width:"), std::string::npos) << lines[0].text;
}

}  // namespace
}  // namespace clienttest
