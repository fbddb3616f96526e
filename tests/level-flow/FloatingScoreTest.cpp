// What flies over the level: the floating score over a destroyed piece (shipped templates), the flying
// reward icons with the destination's pop, and the drifting PropFly.

#include <gtest/gtest.h>

#include <cmath>

#include "ScreensFixture.h"
#include "board/services/JustForGetCamera.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"
#include "framework/resources/UResources.h"
#include "level-flow/CookieScoreText.h"
#include "level-flow/PropFly.h"
#include "level-flow/SimpleFlyItem.h"

namespace screens {
namespace {

using engine::GameObject;
using engine::Vector3;

// Checks three things that move over the level, each by running frames and comparing positions,
// scales and lifetimes. Floating scores need `Stage` first, which builds a camera and the holder
// through which a score reaches the camera and the canvas. `FlyingReward`, further down, builds
// its own icons and destinations on the same canvas and needs no camera. `PropFly` objects stand
// alone in the world. Cases that loop destroy what they made at the end of each round, so the next
// one starts with a single camera and holder.
struct FloatingScore : ScreensFixture {
    engine::Camera* camera = nullptr;
    JustForGetCamera* holder = nullptr;

    /// The Play scene's camera and its holder; the canvas drawn in `mode`.
    void Stage(engine::RenderMode mode) {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
        // An orthographic size of 8 shows y from -8 to 8 around the camera, so the pieces at 5.1
        // and -6.5 used below are both on screen.
        camera->orthographicSize = 8;
        canvas->renderMode = mode;
        canvas->worldCamera = camera;
        holder = GameObject::Create("JustForGetCamera")->AddComponent<JustForGetCamera>();
        holder->mainCamera = camera;
        holder->uiCanvas = canvas;
        h.Step();  // the canvas takes its place
    }
};

TEST_F(FloatingScore, AScoreStandsOverItsPieceShowsItsPointsAndGoes) {
    struct Case {
        engine::RenderMode mode;
        const char* colour;
        Vector3 piece;
    };
    for (const Case& c :
         std::vector<Case>{{engine::RenderMode::ScreenSpaceCamera, "Red", {0, 0, 0}},
                           {engine::RenderMode::ScreenSpaceCamera, "Blue", {-3.2f, 5.1f, 0}},
                           {engine::RenderMode::ScreenSpaceOverlay, "Yellow", {2.4f, -6.5f, 0}}}) {
        SCOPED_TRACE(c.colour);
        Stage(c.mode);
        auto prefab = UResources::Load<engine::Template>(
            std::string("Prefabs/PlayScene/CookieScore/CookieScore") + c.colour);
        ASSERT_TRUE(prefab);
        // As the piece does: made at the piece, then told its points and its board position.
        GameObject* made = engine::Instantiate(prefab, nullptr, false);
        made->transform()->SetPosition(c.piece);
        auto* score = made->GetComponent<CookieScoreText>();
        ASSERT_NE(score, nullptr);
        // The score was instantiated with no parent and no frame has run since, so it has to move
        // itself under the canvas while it is being made.
        EXPECT_EQ(made->transform()->parent(), canvas->transform()) << "it lives on the UI canvas";
        ASSERT_TRUE(score->textObj);
        EXPECT_FALSE(score->textObj->activeSelf()) << "nothing shows before the points";

        score->SetScoreAndColor(120, c.piece);
        EXPECT_EQ(score->scoreText->text, "120");
        EXPECT_TRUE(score->textObj->activeSelf());
        // The piece is in world space and the score is on a canvas whose space depends on the
        // render mode, so both are turned into screen points before they are compared.
        Vector3 want = camera->WorldToScreenPoint(c.piece);
        engine::Vector2 got = canvas->WorldToScreen(made->transform()->position());
        EXPECT_NEAR(got.x, want.x, 1.0f);
        EXPECT_NEAR(got.y, want.y, 1.0f);

        // `made` dangles once the score destroys itself. The reference can still be asked
        // afterwards whether its object exists.
        engine::Ref<GameObject> alive(made);
        // The two runs bracket the end of life: still there 0.05 s before `DestoryTime`, gone 0.05
        // s after it.
        h.RunFor(score->DestoryTime - 0.05);
        EXPECT_TRUE(alive.IsValid());
        h.RunFor(0.1);
        EXPECT_FALSE(alive.IsValid()) << "gone after DestoryTime";
        engine::DestroyImmediate(holder->gameObject());
        engine::DestroyImmediate(camera->gameObject());
    }
}

TEST_F(FloatingScore, WithoutTheCameraHolderAScoreStillGoes) {
    auto prefab = UResources::Load<engine::Template>("Prefabs/PlayScene/CookieScore/CookieScoreGreen");
    ASSERT_TRUE(prefab);
    GameObject* made = engine::Instantiate(prefab, nullptr, false);
    // `Stage` is not called here, so there is no holder to ask for a camera. Only the lifetime is
    // checked, since there is no camera to place the score by.
    made->GetComponent<CookieScoreText>()->SetScoreAndColor(30, {1, 1, 0});
    engine::Ref<GameObject> alive(made);
    h.RunFor(1.0);
    EXPECT_FALSE(alive.IsValid());
}

// ---- flying rewards

struct FlyingReward : ScreensFixture {
    SimpleFlyItem* fly = nullptr;
    std::vector<engine::Image*> icons;

