// The utility library's scene components: AutoDestroy on game or real time (time scale 0 holds only the
// first), ShowFPS's label scaled to the screen and coloured by the rate, per-layer culling handed to the
// camera, the player settings, templates made on creation, and an object that destroys itself at once.

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/render/RecordingRenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/world/Camera.h"
#include "ui/RegisterUiTypes.h"
#include "ui/utility/AutoDestroy.h"
#include "ui/utility/CameraLayerCull.h"
#include "ui/utility/CommonPlayerSetting.h"
#include "ui/utility/DestroyOnAwake.h"
#include "ui/utility/LoadPrefabOnAwake.h"
#include "ui/utility/ShowFPS.h"

using namespace engine;
using namespace BrindleUtility;

namespace {

// Checks components by what they leave outside themselves: destroyed objects, recorded draw
// commands, camera distances, application settings, child objects and log lines. Fields are set
// while the object is inactive, activation then starts the component, and the harness clock
// advances the frames where time matters. The screen size, the render backend and the cull bias
// are static, so the tests or the fixture put them back for whoever runs next.
struct Components : ::testing::Test {
    engine::testing::Harness h;
    Components() { ::RegisterUiTypes(); }
    // The 720 x 1280 size set by the ShowFPS test would otherwise carry over into later tests.
    ~Components() override { Screen::Reset(); }

