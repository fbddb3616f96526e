// The components that localise screen templates: labels by key, objects by language, images and fonts
// from the language folder, the font fix, and the resource path helper.

#include <gtest/gtest.h>

#include "LocalisationFixture.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/Text.h"
#include "framework/RegisterFrameworkTypes.h"
#include "framework/localisation/ImageSpriteReassign.h"
#include "framework/localisation/LResources.h"
#include "framework/localisation/ShowByLang.h"
#include "framework/localisation/TextFontFix.h"
#include "framework/localisation/TextFontReassign.h"
#include "framework/localisation/TextLocalizedHelper.h"
#include "framework/localisation/UIUpdateUtil.h"
#include "framework/resources/AtlasHook.h"

using engine::GameObject;
using engine::LogLevel;
using namespace Tessel::Localization;

namespace {

// Builds small objects carrying the localisation components and checks what Awake does to the
// label, image, font or active state beside them. Build holds Awake back until the fields are
// filled, then wakes the tree, so a test sets the language, dictionary, files or font hook first
// and reads the result right after. Those inputs are shared state outside the objects, and a
// change to them is seen by building a new object. The two pictures differ in width, which lets a
// test tell from a loaded sprite which file it came from.
constexpr const char* kSvg12x10 =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="10"><rect width="12" height="10" fill="#fc0"/></svg>)";
constexpr const char* kSvg30x20 =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20"><rect width="30" height="20" fill="#0cf"/></svg>)";

// Adds two things to the localisation fixture: the framework types are registered before a test,
// and the static font hook is cleared after it.
class LocalizedComponentsTest : public LocalisationFixture {
protected:
    void SetUp() override {
        LocalisationFixture::SetUp();
        RegisterFrameworkTypes();
    }
    void TearDown() override {
        // Tests store lambdas here that capture their locals by reference. Clearing the hook in
        // TearDown also covers a test that an ASSERT ended early, so no later label calls into a
        // dead stack frame.
        TextFontReassign::onFontReq = nullptr;
        LocalisationFixture::TearDown();
    }

    /// An object whose components get their fields set before Awake, as a template would.
    template <class... C>
    GameObject* Build(const std::string& name, const std::function<void(GameObject*)>& setup,
                      GameObject* parent = nullptr) {
        // Declared outside the inner block because it is still needed once the DeferAwake guard
        // has gone out of scope.
        GameObject* go = nullptr;
        {
            // While this guard lives, Awake is held back; without it the components would wake
            // with default fields, before setup has run.
            engine::World::DeferAwake defer;
            go = GameObject::CreateWith<engine::RectTransform>(name, parent ? parent->transform() : nullptr);
            (go->AddComponent<C>(), ...);
            // The components are attached by now, in the order of the template arguments, so setup
            // can fetch any of them with GetComponent.
            setup(go);
        }
        // Must come after the block above, when the deferral has ended and the fields hold their
        // test values.
        harness().world().AwakeTree(go);
        return go;
    }
};

TEST_F(LocalizedComponentsTest, TextLocalizedHelperSetsTheLabelExceptOnIos) {
    LocalizedDict::Ins().LoadJson("t", R"J({"Play_Moves": "Moves", "Play_Moves_Android": "Moves (A)"})J");
    struct Case {
        LocalTextPlatform platform;
        const char* expected;
    };
    // The table also holds "Play_Moves_Android", yet the Android row expects "Moves": the platform
    // decides whether the label is set and does not add a suffix to the key.
    const Case cases[] = {{LocalTextPlatform::All, "Moves"},
                          {LocalTextPlatform::Android, "Moves"},
                          {LocalTextPlatform::Ios, "as laid out"}};
    for (const Case& c : cases) {
        GameObject* go = Build<engine::Text, TextLocalizedHelper>("label", [&](GameObject* g) {
            g->GetComponent<engine::Text>()->text = "as laid out";
            g->GetComponent<TextLocalizedHelper>()->Key = "Play_Moves";
            g->GetComponent<TextLocalizedHelper>()->Platform = c.platform;
        });
        EXPECT_EQ(go->GetComponent<engine::Text>()->text, c.expected) << static_cast<int>(c.platform);
    }
    // A screen changes the key and runs the creation step again.
    GameObject* go = Build<engine::Text, TextLocalizedHelper>(
        "vip", [](GameObject* g) { g->GetComponent<TextLocalizedHelper>()->Key = "Play_Moves"; });
    auto* helper = go->GetComponent<TextLocalizedHelper>();
    helper->Key += "_Android";
    // The lookup happens in Awake, so the longer key takes effect here: "Play_Moves" plus
    // "_Android" finds "Moves (A)".
    helper->Awake();
    EXPECT_EQ(go->GetComponent<engine::Text>()->text, "Moves (A)");
    EXPECT_EQ(log().ErrorCount(), 0) << log().Dump();
}