    FlyingReward() {
        GameObject* root = GameObject::CreateWith<engine::RectTransform>("FlyItem");
        root->transform()->SetParent(canvas->transform(), false);
        fly = root->AddComponent<SimpleFlyItem>();
        // Three icons are one more than the two pairs flown below, so the spare shows that an icon
        // without a pair stays hidden. `icons` and `fly->images` keep the same order, which lets a
        // test look up pair k at index k.
        for (int k = 0; k < 3; ++k) {
            GameObject* icon = GameObject::CreateWith<engine::RectTransform>("Icon" + std::to_string(k));
            icon->transform()->SetParent(root->transform(), false);
            // Icons start inactive, so an active one later proves that `Fly` switched it on.
            icon->SetActive(false);
            icons.push_back(icon->AddComponent<engine::Image>());
            fly->images.emplace_back(icons.back());
        }
    }
    engine::Transform* Goal(const std::string& name, Vector3 at, float scale) {
        GameObject* goal = GameObject::CreateWith<engine::RectTransform>(name);
        goal->transform()->SetParent(canvas->transform(), false);
        // The world position is set after parenting. With `false` passed to `SetParent` the local
        // values are kept, so a position set earlier would be reinterpreted under the canvas.
        goal->transform()->SetPosition(at);
        goal->transform()->SetLocalScale({scale, scale, 1});
        return goal->transform();
    }
    static std::shared_ptr<engine::Sprite> RewardIcon(const std::string& name) {
        return UResources::Load<engine::Sprite>("Sprites/UI/reward_" + name);
    }
};

TEST_F(FlyingReward, PairsFlyTheirIconsToTheirPlacesAndSmallPlacesPop) {
    engine::Transform* big = Goal("Moves", {300, 1500, 0}, 1.0f);
    engine::Transform* small = Goal("Booster", {800, 200, 0}, 0.75f);
    // The list alternates a reward number and its destination, and pair k uses image k: 5 goes to
    // `big` on icon 0, 7 goes to `small` on icon 1.
    fly->Fly({engine::Value(5), engine::Value(big), engine::Value(7), engine::Value(small)});
    EXPECT_TRUE(icons[0]->gameObject()->activeSelf());
    EXPECT_TRUE(icons[1]->gameObject()->activeSelf());
    EXPECT_FALSE(icons[2]->gameObject()->activeSelf()) << "two pairs, two icons";
    EXPECT_EQ(icons[0]->sprite, RewardIcon("BeginFiveMoves"));
    EXPECT_EQ(icons[1]->sprite, RewardIcon("BeginBombBreaker"));

    h.RunFor(0.4);
    EXPECT_TRUE(icons[0]->gameObject()->activeSelf()) << "still on its way";
    // The icon shrinks as it flies, from full size to the 0.5 checked after landing, so partway it
    // must already be below 1.
    EXPECT_LT(icons[0]->transform()->localScale().x, 1.0f);
    h.RunFor(0.45);
    for (int k : {0, 1}) {
        EXPECT_FALSE(icons[static_cast<size_t>(k)]->gameObject()->activeSelf()) << "landed " << k;
        EXPECT_NEAR(icons[static_cast<size_t>(k)]->transform()->localScale().x, 0.5f, 1e-3f);
    }
    EXPECT_LT(Vector3::Distance(icons[0]->transform()->position(), big->position()), 1.0f);
    EXPECT_LT(Vector3::Distance(icons[1]->transform()->position(), small->position()), 1.0f);

    // The peak is collected over 30 frames because the pop is brief and a single sample could miss
    // it. For `small` the scale climbs past 1 and settles at 0.75 again, while `big` must never
    // exceed 1.
    float largestSmall = 0, largestBig = 0;
    for (int f = 0; f < 30; ++f) {
        h.Step();
        largestSmall = std::max(largestSmall, small->localScale().x);
        largestBig = std::max(largestBig, big->localScale().x);
    }
    EXPECT_GT(largestSmall, 1.0f) << "a place shown small pops from 1.2";
    EXPECT_NEAR(small->localScale().x, 0.75f, 1e-3f) << "and comes back to its own scale";
    EXPECT_FLOAT_EQ(largestBig, 1.0f) << "a place at full size does not pop";
}

TEST_F(FlyingReward, AnOddLastEntryIsTheCallersError) {
    engine::Transform* goal = Goal("Moves", {300, 1500, 0}, 1.0f);
    // 5 and `goal` make a whole pair and the 6 has no destination. The error is logged, yet the
    // pair before it is still flown, so the list is not rejected as a whole.
    fly->Fly({engine::Value(5), engine::Value(goal), engine::Value(6)});
    EXPECT_TRUE(h.log().Contains("SimpleFlyItem", engine::LogLevel::Error));
    EXPECT_TRUE(icons[0]->gameObject()->activeSelf()) << "the whole pair still flies";
    EXPECT_FALSE(icons[1]->gameObject()->activeSelf());
}

TEST_F(FlyingReward, TheShippedTemplateFliesItsOwnImage) {
    auto prefab = UResources::Load<engine::Template>("Prefabs/PlayScene/FlyItem");
    ASSERT_TRUE(prefab);
    GameObject* made = engine::Instantiate(prefab, canvas->transform(), false);
    auto* item = made->GetComponent<SimpleFlyItem>();
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->images.size(), 1u);
    EXPECT_EQ(item->images[0].Get(), made->GetComponent<engine::Image>());
}

// ---- drifting

TEST_F(FloatingScore, PropFlyDriftsSlowlyThenAtItsSpeedInItsOwnAxes) {
    struct Case {
        int dir;
        float turn;  // degrees about z
        Vector3 way;
    };
    // Directions 0 to 3 are up, down, left and right in the object's own axes. Turned by 90
    // degrees about z, its up (0, 1, 0) becomes (-1, 0, 0) in the world, hence the fifth case. 7
    // names no direction and must leave the object where it is.
    for (const Case& c : std::vector<Case>{{0, 0, {0, 1, 0}},
                                           {1, 0, {0, -1, 0}},
                                           {2, 0, {-1, 0, 0}},
                                           {3, 0, {1, 0, 0}},
                                           {0, 90, {-1, 0, 0}},
                                           {7, 0, {0, 0, 0}}}) {
        SCOPED_TRACE(testing::Message() << "dir " << c.dir << " turned " << c.turn);
        GameObject* go = GameObject::Create("Prop");
        go->transform()->SetEulerAngles({0, 0, c.turn});
        auto* prop = go->AddComponent<PropFly>();
        prop->dir = static_cast<FlyDirection>(c.dir);
        prop->speed = 5;
        prop->luanchTime = 0.5f;
        h.RunFor(0.5);
        // Launching covers 0.5 s at one unit a second, so 0.5 units. The next 0.5 s at speed 5
        // adds 2.5, measured from this point so that an error in the first stretch does not count
        // twice.
        Vector3 launched = go->transform()->position();
        EXPECT_LT(Vector3::Distance(launched, c.way * 0.5f), 0.08f) << "one unit a second while launching";
        h.RunFor(0.5);
        Vector3 later = go->transform()->position();
        EXPECT_LT(Vector3::Distance(later - launched, c.way * 2.5f), 0.1f) << "then five";
        engine::DestroyImmediate(go);
    }
}

}  // namespace
}  // namespace screens
