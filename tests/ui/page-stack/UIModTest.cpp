// UI modules: dialogs opened by resource name (a backdrop and a dialog as one group, backdrop first;
// templates loaded before the stack is touched; a name that loads nothing opens nothing), the same template
// for the same name so parked dialogs come back, `Ins` of `UIMod<T>` over two modules and over a module
// that destroys itself in its creation step, and `Ins` of `SingleUiBehaviour<T>` over two dialogs.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "tests/ui/page-stack/PageStackFixture.h"
#include "ui/page-stack/SingleUiBehaviour.h"
#include "ui/page-stack/UIMod.h"
#include "ui/page-stack/UIShowArgs.h"

namespace pagestacktest {
namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using TesselUI::MakeArgs;
using TesselUI::UIMod;

// Writes into the Recorder's shared event list without deriving from Recorder, so a QRDialog
// leaves lines for its show and its arguments but none for spawn, close or despawn. The expected
// event lists in this file depend on that.
class QRDialog : public TesselUI::SingleUiBehaviour<QRDialog> {
public:
    std::string url;
    void OnUIShow(const TesselUI::UIArgs& args) override {
        SingleUiBehaviour<QRDialog>::OnUIShow(args);
        Recorder::Events().push_back(gameObject()->name + " Show " + std::to_string(args.size()));
    }
    void OnUIShowArgs(const std::string& u) {
        url = u;
        Recorder::Events().push_back(gameObject()->name + " Args " + u);
    }
    static void Describe(engine::Reflect<QRDialog>& r) {
        r.Base<TesselUI::UIBehaviour>();
        TesselUI::UIShowArgs::Declare(r, &QRDialog::OnUIShowArgs);
    }
};

class TestMod : public UIMod<TestMod> {};

// A second boot menu: finds the first one and destroys its own object, before or after the base step.
class MenuMod : public UIMod<MenuMod> {
public:
    // Static because Awake runs inside AddComponent, before the caller has a pointer to set a
    // field on. It keeps its value between creations, so a test has to set it before making a
    // module.
    static inline bool baseFirst = false;
    void Awake() override {
        if (baseFirst) {
            // Read before the base step, so the comparison below does not depend on what that step
            // does to Ins.
            MenuMod* earlier = Ins();
            UIMod<MenuMod>::Awake();
            // Destroy is deferred: the object still exists when AddComponent returns, and the test
            // reads copy->gameObject() before the next h.Step() removes it.
            if (earlier && earlier != this) engine::Destroy(gameObject());
            return;
        }
        if (MenuMod* earlier = Ins(); earlier && earlier != this) {
            engine::Destroy(gameObject());
            return;
        }
        UIMod<MenuMod>::Awake();
    }
};

class Modules : public PageStackTest {
protected:
    // The resources path is process-wide, so the old one is kept in previous_ for the destructor.
    // The types are registered before a template that names them, such as QRCodeDialog with its
    // QRDialog component, can be loaded.
    Modules() : previous_(engine::Application::resourcesPath()) {
        engine::TypeRegistry::Register<QRDialog>("QRDialog");
        engine::TypeRegistry::Register<TestMod>("TestMod");
        engine::TypeRegistry::Register<MenuMod>("MenuMod");
        fs::path dir = h.dataDir() / "Resources";
        fs::create_directories(dir / "UI");
        // The stream is a temporary, closed and flushed at the end of the statement, so the file
        // is complete before a test loads it. The name UI/AlphaBg stands for
        // Resources/UI/AlphaBg.prefab.json.
        std::ofstream(dir / "UI" / "AlphaBg.prefab.json") << DialogJson("AlphaBg");
        std::ofstream(dir / "UI" / "QRCodeDialog.prefab.json") << DialogJson("QRCodeDialog", "QRDialog");
        engine::Application::SetResourcesPath(dir.string());
    }
    ~Modules() override { engine::Application::SetResourcesPath(previous_); }