TEST_F(LocalizedComponentsTest, TextLocalizedHelperWithoutALabelLogs) {
    // The object gets no Text component. Awake has to report that and return, so that Build still
    // completes.
    Build<TextLocalizedHelper>("bare",
                               [](GameObject* g) { g->GetComponent<TextLocalizedHelper>()->Key = "Any"; });
    EXPECT_EQ(log().Count("没有找到Text组件", LogLevel::Error), 1);
}

TEST_F(LocalizedComponentsTest, ShowByLangSwitchesItsObjectOrItsTargets) {
    struct Case {
        std::vector<LanguageEnum> langs;
        bool show;
        LanguageEnum language;
        bool expected;
    };
    // The rows follow one rule: the object is active when "language is in langs" equals show. With
    // {zh}, show false and en, false equals false, so it is shown. An empty list contains no
    // language, so show true hides and show false shows.
    const Case cases[] = {
        {{LanguageEnum::zh}, true, LanguageEnum::zh, true},
        {{LanguageEnum::zh}, true, LanguageEnum::en, false},
        {{LanguageEnum::zh}, false, LanguageEnum::zh, false},
        {{LanguageEnum::zh}, false, LanguageEnum::en, true},
        {{LanguageEnum::zh, LanguageEnum::zht}, true, LanguageEnum::zht, true},
        {{}, true, LanguageEnum::zh, false},
        {{}, false, LanguageEnum::unkonwn, true},
    };
    for (const Case& c : cases) {
        // Set before Build, because the component compares against the current language when it
        // wakes.
        Localization::Init(c.language);
        GameObject* own = Build<ShowByLang>("own", [&](GameObject* g) {
            g->GetComponent<ShowByLang>()->langs = c.langs;
            g->GetComponent<ShowByLang>()->show = c.show;
        });
        EXPECT_EQ(own->activeSelf(), c.expected) << LanguageName(c.language) << " show=" << c.show;

        GameObject* a = GameObject::Create("a");
        GameObject* b = GameObject::Create("b");
        // One target starts active and the other inactive, so equal results prove that the state
        // is assigned and not toggled.
        b->SetActive(false);
        GameObject* holder = Build<ShowByLang>("holder", [&](GameObject* g) {
            auto* s = g->GetComponent<ShowByLang>();
            s->langs = c.langs;
            s->show = c.show;
            // The third reference is empty and has to be passed over without harm.
            s->Targets = {engine::Ref<GameObject>(a), engine::Ref<GameObject>(b), engine::Ref<GameObject>()};
        });
        EXPECT_TRUE(holder->activeSelf());  // with targets its own object stays as it is
        EXPECT_EQ(a->activeSelf(), c.expected);
        EXPECT_EQ(b->activeSelf(), c.expected);
    }
}

