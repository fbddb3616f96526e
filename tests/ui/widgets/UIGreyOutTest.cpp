// Grey-out: a button's images (its own and active children's) go grey and come back on the default
// material both ways, inactive children and texts are left alone, a material of the graphic's own is not
// restored, the shared material is made after the first scene, a missing shader is logged and stood in
// for, and a greyed button really draws grey.

#include <gtest/gtest.h>

#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Shader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/RegisterUiTypes.h"
#include "ui/widgets/UIGreyOut.h"

using namespace engine;
using TesselUI::UIGreyOut;

namespace {

// Builds one button with an active image, an inactive image and an active text below it, so each
// test can tell what greying reaches and what it passes over. The pointers are set again for each
// test by the constructor.
struct GreyOut : uitest::UiFixture {
    Button* button = nullptr;
    Image *own = nullptr, *child = nullptr, *hidden = nullptr;
    Text* label = nullptr;

    GreyOut() {
        ::RegisterUiTypes();
        // The shared material is a static and outlives a fixture, so without this a test would
        // start with the one left by the test before.
        UIGreyOut::UI_Default_Grey_Mat = nullptr;  // each test starts before the first scene
        own = ImageAt("AdButton", {540, 960}, {300, 120});
        own->color = Color{1, 0, 0, 1};
        button = own->gameObject()->AddComponent<Button>();
        child = ImageAt("Icon", {540, 960}, {60, 60}, own->transform());
        hidden = ImageAt("Badge", {600, 960}, {30, 30}, own->transform());
        hidden->gameObject()->SetActive(false);
        // The label stays active, so when it is not greyed the cause is its type and not its
        // state.
        label = Node("Label", {540, 960}, {200, 50}, own->transform())->AddComponent<Text>();
    }
    // The shader registry is shared by the whole process and one test removes a shader from it.
    // Restoring it here also covers a test that leaves early on a failed ASSERT.
    ~GreyOut() override { Shader::RestoreBuiltins(); }
};

// Goes through disable and enable twice, so that greying again after a restore is covered as well
// as the first time.
TEST_F(GreyOut, DisablingAndEnablingAButtonGreysAndRestoresItsActiveImages) {
    // Makes the shared material directly, as no scene is loaded in this test.
    UIGreyOut::Init();
    EXPECT_FALSE(UIGreyOut::IsGrey(own)) << "never greyed";
    // The enable flag is what the button's interactable must become; the images must be grey
    // exactly when it is false.
    struct Step {
        bool enable;
        bool greyImages;
    };
    for (Step s : {Step{false, true}, Step{true, false}, Step{false, true}, Step{true, false}}) {
        SCOPED_TRACE(s.enable);
        UIGreyOut::SetBtnDisableGrey(button, s.enable);
        EXPECT_EQ(button->interactable, s.enable);
        EXPECT_EQ(UIGreyOut::IsGrey(own), s.greyImages);
        EXPECT_EQ(UIGreyOut::IsGrey(child), s.greyImages);
        EXPECT_FALSE(UIGreyOut::IsGrey(hidden)) << "an inactive child is left alone";
        EXPECT_FALSE(UIGreyOut::IsGrey(label)) << "texts are not changed";
        if (!s.greyImages) {
            EXPECT_EQ(own->material, nullptr) << "back on the default material";
            EXPECT_EQ(child->material, nullptr);
        }
    }
    // A null material on the graphic is resolved to the default UI material at draw time, which is
    // why restoring may simply clear it.
    EXPECT_EQ(own->materialForRendering(), Material::DefaultUI());
}

TEST_F(GreyOut, AGraphicsOwnMaterialIsNotRestoredAndAllGreysShareOneMaterial) {
    UIGreyOut::Init();
    // This uses the default shader too but is a separate object, so the pointer comparisons below
    // can tell it from the default.
    auto mine = std::make_shared<Material>(Shader::Find("UI/Default"));
    own->material = mine;
    UIGreyOut::SetGreyMaterail(own, true);
    UIGreyOut::SetGreyMaterail(child, true);
    EXPECT_TRUE(UIGreyOut::IsGrey(own));
    EXPECT_EQ(own->material, child->material) << "one shared material";
    EXPECT_TRUE(UIGreyOut::UI_Default_Grey_Mat->dontSaveOrUnload);
    // Without a third argument the graphic goes back to null. Its earlier material is not
    // remembered, so a caller who wants it back has to pass it in, as done for the child below.
    UIGreyOut::SetGreyMaterail(own, false);
    EXPECT_EQ(own->material, nullptr) << "the default, not the material it had";
    UIGreyOut::SetGreyMaterail(child, false, mine);
    EXPECT_EQ(child->material, mine) << "a material passed in is used";
    // A second material with the same grey shader does not count: the test is for the shared
    // object, not for the look.
    child->material = std::make_shared<Material>(Shader::Find("UI/Default-Grey"));
    EXPECT_FALSE(UIGreyOut::IsGrey(child)) << "grey only while on the shared material";
}

TEST_F(GreyOut, TheSharedMaterialIsMadeOnceTheFirstSceneHasLoaded) {
    // The scene builds nothing, so the material can only come from the loading itself; Init is not
    // called here.
    h.world().RegisterScene("Empty", [] {});
    EXPECT_EQ(UIGreyOut::UI_Default_Grey_Mat, nullptr);
    ASSERT_TRUE(h.LoadScene("Empty"));
    ASSERT_NE(UIGreyOut::UI_Default_Grey_Mat, nullptr);
    EXPECT_EQ(UIGreyOut::UI_Default_Grey_Mat->shader, Shader::Find("UI/Default-Grey"));
    // Holding a reference keeps the first material alive, so a newly made one could not turn up at
    // the same address and pass as equal.
    auto made = UIGreyOut::UI_Default_Grey_Mat;
    ASSERT_TRUE(h.LoadScene("Empty"));
    EXPECT_EQ(UIGreyOut::UI_Default_Grey_Mat, made) << "not made again by later scenes";
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

TEST_F(GreyOut, AMissingShaderIsLoggedAndOurOwnGreyStandsIn) {
    // Has to come before Init, which looks the shader up and builds the material from it.
    Shader::Unregister("UI/Default-Grey");
    EXPECT_EQ(Shader::Find("UI/Default-Grey"), nullptr);
    EXPECT_NE(Shader::Find("UI/Default"), nullptr);
    UIGreyOut::Init();
    // The message says that UI/Default-Grey was not found and asks whether it was removed. It has
    // to be logged as an error.
    EXPECT_TRUE(h.log().Contains("没有找到UI/Default-Grey，你是否移除了它?", LogLevel::Error))
        << h.log().Dump();
    ASSERT_NE(UIGreyOut::UI_Default_Grey_Mat, nullptr);
    UIGreyOut::SetBtnDisableGrey(button, false);
    EXPECT_TRUE(UIGreyOut::IsGrey(own));
    EXPECT_TRUE(own->materialForRendering()->grey()) << "it still draws grey";
    UIGreyOut::SetBtnDisableGrey(button, true);
    EXPECT_FALSE(UIGreyOut::IsGrey(own));
}

// Draws real frames into an offscreen target and reads the pixel at the button's centre, where a
// grey result shows as equal red, green and blue.
TEST_F(GreyOut, AGreyedButtonDrawsGreyAtItsCentreForPlainAndTexturedImages) {
    std::string error;
    auto shot = SdlRenderBackend::CreateOffscreen(1080, 1920, &error);
    ASSERT_TRUE(shot) << error;
    Renderer::SetBackend(shot);
    Renderer::Attach();
    child->gameObject()->SetActive(false);  // the centre shows the button's own image
    // A neutral backdrop: SDL's software triangles come out a shade short of opaque, and any of the
    // backdrop that shows through must not tint the grey.
    Image* backdrop = ImageAt("Backdrop", {540, 960}, {1080, 1920});
    backdrop->color = Color{0.5f, 0.5f, 0.5f, 1};
    // First among its siblings, it is drawn before the button and so lies behind it.
    backdrop->transform()->SetAsFirstSibling();
    // The label sits over the same centre point and could cover the pixel that is read.
    label->gameObject()->SetActive(false);
    auto centre = [&] {
        h.Step();
        // Pixel rows count from the top while UI positions count from the bottom, so y = 960 is
        // row 1920 - 1 - 960 = 959.
        return shot->ReadPixel(540, 1920 - 1 - 960);
    };
    using rendertest::Channel;
    struct Case {
        const char* what;
        std::shared_ptr<Texture2D> texture;
        Color color;
    };
    for (const Case& c : {Case{"plain", nullptr, Color{1, 0, 0, 1}},
                          Case{"textured", Texture2D::Solid(8, 8, 0x3366CCFF), Color{1, 0.8f, 0.2f, 1}}}) {
        SCOPED_TRACE(c.what);
        own->sprite = c.texture ? Sprite::FromTexture(c.texture) : nullptr;
        own->color = c.color;
        // The second case starts with the button still greyed by the first, so it is enabled again
        // before the coloured frame is taken.
        UIGreyOut::SetBtnDisableGrey(button, true);
        uint32_t before = centre();
        EXPECT_NE(Channel(before, 0), Channel(before, 1)) << "in colour while enabled";
        UIGreyOut::SetBtnDisableGrey(button, false);
        uint32_t grey = centre();
        EXPECT_EQ(Channel(grey, 0), Channel(grey, 1));
        EXPECT_EQ(Channel(grey, 1), Channel(grey, 2));
        // The backdrop is neutral as well and would pass the two equality checks if the button
        // were not drawn at all, so the pixel must also differ from it.
        EXPECT_FALSE(rendertest::Near(grey, rendertest::Rgba(backdrop->color), 4))
            << "the button, not the backdrop";
    }
    // The backend is global to the renderer and must not stay set to this test's target.
    Renderer::SetBackend(nullptr);
}

}  // namespace