    // The component's Awake has already run when the pointer comes back, so Ins can be checked at
    // once.
    template <class M>
    M* MakeModule(const std::string& name) {
        GameObject* go = GameObject::CreateWith<engine::RectTransform>(name);
        return go->AddComponent<M>();
    }

private:
    std::string previous_;
};

TEST_F(Modules, TwoNamesMakeOneGroupBackdropFirstAndTheDialogGetsItsArguments) {
    auto* mod = MakeModule<TestMod>("Menu");
    auto group = mod->Overlay({"UI/AlphaBg", "UI/QRCodeDialog"}, MakeArgs("https://example.invalid/a"));
    ASSERT_TRUE(group) << h.log().Dump();
    ASSERT_EQ(group->Items.size(), 2u);
    EXPECT_EQ(group->Items[0].Instance->name, "AlphaBg");
    EXPECT_EQ(group->Items[1].Instance->name, "QRCodeDialog");
    EXPECT_EQ(group->holder->transform()->GetChild(0)->gameObject()->name, "AlphaBg") << "drawn behind";
    EXPECT_EQ(Recorder::Events(), (std::vector<std::string>{
                                      "AlphaBg Spawned", "AlphaBg Show https://example.invalid/a",
                                      "QRCodeDialog Show 1", "QRCodeDialog Args https://example.invalid/a"}));
    EXPECT_EQ(QRDialog::Ins(), group->Items[1].Instance->GetComponent<QRDialog>());
    EXPECT_EQ(UIMod<>::GetPrefab("UI/AlphaBg"), group->Items[0].Prefab)
        << "the same template for the same name";

    // A handle rather than a pointer, to compare identities after the group has closed:
    // Back(false) parks the object, and the second Overlay must return the same Id with url
    // changed to "b".
    engine::Ref<GameObject> dialog = group->Items[1].Instance;
    mod->Back(false);
    EXPECT_EQ(QRDialog::Ins(), nullptr);
    auto again = mod->Overlay({"UI/AlphaBg", "UI/QRCodeDialog"}, MakeArgs("b"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Items[1].Instance.Id(), dialog.Id()) << "the parked dialog is reused";
    EXPECT_EQ(dialog->GetComponent<QRDialog>()->url, "b");
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

TEST_F(Modules, ANameThatLoadsNothingOpensNothingAndLeavesTheStackAlone) {
    auto* mod = MakeModule<TestMod>("Menu");
    auto first = mod->Overlay({"UI/AlphaBg"});
    ASSERT_TRUE(first);
    Recorder::Events().clear();
    // The first name is good and the second is not: AlphaBg must not be spawned, nor the open
    // group paused, before both are loaded.
    EXPECT_EQ(mod->Overlay({"UI/AlphaBg", "UI/Nowhere"}, MakeArgs(1)), nullptr);
    EXPECT_EQ(mod->Cover({"UI/Nowhere"}, false, {}), nullptr);
    EXPECT_EQ(mod->Spawn("UI/Nowhere"), nullptr);
    EXPECT_TRUE(Recorder::Events().empty()) << "no pause, no spawn";
    EXPECT_EQ(Shape(*mod), "AlphaBg");
    EXPECT_EQ(mod->TopGroup(), first);
    EXPECT_EQ(h.log().Count("no template \"UI/Nowhere\"", engine::LogLevel::Error), 3) << h.log().Dump();

    GameObject* spawned = mod->Spawn("UI/QRCodeDialog");
    ASSERT_TRUE(spawned);
    EXPECT_TRUE(spawned->activeSelf());
    EXPECT_EQ(Shape(*mod), "AlphaBg") << "a spawn joins no group";
}

TEST_F(Modules, InsIsTheLastModuleCreatedAndDestroyingAnyClearsIt) {
    EXPECT_EQ(TestMod::Ins(), nullptr);
    auto* first = MakeModule<TestMod>("First");
    EXPECT_EQ(TestMod::Ins(), first);
    auto* second = MakeModule<TestMod>("Second");
    EXPECT_EQ(TestMod::Ins(), second);
    engine::Destroy(first->gameObject());
    h.Step();
    // Second is still alive here, yet destroying First has cleared Ins instead of leaving it on
    // Second.
    EXPECT_EQ(TestMod::Ins(), nullptr) << "the hooks are not balanced per module";
    engine::Destroy(second->gameObject());
    h.Step();
    EXPECT_EQ(TestMod::Ins(), nullptr);
}

TEST_F(Modules, AModuleThatDestroysItselfInItsCreationNeitherRegistersNorClears) {
    // Both orders must give the same result. Each round ends with Ins null, which the next needs:
    // a leftover module would make the new "Menu" destroy itself as a copy.
    for (bool baseFirst : {false, true}) {
        SCOPED_TRACE(baseFirst ? "destroyed after the base step" : "destroyed before the base step");
        MenuMod::baseFirst = baseFirst;
        auto* menu = MakeModule<MenuMod>("Menu");
        EXPECT_EQ(MenuMod::Ins(), menu);
        auto* copy = MakeModule<MenuMod>("Menu copy");
        engine::Ref<GameObject> copyObject(copy->gameObject());
        EXPECT_EQ(MenuMod::Ins(), menu);
        h.Step();
        EXPECT_FALSE(copyObject);
        EXPECT_EQ(MenuMod::Ins(), menu) << "the copy's destruction leaves the first registered";
        engine::Destroy(menu->gameObject());
        h.Step();
        EXPECT_EQ(MenuMod::Ins(), nullptr);
    }
}

// Each module is a stack of its own, so the same name gives two live dialogs. Unlike the module's
// Ins, which the destruction of an earlier module clears, the dialog's Ins survives the close of
// an earlier dialog: closing d1 leaves d2, closing d2 gives null.
TEST_F(Modules, SingleUiBehaviourInsFollowsTheDialogShownLast) {
    auto* left = MakeModule<TestMod>("Left");
    auto* right = MakeModule<TestMod>("Right");
    auto g1 = left->Overlay({"UI/QRCodeDialog"}, MakeArgs("1"));
    auto g2 = right->Overlay({"UI/QRCodeDialog"}, MakeArgs("2"));
    auto* d1 = g1->Items[0].Instance->GetComponent<QRDialog>();
    auto* d2 = g2->Items[0].Instance->GetComponent<QRDialog>();
    ASSERT_NE(d1, d2);
    EXPECT_EQ(QRDialog::Ins(), d2);
    left->Back(false);  // the first closes while the second is shown
    EXPECT_EQ(QRDialog::Ins(), d2);
    right->Back(false);
    EXPECT_EQ(QRDialog::Ins(), nullptr);
}

}  // namespace
}  // namespace pagestacktest