TEST_F(LocalizedComponentsTest, ImageSpriteReassignLoadsFromTheLanguageFolder) {
    // The plain file is 12 wide and the zh one 30, so the width of the loaded sprite names its
    // folder.
    WriteResource("Icons/flag.svg", kSvg12x10);
    WriteResource("zh/Icons/flag.svg", kSvg30x20);
    struct Case {
        LanguageEnum language;
        bool autoResize;
        float width;  // of the sprite loaded
    };
    // There is no en file, so the second row falls back to the plain path and gets width 12. The
    // third row still loads the zh sprite but must leave the object's size alone.
    const Case cases[] = {
        {LanguageEnum::zh, true, 30}, {LanguageEnum::en, true, 12}, {LanguageEnum::zh, false, 30}};
    for (const Case& c : cases) {
        Localization::Init(c.language);
        GameObject* go = Build<engine::Image, ImageSpriteReassign>("icon", [&](GameObject* g) {
            g->GetComponent<ImageSpriteReassign>()->spriteName = "Icons/flag";
            g->GetComponent<ImageSpriteReassign>()->autoResize = c.autoResize;
            // 77 matches neither picture, so a size that was left untouched cannot be mistaken for
            // a resized one.
            static_cast<engine::RectTransform*>(g->transform())->SetSizeDelta({77, 77});
        });
        auto* image = go->GetComponent<engine::Image>();
        // Stops the test on a failed load, since the next check dereferences the sprite.
        ASSERT_TRUE(image->sprite) << LanguageName(c.language);
        EXPECT_EQ(image->sprite->rect.width, c.width);
        auto size = static_cast<engine::RectTransform*>(go->transform())->sizeDelta();
        // Compared with the image's own nativeSize rather than the pixel width, so the check does
        // not depend on how pixels are scaled to units.
        EXPECT_EQ(size.x, c.autoResize ? image->nativeSize().x : 77.0f);
    }
    // A missing sprite clears the image.
    GameObject* go = Build<engine::Image, ImageSpriteReassign>("gone", [&](GameObject* g) {
        // Starts with a sprite in place; otherwise a null at the end would not show that the
        // failed load had cleared it.
        g->GetComponent<engine::Image>()->sprite =
            engine::Sprite::FromTexture(std::make_shared<engine::Texture2D>());
        g->GetComponent<ImageSpriteReassign>()->spriteName = "Icons/none";
    });
    EXPECT_EQ(go->GetComponent<engine::Image>()->sprite, nullptr);
    EXPECT_EQ(log().ErrorCount(), 0) << log().Dump();
}

TEST_F(LocalizedComponentsTest, ImageSpriteReassignTakesASpriteOutOfAnAtlas) {
    // The hook is stored under the asset's type, and the static_cast relies on that: the function
    // must be handed nothing but a SpriteAtlas. It captures nothing, so it holds no reference to
    // this test's locals.
    AtlasHook::Set(typeid(engine::SpriteAtlas), [](const engine::Asset& atlas, const std::string& name) {
        return static_cast<const engine::SpriteAtlas&>(atlas).GetSprite(name);
    });
    WriteResource("Atlases/sheet.svg", kSvg30x20);
    WriteResource(
        "Atlases/sheet.atlas.json",
        R"({"sprites": [{"name": "left", "rect": [0, 0, 10, 20]}, {"name": "right", "rect": [10, 0, 20, 20]}]})");
    WriteResource("zh/Atlases/sheet.svg", kSvg30x20);
    // The zh atlas has a single sprite, and its "left" is 4 wide against 10 in the plain one.
    WriteResource("zh/Atlases/sheet.atlas.json", R"({"sprites": [{"name": "left", "rect": [0, 0, 4, 4]}]})");
    struct Case {
        LanguageEnum language;
        const char* sprite;
        float width;  // 0: no sprite
    };
    // The language picks the whole atlas, with no fallback for a single sprite: "right" exists in
    // the plain atlas, but under zh the zh atlas is asked and gives none. For en no atlas of its
    // own exists, so the plain one serves.
    const Case cases[] = {{LanguageEnum::en, "right", 20},
                          {LanguageEnum::en, "left", 10},
                          {LanguageEnum::zh, "left", 4},
                          {LanguageEnum::zh, "right", 0},
                          {LanguageEnum::en, "none", 0}};
    for (const Case& c : cases) {
        Localization::Init(c.language);
        // Built first and without a reassign component, because the object below needs a finished
        // Image to refer to.
        GameObject* go = Build<engine::Image>("icon", [](GameObject*) {});
        GameObject* other = Build<ImageSpriteReassign>("reassign", [&](GameObject* g) {
            auto* r = g->GetComponent<ImageSpriteReassign>();
            r->atlasPath = "Atlases/sheet";
            r->spriteName = c.sprite;
            r->image = engine::Ref<engine::Image>(go->GetComponent<engine::Image>());  // an image elsewhere
        });
        (void)other;
        auto sprite = go->GetComponent<engine::Image>()->sprite;
        // A missing sprite is counted as width 0, so one comparison covers both outcomes.
        EXPECT_EQ(sprite ? sprite->rect.width : 0.0f, c.width) << LanguageName(c.language) << " " << c.sprite;
    }
}

