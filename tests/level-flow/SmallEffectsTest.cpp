// The small effect components: the chain lightning's bolt, the two-sprite swapper, the frame animation and
// the delayed or repeating sound, on the virtual clock.

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/resources/UResources.h"
#include "level-flow/SoundPlayTime.h"
#include "level-flow/SpriteFrameAnim.h"
#include "level-flow/SpriteSwapper.h"
#include "level-flow/UVChainLightning.h"

namespace screens {
namespace {

using engine::GameObject;
using engine::Vector3;

using SmallEffects = ScreensFixture;

// The name is completed to a path under the current resources folder, so this relies on the
// fixture having pointed the resources at the shipped set first.
std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    return UResources::Load<engine::Sprite>("Sprites/Pieces/" + name);
}

// ---- chain lightning

struct Bolt {
    // Plain pointers that own nothing: they go stale as soon as the scene destroys the objects
    // behind them.
    UVChainLightning* line;
    engine::LineRenderer* renderer;
    GameObject* from;
    GameObject* to;
};

// The renderer is on the object before the lightning component joins it, and both ends are set
// before the caller's first step, so the first drawn bolt already has all its inputs. The ends
// differ in x and in y, from (-2, 1) to (3, -1), so swapped ends would show up in the position
// checks.
Bolt MakeBolt(float displacement, float detail, float yOffset) {
    GameObject* go = GameObject::Create("ChainLightning");
    Bolt b{nullptr, go->AddComponent<engine::LineRenderer>(), GameObject::Create("Changed"),
           GameObject::Create("Rainbow")};
    b.line = go->AddComponent<UVChainLightning>();
    b.line->displacement = displacement;
    b.line->detail = detail;
    b.line->yOffset = yOffset;
    b.from->transform()->SetPosition({-2, 1, 0});
    b.to->transform()->SetPosition({3, -1, 0});
    b.line->start = b.from->transform();
    b.line->target = b.to->transform();
    return b;
}

// The displacement is halved until it falls below the detail, and each halving doubles the
// segments, so n halvings give 2^n + 1 vertices. For 3 and 1: 1.5, then 0.75, is two halvings, so
// 4 segments and 5 vertices. For 1.2 and 0.1: 0.6, 0.3, 0.15, 0.075 is four, so 17. The bound of
// ten gives 1024 + 1 = 1025.
TEST_F(SmallEffects, ABoltRunsFromTheChangedPieceToTheRainbowInHalvings) {
    struct Case {
        float displacement, detail;
        int vertices;
    };
    // 15 and 1 halve to 0.9375 after four halvings: 16 segments. Below the detail: a straight line. A detail
    // of 0 is bounded at ten halvings.
    for (const Case& c :
         std::vector<Case>{{15, 1, 17}, {3, 1, 5}, {0.5f, 1, 2}, {1.2f, 0.1f, 17}, {1, 0, 1025}}) {
        SCOPED_TRACE(testing::Message() << c.displacement << " / " << c.detail);
        // The offset of 0.5 is added to the height of both ends: 1 becomes 1.5 and -1 becomes
        // -0.5, while x stays as it was.
        Bolt b = MakeBolt(c.displacement, c.detail, 0.5f);
        h.Step();
        ASSERT_EQ(b.renderer->positionCount(), c.vertices);
        EXPECT_EQ(b.renderer->GetPosition(0), Vector3(-2, 1.5f, 0)) << "from the changed piece, raised";
        EXPECT_EQ(b.renderer->GetPosition(c.vertices - 1), Vector3(3, -0.5f, 0)) << "to the rainbow";
        // A bolt of two vertices is only its fixed ends and has nothing that could move. Otherwise
        // the middle vertex, such as 8 of 0 to 16, must differ from one frame to the next.
        if (c.vertices > 2) {
            Vector3 before = b.renderer->GetPosition(c.vertices / 2);
            h.Step();
            EXPECT_NE(b.renderer->GetPosition(c.vertices / 2), before) << "a new bolt every frame";
        }
        // Removed at once, so that this bolt is not redrawn during the next case's steps.
        engine::DestroyImmediate(b.line->gameObject());
    }
}

// With 15 and 1 the bolt has 17 vertices, so 8 is the middle one and 16 the target's end. The
// offset is 0, which lets the end without a target be compared with the plain origin.
TEST_F(SmallEffects, ABoltHoldsWhileThePlayIsPausedAndGoesWhenTold) {
    Bolt b = MakeBolt(15, 1, 0);
    h.Step();
    Vector3 middle = b.renderer->GetPosition(8);
    engine::Time::SetTimeScale(0);
    h.Step();
    EXPECT_EQ(b.renderer->GetPosition(8), middle);
    engine::Time::SetTimeScale(1);
    b.line->target.Reset();
    h.Step();
    EXPECT_EQ(b.renderer->GetPosition(16), Vector3::zero()) << "no target: the end stands at the origin";
    // The reference is taken while the object still lives, because it can be asked afterwards
    // whether the object is gone. The raw pointer could not be used for that.
    engine::Ref<GameObject> alive(b.line->gameObject());
    b.line->Destroy();
    h.Step();
    EXPECT_FALSE(alive.IsValid());
}

TEST_F(SmallEffects, TheShippedBoltTemplateDrawsInFrontOfTheBoard) {
    auto prefab = UResources::Load<engine::Template>("Prefabs/ChainLightning");
    ASSERT_TRUE(prefab);
    GameObject* made = engine::Instantiate(prefab, nullptr, false);
    auto* line = made->GetComponent<UVChainLightning>();
    ASSERT_NE(line, nullptr);
    // The renderer reference is checked before any frame has run, and the test stops here if it is
    // unset, since the lines below read through it.
    ASSERT_TRUE(line->_lineRender);
    EXPECT_EQ(line->_lineRender->sortingLayerName, "Effect");
    GameObject* a = GameObject::Create("A");
    a->transform()->SetPosition({-1, 0, 0});
    // Both ends are the same transform, so the bolt has no length. It must still give the renderer
    // a start and an end vertex.
    line->start = a->transform();
    line->target = a->transform();
    h.Step();
    EXPECT_GE(line->_lineRender->positionCount(), 2);
}

// ---- the two-sprite swapper

TEST_F(SmallEffects, ASwapperTogglesBetweenItsTwoSprites) {
    GameObject* go = GameObject::CreateWith<engine::RectTransform>("Music");
    go->transform()->SetParent(canvas->transform(), false);
    auto* image = go->AddComponent<engine::Image>();
    auto* swapper = go->AddComponent<SpriteSwapper>();
    swapper->enabledSprite = Picture("green");
    swapper->disabledSprite = Picture("red");
    EXPECT_TRUE(swapper->IsEnabled()) << "on until swapped";
    // The swapper starts enabled, so the first swap has to show the disabled sprite. The third
    // swap proves that it keeps alternating and does not just go back once.
    for (bool on : {false, true, false}) {
        swapper->SwapSprite();
        EXPECT_EQ(swapper->IsEnabled(), on);
        EXPECT_EQ(image->sprite, on ? swapper->enabledSprite : swapper->disabledSprite);
    }
}

// ---- frame animation

struct FrameAnim : SmallEffects {
    std::vector<std::shared_ptr<engine::Sprite>> frames;
    FrameAnim() {
        // Five different pictures, so that the picture on show identifies exactly one index in
        // this list.
        for (const char* name : {"blue", "green", "orange", "purple", "red"}) frames.push_back(Picture(name));
    }
    // The fields are set after the component is added but before the first step, which is when
    // play on load is seen to begin. The count must not exceed the five loaded frames, or the
    // copied range would run past the end of the list.
    SpriteFrameAnim* Make(bool onLoad, bool loop, size_t count = 5, float duration = 0.1f, float cold = 0) {
        GameObject* go = GameObject::Create("Anim");
        go->AddComponent<engine::SpriteRenderer>();
        auto* anim = go->AddComponent<SpriteFrameAnim>();
        anim->sprite_frames.assign(frames.begin(), frames.begin() + static_cast<long>(count));
        anim->play_onload = onLoad;
        anim->is_loop = loop;
        anim->duration = duration;
        anim->ColdTime = cold;
        return anim;
    }
    // Compares the shared pointers themselves, which works because Make hands the component these
    // very sprites. The result is -1 when the renderer shows none of them.
    int Shown(SpriteFrameAnim* anim) const {
        auto shown = anim->GetComponent<engine::SpriteRenderer>()->sprite;
        for (size_t k = 0; k < frames.size(); ++k)
            if (frames[k] == shown) return static_cast<int>(k);
        return -1;
    }
};

// At 0.25 s two whole frame times have passed, so index 2 is on show. At 0.52 s all five have
// passed: the last frame gets its full 0.1 s before playing ends.
TEST_F(FrameAnim, OnceStopsOnTheLastFrameAfterAllFrames) {
    SpriteFrameAnim* anim = Make(true, false);
    h.RunFor(0.25);
    EXPECT_EQ(Shown(anim), 2);
    EXPECT_TRUE(anim->is_playing);
    h.RunFor(0.27);
    EXPECT_FALSE(anim->is_playing) << "five frames of 0.1 s";
    EXPECT_EQ(Shown(anim), 4);
    h.RunFor(0.3);
    EXPECT_EQ(Shown(anim), 4) << "the last frame stays";
}

// A round takes 5 x 0.1 = 0.5 s and the pause lasts until 0.7 s. The checks fall at 0.52 s and
// 0.67 s, inside the pause, and at 0.87 s, well after it. The component is made with is_loop
// false, so the looping comes from play_loop alone.
TEST_F(FrameAnim, ALoopPausesForItsColdTimeAfterEachRound) {
    SpriteFrameAnim* anim = Make(false, false, 5, 0.1f, 0.2f);
    h.Step();
    anim->play_loop();
    h.RunFor(0.52);  // one round and a little
    int afterRound = Shown(anim);
    EXPECT_EQ(afterRound, 0) << "back to the first frame";
    h.RunFor(0.15);
    EXPECT_EQ(Shown(anim), afterRound) << "held while cold";
    h.RunFor(0.2);
    EXPECT_GE(Shown(anim), 1) << "then on again";
    EXPECT_TRUE(anim->is_playing);
    anim->stop_anim();
    int stopped = Shown(anim);
    h.RunFor(0.3);
    EXPECT_EQ(Shown(anim), stopped);
}

// Neither play on load nor a direct play_once gets a single frame going, and this case adds
// nothing to the error count checked at the end. A frame time of 0 jumps to the last frame and
// logs one error, not one for each frame that runs.
TEST_F(FrameAnim, FewerThanTwoFramesDoNotPlayAndNoFrameTimeIsAnError) {
    SpriteFrameAnim* single = Make(true, true, 1);
    h.Step();
    EXPECT_FALSE(single->is_playing);
    single->play_once();
    EXPECT_FALSE(single->is_playing);

    SpriteFrameAnim* broken = Make(true, true, 5, 0);
    h.RunFor(0.1);
    EXPECT_FALSE(broken->is_playing) << "a frame time of 0 never ends a loop";
    EXPECT_EQ(Shown(broken), 4);
    EXPECT_EQ(h.log().Count("frame duration", engine::LogLevel::Error), 1);
}

// ---- delayed sounds

struct DelayedSound : SmallEffects {
    std::shared_ptr<engine::AudioClip> clip;
    DelayedSound() {
        // The base fixture has already set the resources path when this body runs, so the clip can
        // be loaded here. The audio system is reset on both sides of a test because its state is
        // static and would carry over.
        engine::AudioSystem::Reset();
        engine::RegisterAudioTypes();
        clip = engine::Resources::Load<engine::AudioClip>("Sounds/swap");
        EXPECT_TRUE(clip);
    }
    ~DelayedSound() override { engine::AudioSystem::Reset(); }
    SoundPlayTime* Make(bool onAwake, bool loop, float wait, float loopWait) {
        GameObject* go = GameObject::Create("Sound");
        auto* source = go->AddComponent<engine::AudioSource>();
        // The source must not start by itself, so that every recorded play comes from
        // SoundPlayTime.
        source->playOnAwake = false;
        auto* sound = go->AddComponent<SoundPlayTime>();
        sound->playOnAwake = onAwake;
        sound->loopCheck = loop;
        sound->waitTime = wait;
        sound->loopWaitTime = loopWait;
        sound->sound01 = clip;
        return sound;
    }
    // Start times are absolute on the audio clock; the caller subtracts its own start.
    std::vector<double> Plays() const {
        std::vector<double> at;
        for (const auto& p : engine::AudioSystem::recorder()->plays())
            if (p.clip == clip->name) at.push_back(p.startTime);
        return at;
    }
};

// On awake, the wait of 1 s is ignored. The loop plays at 1 s and then every 0.5 s; running for
// 2.7 s takes in the play at 2.5 s and ends before the one at 3 s.
TEST_F(DelayedSound, PlaysOnceAtOnceOrAfterItsWaitOrEveryLoopWait) {
    struct Case {
        const char* name;
        bool onAwake, loop;
        float wait, loopWait;
        std::vector<double> expected;  // seconds after the start
        bool stays;
    };
    for (const Case& c : std::vector<Case>{
             {"at once", true, false, 1, 0, {0}, false},
             {"after its wait", false, false, 1, 0, {1}, false},
             {"every loop wait from its wait on", false, true, 1, 0.5f, {1, 1.5, 2, 2.5}, true},
         }) {
        SCOPED_TRACE(c.name);
        // The recorder is shared by the cases, so plays of the case before would be counted again.
        engine::AudioSystem::recorder()->Clear();
        double start = engine::AudioSystem::Now();
        engine::Ref<SoundPlayTime> sound(Make(c.onAwake, c.loop, c.wait, c.loopWait));
        h.Step();
        h.RunFor(2.7);
        std::vector<double> at = Plays();
        ASSERT_EQ(at.size(), c.expected.size());
        // The tolerance of 0.04 s leaves room for a play that starts on the frame after its exact
        // time.
        for (size_t k = 0; k < at.size(); ++k) EXPECT_NEAR(at[k] - start, c.expected[k], 0.04) << k;
        EXPECT_EQ(sound.IsValid(), c.stays) << "a single play removes the component";
        if (sound) engine::DestroyImmediate(sound->gameObject());
    }
}

}  // namespace
}  // namespace screens