    // Makes the component on an inactive object, sets it up, then activates it.
    template <class T, class Setup>
    T* Make(const std::string& name, Setup setup) {
        GameObject* go = GameObject::Create(name);
        // A component's creation step runs when its object first becomes active. On an active
        // object it would run inside AddComponent, before setup had filled in the fields.
        go->SetActive(false);
        T* c = go->AddComponent<T>();
        setup(*c);
        go->SetActive(true);
        return c;
    }
};

TEST_F(Components, AutoDestroyWaitsGameTimeUnlessItIgnoresTheTimeScale) {
    // The scale is 0 before either component exists, so the game-time delay can't gain even one
    // frame.
    h.world().SetTimeScale(0);
    Ref<GameObject> game(Make<AutoDestroy>("Game", [](AutoDestroy& a) { a.delay = 1; })->gameObject());
    Ref<GameObject> real(Make<AutoDestroy>("Real", [](AutoDestroy& a) {
                             a.delay = 1;
                             a.ignoreTimeScale = true;
                         })->gameObject());
    // 0.9 s is short of the delay of 1 s, and the next 0.2 s brings the total to 1.1 s.
    h.RunFor(0.9);
    EXPECT_TRUE(real);
    h.RunFor(0.2);
    EXPECT_FALSE(real) << "real seconds pass at time scale 0";
    h.RunFor(5);
    EXPECT_TRUE(game) << "game time stands still";
    h.world().SetTimeScale(1);
    // The game-time count is still at 0 here despite the 6.1 s run while paused: 0.95 s isn't
    // enough, 1.05 s is.
    h.RunFor(0.95);
    EXPECT_TRUE(game);
    h.RunFor(0.1);
    EXPECT_FALSE(game);
}

TEST_F(Components, ShowFpsDrawsItsRateScaledToTheScreenHeight) {
    Screen::SetSize(720, 1280);
    // The recorder keeps the commands of the last frame, so the label can be read back without a
    // window.
    auto rec = std::make_shared<RecordingRenderBackend>();
    Renderer::SetBackend(rec);
    Renderer::Attach();
    auto* fps = Make<ShowFPS>("FPS", [](ShowFPS&) {});
    h.RunFor(1);
    EXPECT_NEAR(fps->fps, 60, 1) << "virtual frames of 1/60 s";
    const DrawText* label = nullptr;
    for (auto& c : rec->last().commands)
        if (c.text && c.text->text.rfind("fps ", 0) == 0) label = &*c.text;
    ASSERT_TRUE(label);
    char want[32];
    // The expected text is built from the component's own rate, so the check covers the two
    // decimals and doesn't need a rate of exactly 60.
    std::snprintf(want, sizeof want, "fps %.2f", static_cast<double>(fps->fps));
    EXPECT_EQ(label->text, want);
    // Divided by the scale of 2, the label is 100 x 20 at (100, 590) with a text size of 16. On
    // screen its y is 1280 - 100 = 1180.
    EXPECT_EQ(label->rect, (Rect{200, 1180, 200, 40})) << "a = 1280 / 640 = 2";
    EXPECT_FLOAT_EQ(label->size, 32);
    EXPECT_FLOAT_EQ(label->color.g, 1);
    EXPECT_FLOAT_EQ(label->color.r, 0);

    // The virtual clock would keep the rate near 60 and the label green, so a rate just under the
    // limit of 30 is written straight into the field.
    fps->fps = 29.5f;
    fps->updateInterval = 100;  // keep it there
    h.Step();
    // The pointer found earlier belongs to the previous frame's commands, so the label is looked
    // up again.
    for (auto& c : rec->last().commands)
        if (c.text && c.text->text.rfind("fps ", 0) == 0) label = &*c.text;
    EXPECT_EQ(label->text, "fps 29.50");
    EXPECT_FLOAT_EQ(label->color.r, 1) << "red below 30";
    Renderer::SetBackend(nullptr);
}

TEST_F(Components, CameraLayerCullHandsScaledDistancesToItsCamera) {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetActive(false);
    auto* camera = go->AddComponent<Camera>();
    auto* cull = go->AddComponent<CameraLayerCull>();
    // Layer numbers run from 0 to 31, so 31 is the last usable entry and 40 must be reported
    // without stopping the other two. The distances are multiplied by the bias: 40 * 1.5 = 60 and
    // 7 * 1.5 = 10.5.
    cull->LayerCull = {{3, 40}, {31, 7}, {40, 1}};
    CameraLayerCull::Bias = 1.5f;
    go->SetActive(true);
    h.Step();
    EXPECT_EQ(CameraLayerCull::Ins(), cull);
    EXPECT_FLOAT_EQ(camera->layerCullDistances[3], 60);
    EXPECT_FLOAT_EQ(camera->layerCullDistances[31], 10.5f);
    EXPECT_FLOAT_EQ(camera->layerCullDistances[0], 0) << "unlisted layers: the far plane";
    EXPECT_TRUE(h.log().Contains("layer 40", LogLevel::Error));
    // The bias is static and would scale the distances of later tests.
    CameraLayerCull::Bias = 1;
}

TEST_F(Components, PlayerSettingsLoadedTemplatesAndSelfDestructionActOnCreation) {
    Make<CommonPlayerSetting>("Settings", [](CommonPlayerSetting& s) { s.targetFrameRate = 30; });
    EXPECT_EQ(Application::targetFrameRate(), 30);
    EXPECT_TRUE(Application::screenKeptAwake());

    auto prefab = Template::Parse(
        R"({"format": 1, "objects": [{"name": "Sparkle", "transform": {"position": [3, 4, 0]}}]})",
        "Sparkle.prefab.json", {});
    ASSERT_TRUE(prefab) << h.log().Dump();
    auto* loader = Make<LoadPrefabOnAwake>("Loader", [&](LoadPrefabOnAwake& l) {
        // The same template listed twice must give two children. The path that loads nothing adds
        // none, so the count stays at 2.
        l.Prefabs = {prefab, prefab};
        l._asParent = true;
        l.PrefabsInRes = {"Prefabs/Nothing/Here"};
    });
    EXPECT_EQ(loader->transform()->childCount(), 2);
    EXPECT_EQ(loader->transform()->GetChild(0)->gameObject()->name, "Sparkle");
    EXPECT_EQ(loader->transform()->GetChild(0)->localPosition(), (Vector3{3, 4, 0}));
    EXPECT_TRUE(h.log().Contains("Prefabs/Nothing/Here", LogLevel::Error))
        << "a path that loads nothing is said";

    size_t before = h.world().ObjectCount();
    GameObject* go = GameObject::Create("Gone");
    go->SetActive(false);
    go->AddComponent<DestroyOnAwake>();
    // The object is destroyed inside this call, so go must not be used afterwards. The object
    // count taken before its creation serves as the check instead.
    go->SetActive(true);
    EXPECT_EQ(h.world().ObjectCount(), before) << "gone at once, not at the end of the frame";
    // Runs one more frame to show that the world copes with an object that vanished during its own
    // activation.
    h.Step();
}

}  // namespace