TEST_F(LocalizedComponentsTest, TextFontReassignUsesTheHookElseTheLanguageFolder) {
    WriteResource("Fonts/Title.font.json", R"({"family": "Plain Family"})");
    WriteResource("zh/Fonts/Title.font.json", R"({"family": "Zh Family"})");
    // Each call builds a new label, because the font is chosen when the component wakes; a label
    // built earlier would not show a later language or hook.
    auto label = [&] {
        GameObject* go = Build<engine::Text, TextFontReassign>(
            "label", [](GameObject* g) { g->GetComponent<TextFontReassign>()->fontPath = "Fonts/Title"; });
        auto font = go->GetComponent<engine::Text>()->font;
        return font ? font->family : std::string("<none>");
    };
    Localization::Init(LanguageEnum::zh);
    EXPECT_EQ(label(), "Zh Family");
    Localization::Init(LanguageEnum::en);
    EXPECT_EQ(label(), "Plain Family");

    std::vector<std::string> asked;
    auto hookFont = std::make_shared<engine::Font>();
    hookFont->family = "Hook Family";
    // While a hook is set, it supplies the font in place of the language folder.
    TextFontReassign::onFontReq = [&](const std::string& path) {
        asked.push_back(path);
        return hookFont;
    };
    Localization::Init(LanguageEnum::zht);
    EXPECT_EQ(label(), "Hook Family");
    // The hook is asked once and gets the path as written in the field, without a "zht/" in front.
    EXPECT_EQ(asked, std::vector<std::string>{"Fonts/Title"});

    // With the hook gone the folder lookup is back in force, and no file exists for "Fonts/None",
    // so the label is left without a font.
    TextFontReassign::onFontReq = nullptr;
    GameObject* missing = Build<engine::Text, TextFontReassign>(
        "missing", [](GameObject* g) { g->GetComponent<TextFontReassign>()->fontPath = "Fonts/None"; });
    EXPECT_EQ(missing->GetComponent<engine::Text>()->font, nullptr);
}

TEST_F(LocalizedComponentsTest, TextFontFixRefreshesTheActiveLabelsOfThatFont) {
    auto fontA = std::make_shared<engine::Font>();
    auto fontB = std::make_shared<engine::Font>();
    // Maps the path "A" to one font and any other path to the second, so this test needs no font
    // files.
    TextFontReassign::onFontReq = [&](const std::string& path) { return path == "A" ? fontA : fontB; };
    // The event is static and may have listeners already, so the later checks compare with this
    // count and not with zero.
    size_t before = TextFontFix::FontTextureRebuilt().Count();

    // The fix sits on an object that has a label of its own, and that label has to be counted
    // along with those below it.
    GameObject* root = Build<TextFontFix, engine::Text, TextFontReassign>(
        "root", [](GameObject* g) { g->GetComponent<TextFontReassign>()->fontPath = "A"; });
    auto child = [&](const char* name, const char* font, GameObject* parent) {
        return Build<engine::Text, TextFontReassign>(
            name, [&](GameObject* g) { g->GetComponent<TextFontReassign>()->fontPath = font; }, parent);
    };
    child("a1", "A", root);
    GameObject* mid = child("b", "B", root);
    // Placed under a label of the other font, so the search must carry on beneath a label that
    // does not match.
    child("a2", "A", mid);
    GameObject* hidden = child("a3", "A", root);
    hidden->SetActive(false);

    auto* fix = root->GetComponent<TextFontFix>();
    EXPECT_EQ(fix->RefreshFonts(fontA.get()), 3);  // root, a1, a2; not the inactive a3
    EXPECT_EQ(fix->RefreshFonts(fontB.get()), 1);
    EXPECT_EQ(fix->RefreshFonts(nullptr), 0);
    // The tree holds one TextFontFix and that accounts for the one new listener; the labels
    // themselves add none.
    EXPECT_EQ(TextFontFix::FontTextureRebuilt().Count(), before + 1);
    TextFontFix::RaiseFontTextureRebuilt(fontA.get());

    // Takes effect at once, so the listener count can be checked without stepping a frame. The
    // component has to leave the event here, or the next raise would reach a destroyed object.
    engine::DestroyImmediate(root);
    EXPECT_EQ(TextFontFix::FontTextureRebuilt().Count(), before);
    TextFontFix::RaiseFontTextureRebuilt(fontA.get());  // nobody left to call
}

TEST_F(LocalizedComponentsTest, TemplatesNameTheComponentsAndTheirSettings) {
    // The template names Text and RectTransform as well as the framework's components, so both
    // sets of types must be registered before it is instantiated.
    engine::RegisterUiTypes();
    LocalizedDict::Ins().LoadJson("t", R"({"Setting_Music": "Music!"})");
    // "parent": 0 is the index of Panel in the objects list, the "ref" in Targets names the object
    // to switch, and enum fields are written as names. Since ShowByLang has a target here, the
    // language switches "Chinese" and not the panel.
    WriteResource("UI/LangPanel.prefab.json", R"({"format": 1, "objects": [
        {"name": "Panel", "transform": {"type": "RectTransform"}, "components": [
            {"type": "Text", "fields": {"text": "laid out"}},
            {"type": "TextLocalizedHelper", "fields": {"Key": "Setting_Music", "Platform": "Android"}},
            {"type": "ShowByLang", "fields": {"langs": ["zh", "zht"], "show": true,
                                               "Targets": [{"ref": "Chinese"}]}}]},
        {"name": "Chinese", "parent": 0},
        {"name": "IosOnly", "parent": 0, "components": [
            {"type": "Text", "fields": {"text": "kept"}},
            {"type": "TextLocalizedHelper", "fields": {"Key": "Setting_Music", "Platform": "Ios"}}]}]})");
    for (LanguageEnum language : {LanguageEnum::zht, LanguageEnum::en}) {
        Localization::Init(language);
        // Loaded again after each Init; there is no copy in a language folder, so both languages
        // get the plain template.
        auto tpl = LResources::Load<engine::Template>("UI/LangPanel");
        ASSERT_TRUE(tpl) << log().Dump();
        GameObject* panel = engine::Instantiate(tpl);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->GetComponent<engine::Text>()->text, "Music!");
        // zht is in the component's list and en is not, so the same template gives an active child
        // in the first pass and an inactive one in the second.
        EXPECT_EQ(panel->transform()->Find("Chinese")->gameObject()->activeSelf(),
                  language == LanguageEnum::zht);
        EXPECT_EQ(panel->transform()->Find("IosOnly")->gameObject()->GetComponent<engine::Text>()->text,
                  "kept");
    }
    EXPECT_EQ(log().ErrorCount(), 0) << log().Dump();
}

TEST(UIUpdateUtilTest, GetResourcePath) {
    struct Case {
        const char* path;
        bool withExt;
        std::optional<std::string> expected;
    };
    // The result is what follows a folder whose name ends in "Resources", which is why
    // "MyResources" counts and "ResourcesOld" does not. Backslashes become slashes. Without the
    // extension, the last dot of the file name decides: "a.b.txt" gives "a.b", while the dot in
    // the folder "Zh.v2" is left alone.
    const Case cases[] = {
        {"Assets/Resources/UI/x.png", true, "UI/x.png"},
        {"Assets/Resources/UI/x.png", false, "UI/x"},
        {"Assets\\Resources\\UI\\x.png", false, "UI/x"},
        {"Assets/Game/Resources/Prefabs/Cookies/blue.prefab", false, "Prefabs/Cookies/blue"},
        {"Assets/MyResources/a.b.txt", false, "a.b"},
        {"Assets/Resources/Zh.v2/readme", false, "Zh.v2/readme"},
        {"Assets/Resources/x.png", true, "x.png"},
        {"Assets/Art/UI/x.png", true, std::nullopt},
        {"Assets/ResourcesOld/x.png", true, std::nullopt},
        {"x.png", true, std::nullopt},
        {"Assets/Resources", true, std::nullopt},  // the folder itself is no file below it
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIUpdateUtil::GetResourcePath(c.path, c.withExt), c.expected) << c.path << " " << c.withExt;
}

}  // namespace
