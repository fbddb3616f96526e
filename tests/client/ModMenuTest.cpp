// The boot menu: the language it boots in, the string tables and the font hook, the client host and the
// update manager with the build's version code, the modules and then the update check; the check's gate of
// 10800 s after a passed check, also on resume, on the virtual clock against the loopback update service;
// the patch cycle that ends in a restart; no address, no check; one boot menu per run.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/ModMenu.h"
#include "client/game-centre/ZentraCenter.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "client/MenuBackBtn.h"
#include "engine/assets/Template.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"
#include "framework/http/HttpManager.h"
#include "framework/localisation/LanguageEnum.h"
#include "framework/localisation/Localization.h"
#include "framework/localisation/LocalizedDict.h"
#include "framework/localisation/TextFontReassign.h"
#include "framework/security/DESUtil.h"
#include "framework/security/PlayerPrefsAES.h"
#include "framework/update/UpdateManager.h"
#include "game-data/data/Defines.h"
#include "tests/client/ClientFixture.h"
#include "tests/support/LoopbackUpdateServer.h"
#include "tests/support/RealTimeWait.h"
#include "ui/focus/FocusCancelItem.h"
#include "ui/focus/FocusManager.h"

namespace clienttest {
namespace {

namespace fs = std::filesystem;
using GameClient::ModMenu;
using Tessel::Data::Json::JObject;
using Tessel::Localization::LanguageEnum;
using Tessel::Localization::Localization;
using Tessel::Localization::LocalizedDict;
using testsupport::CheckReply;

// Must equal the VersionCode in the configuration that the fixture writes. The patch replies are
// built for this version too, so the two numbers have to change together.
constexpr int kVersionCode = 137;

// The environment variable wins over the directory built into the test program. The result is the
// folder itself, since the fixture takes tables from several of its subfolders.
fs::path ShippedResources() {
    const char* dir = std::getenv("TESSEL_SOURCE_DIR");
    return fs::path(dir ? dir : TESSEL_SOURCE_DIR_BUILT) / "assets" / "Resources";
}

class ModMenuTest : public ClientTest {
protected:
    // Prepares a resource folder the boot can read. The empty folder name stands for the root,
    // which holds the default tables; zh and zht have their own copies below it.
    ModMenuTest() {
        for (const char* folder : {"", "zh/", "zht/"}) {
            fs::create_directories(keys.dir() / folder);
            for (const char* table : {"UIPrefabText.json", "ClientScriptText.json"})
                fs::copy_file(ShippedResources() / folder / table, keys.dir() / folder / table);
        }
        // The configuration is stored encrypted, so it is written through DefaultEncrypt rather
        // than as plain JSON. "1.3.7" later appears in the version label, and 137 is the version
        // sent with the update check.
        std::ofstream(keys.dir() / "ClientConfig.txt")
            << Tessel::Security::DESUtil::DefaultEncrypt("{\"Version\": \"1.3.7\", \"VersionCode\": 137}");
        engine::Device::SetSystemLanguage(engine::SystemLanguage::English);
        // The pass time, the address and the string tables are static and outlive a test. They are
        // reset here as well as in the destructor, so a test does not depend on what ran before
        // it.
        ModMenu::passUpdateTime = 0;
        GameClient::ZentraCenter::BASE_URL.clear();
        LocalizedDict::Ins().UnLoad();
    }
    ~ModMenuTest() override {
        // Runs for the tests that never started the server too. The world quits before the statics
        // are reset, so whatever the objects change while they go is overwritten afterwards.
        server.Stop();
        h.world().Quit();
        GameClient::ZentraCenter::BASE_URL.clear();
        ModMenu::passUpdateTime = 0;
        Tessel::Localization::TextFontReassign::onFontReq = nullptr;
        // An empty optional takes the override away again, as opposed to naming some language.
        engine::Device::SetSystemLanguage(std::nullopt);
        LocalizedDict::Ins().UnLoad();
        Localization::Init(LanguageEnum::unkonwn);
    }

    /// The game-centre address points at the loopback service, which answers `replies`.
    void UseServer(std::vector<CheckReply> replies) {
        // A failed assertion here leaves just this helper, not the test that called it. Call the
        // helper before Boot(): the boot goes by the address set below, and stays offline when
        // that is empty.
        ASSERT_TRUE(server.Start());
        server.AlsoCheckAt("/api/update/check");
        server.Script(std::move(replies));
        GameClient::ZentraCenter::BASE_URL = server.http().Url("");
        // The update stand-in reads no game-centre uploads: offline, the event log keeps its files.
        engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    }
    /// The boot menu on its own object, as the splash scene has it; it boots as it becomes active.
    ModMenu* Boot() { return engine::GameObject::Create("ModMenu")->AddComponent<ModMenu>(); }
    bool WaitForChecks(size_t n) {
        // Two conditions, because the server sees a request before the client has dealt with the
        // reply. Waiting for the payloads alone could return while a request is still open. Real
        // time is needed since the exchange runs over a socket.
        return testsupport::RunUntilReal(h, [&] {
            return server.CheckPayloads().size() >= n && Tessel::Http::HttpManager::ins()->requests().empty();
        });
    }
    /// The index of the first log line holding `needle`, or -1.
    int LineOf(const std::string& needle) {
        const std::vector<engine::LogEntry> lines = h.log().Entries();
        // The first match wins, so for a message logged repeatedly this gives its earliest
        // position.
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text.find(needle) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
    int ClientObjects() {
        int n = 0;
        for (engine::GameObject* root : h.world().Roots())
            n += root->name == "Client" && !root->IsDestroying();
        return n;
    }

    testsupport::LoopbackUpdateServer server;
};

TEST_F(ModMenuTest, TheBootGoesLanguageTablesHostUpdateManagerModulesThenTheCheck) {
    UseServer({CheckReply::NoUpdate()});
    Boot();
    // At once: the language, its tables, the host with its configuration, the update manager.
    EXPECT_EQ(Localization::Language(), LanguageEnum::en);
    // A text that still holds the key's prefix is taken as a sign that the key was not translated.
    EXPECT_EQ(LocalizedDict::Ins().Localized("Level_Need_More_Star").find("Level_"), std::string::npos)
        << "the tables are in";
    ASSERT_NE(GameClient::Client::Ins(), nullptr);
    EXPECT_EQ(Tessel::Update::UpdateManager::Ins()->VersionCode, kVersionCode);
    EXPECT_TRUE(server.CheckPayloads().empty()) << "no check before the modules are ready";

    ASSERT_TRUE(WaitForChecks(1));
    // The server having seen the check is not enough: the pass time is set when the menu handles
    // the reply, which may come a little later.
    ASSERT_TRUE(testsupport::RunUntilReal(h, [] { return ModMenu::passUpdateTime != 0; }));
    EXPECT_TRUE(GameClient::Client::IsInited());
    const int language = LineOf("设置语言:en"), start = LineOf("客户端开始初始化"),
              ready = LineOf("客户端初始化结束");
    // Only the first position needs its own check against -1. The two comparisons after it demand
    // rising positions, so a missing later line, being -1, fails them.
    ASSERT_GE(language, 0);
    EXPECT_LT(language, start);
    EXPECT_LT(start, ready);
    // The host was asked for the check's data only once every module was ready.
    auto at = [this](const std::string& call) {
        // A call that was never made yields the size of the list, one past the last index.
        return std::find(host->calls.begin(), host->calls.end(), call) - host->calls.begin();
    };
    EXPECT_LT(at("init"), at("getPkgType"));
    // Needed besides the line above: a missing getPkgType would give calls.size() and still count
    // as later than init.
    EXPECT_LT(at("getPkgType"), static_cast<long>(host->calls.size()));

    // The body the server received, parsed back: the version, app id, package type and device id
    // come from four different sources, so a mix-up between them shows.
    JObject p = JObject::Parse(server.CheckPayloads().at(0));
    EXPECT_EQ(p["version"].OptInt(0), kVersionCode);
    EXPECT_EQ(p["appId"].OptString(), GameClient::Defines::ZENTRA_CENTER_APPID);
    EXPECT_EQ(p["pkgType"].OptString(), GameClient::DesktopHost::kPkgType);
    EXPECT_EQ(p["udid"].OptString(), engine::Device::deviceUniqueIdentifier());
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

TEST_F(ModMenuTest, AHostThatNeverAnswersInitReadiesNothingAndSendsNoCheck) {
    UseServer({CheckReply::NoUpdate()});
    GameClient::DesktopHost::Reply silent;
    silent.silent = true;
    // Scripted before Boot(), because the boot itself sends init.
    host->Script("init", silent);
    int readied = 0;
    // A static hook that counts the "Ready" steps by adding the comparison's 0 or 1.
    GameClient::Client::onModuleStep = [&](const GameClient::BaseModule&, const char* step) {
        readied += std::string(step) == "Ready";
    };
    Boot();
    // Ten seconds on the virtual clock give timers and frames their chance; the 0.2 real seconds
    // after that give a stray request time to reach the server.
    h.RunFor(10);
    testsupport::RunForReal(h, 0.2);
    // The hook holds a reference to a local variable, so it is taken off before the test function
    // ends.
    GameClient::Client::onModuleStep = nullptr;
    EXPECT_EQ(readied, 0);
    EXPECT_FALSE(GameClient::Client::IsInited());
    EXPECT_TRUE(server.CheckPayloads().empty());
    EXPECT_EQ(std::count(host->calls.begin(), host->calls.end(), "getPkgType"), 0);
}

TEST_F(ModMenuTest, TheVersionLabelShowsTheBuildVersionAndThePatchVersion) {
    engine::GameObject* go = engine::GameObject::Create("ModMenu");
    // Kept inactive so that adding the component does not boot it yet. The label has to be in
    // place first, as the boot writes to it when the object becomes active.
    go->SetActive(false);
    ModMenu* menu = go->AddComponent<ModMenu>();
    engine::Text* label = engine::GameObject::Create("VersionLabel")->AddComponent<engine::Text>();
    menu->versionLabel = label;
    go->SetActive(true);
    const int patch = Tessel::Update::UpdateManager::Ins()->PatchVersionCode();
    EXPECT_EQ(label->text, "ver:1.3.7." + std::to_string(patch)) << "set as soon as the start began";
    // No frame has been stepped, so the label was written before the modules were ready.
    EXPECT_FALSE(GameClient::Client::IsInited());
}

TEST_F(ModMenuTest, TheBackButtonAndTheBackKeyCloseTheTopDialogOfTheBootMenusStack) {
    ModMenu* menu = Boot();
    ASSERT_EQ(TesselUI::UIMod<ModMenu>::Ins(), menu);
    // The smallest template that can be shown: one object with no components.
    auto dialog = engine::Template::Parse(
        R"({"format": 1, "objects": [{"name": "Dialog"}]})",
        "Dialog.prefab.json", {});
    ASSERT_TRUE(dialog) << h.log().Dump();
    engine::GameObject* buttonObject = engine::GameObject::Create("Back");
    auto* button = buttonObject->AddComponent<GameClient::MenuBackBtn>();
    // Each row opens two dialogs, so one group left means that one was closed and two means that
    // none was. The last row sets ignoreKey for a click and still expects a close, since that flag
    // concerns the key alone.
    struct Row {
        const char* what;
        bool destroy, ignoreKey, byKey;
        size_t groupsLeft;
    } rows[] = {
        {"a click", true, false, false, 1},
        {"the back key", true, false, true, 1},
        {"the back key, ignored", true, true, true, 2},
        {"a click parks the dialog", false, true, false, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        while (menu->TopGroup()) menu->Back(true);
        // Lets the dialogs closed just above finish going before new ones open; the rows share one
        // menu.
        h.Step();
        // The qualified name calls the version in UIStack itself, whatever the menu's own class
        // declares under that name.
        menu->UIStack::Overlay(TesselUI::UITemplates{dialog});
        menu->UIStack::Overlay(TesselUI::UITemplates{dialog});
        auto top = menu->TopGroup();
        ASSERT_TRUE(top);
        // A reference that turns null when the object is destroyed, which tells a destroyed dialog
        // from one that was merely hidden.
        engine::Ref<engine::GameObject> shown = top->Items.at(0).Instance;
        button->destroy = r.destroy;
        button->dontRespondToEscapeKey = r.ignoreKey;
        if (r.byKey) {
            // The key is held for exactly one frame, so the button sees a single press.
            engine::InputDevice::KeyDown(engine::KeyCode::Escape);
            h.Step();
            engine::InputDevice::KeyUp(engine::KeyCode::Escape);
        } else {
            engine::PointerEventData data;
            button->OnPointerClick(data);
        }
        h.Step(2);
        size_t groups = 0;
        // Counted over the pages, not just the top one, so a group moved elsewhere instead of
        // closed would still show.
        for (const auto& page : menu->Pages) groups += page->Groups.size();
        EXPECT_EQ(groups, r.groupsLeft);
        if (r.groupsLeft == 2) {
            EXPECT_TRUE(shown.Get() && shown->activeInHierarchy());
        } else if (r.destroy) {
            EXPECT_EQ(shown.Get(), nullptr) << "destroyed";
        } else {
            ASSERT_NE(shown.Get(), nullptr) << "parked in the pool";
            EXPECT_FALSE(shown->activeInHierarchy());
        }
    }
}

TEST_F(ModMenuTest, WithFocusOnOneBackKeyClosesOneDialogThoughTheBackButtonIsAlsoTheBackTarget) {
    ModMenu* menu = Boot();
    Tessel::Focus::FocusManager::Ins()->SetEnable(true);
    auto dialog =
        engine::Template::Parse(R"({"format": 1, "objects": [{"name": "Dialog"}]})", "Dialog.prefab.json", {});
    ASSERT_TRUE(dialog) << h.log().Dump();
    engine::GameObject* back = engine::GameObject::Create("Back");
    // Both components sit on one object on purpose: Escape reaches the button directly and could
    // reach it a second time through the focus system.
    back->AddComponent<GameClient::MenuBackBtn>();
    back->AddComponent<Tessel::Focus::FocusCancelItem>();
    while (menu->TopGroup()) menu->Back(true);
    menu->UIStack::Overlay(TesselUI::UITemplates{dialog});
    menu->UIStack::Overlay(TesselUI::UITemplates{dialog});
    h.RunFor(0.5);
    auto groups = [&] {
        size_t n = 0;
        for (const auto& page : menu->Pages) n += page->Groups.size();
        return n;
    };
    ASSERT_EQ(groups(), 2u);
    // The counts run on from each other: Escape takes the two dialogs down to one, then the
    // game-pad button takes the last. If Escape were answered by both paths, the first count would
    // be 0.
    struct Key {
        engine::KeyCode code;
        size_t groupsLeft;
    };
    // Escape: the button closes one dialog by itself. Game-pad B: only the focus path answers, with a tap.
    for (Key k : {Key{engine::KeyCode::Escape, 1}, Key{engine::KeyCode::JoystickButton1, 0}}) {
        engine::InputDevice::KeyDown(k.code);
        h.Step();
        engine::InputDevice::KeyUp(k.code);
        h.Step(2);
        EXPECT_EQ(groups(), k.groupsLeft) << static_cast<int>(k.code);
    }
}

// The stored setting, the device's language, and the language the menu must choose from the two.
struct LanguageCase {
    const char* stored;
    engine::SystemLanguage device;
    LanguageEnum expected;
};

TEST_F(ModMenuTest, TheStoredLanguageWinsElseTheDevicesNarrowedToChineseOrEnglish) {
    using S = engine::SystemLanguage;
    // A stored name counts in upper or lower case, so "FR" gives fr. An empty or unknown name
    // falls back to the device, and so does "unkonwn", although it is itself a name in the enum.
    // The fallback knows Chinese and English only: a French device gets en, while a stored "FR" is
    // honoured.
    const LanguageCase cases[] = {
        {"", S::English, LanguageEnum::en},
        {"", S::French, LanguageEnum::en},
        {"", S::ChineseSimplified, LanguageEnum::zh},
        {"", S::ChineseTraditional, LanguageEnum::zht},
        {"", S::Japanese, LanguageEnum::en},
        {"FR", S::English, LanguageEnum::fr},
        {"zht", S::English, LanguageEnum::zht},
        {"Vi", S::ChineseSimplified, LanguageEnum::vi},
        {"unkonwn", S::ChineseSimplified, LanguageEnum::zh},
        {"klingon", S::Vietnamese, LanguageEnum::en},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.stored + "\"");
        // The setting is written the way the game stores it, and ChooseLanguage() reads it afresh
        // on each call.
        Tessel::Security::PlayerPrefsAES::SetString(ModMenu::kLanguageKey, c.stored);
        engine::Device::SetSystemLanguage(c.device);
        EXPECT_EQ(ModMenu::ChooseLanguage(), c.expected);
    }
    // The boot takes it.
    Tessel::Security::PlayerPrefsAES::SetString(ModMenu::kLanguageKey, "zh");
    // The device is still set to Vietnamese from the last row, which would lead to en, so zh can
    // come only from the stored setting.
    Boot();
    EXPECT_EQ(Localization::Language(), LanguageEnum::zh);
}

TEST_F(ModMenuTest, OnlyTraditionalChineseGetsTheFontHook) {
    using Tessel::Localization::TextFontReassign;
    for (LanguageEnum language : {LanguageEnum::en, LanguageEnum::zh, LanguageEnum::fr}) {
        // Installs the hook first, so that the check below proves the second call removed it and
        // not merely that it was never there.
        ModMenu::SetFontHook(LanguageEnum::zht);
        ModMenu::SetFontHook(language);
        EXPECT_FALSE(TextFontReassign::onFontReq) << Tessel::Localization::LanguageName(language);
    }
    ModMenu::SetFontHook(LanguageEnum::zht);
    ASSERT_TRUE(TextFontReassign::onFontReq);
    // The hook answers a font path with a replacement font, or with null to let the normal loading
    // go on.
    auto builtin = TextFontReassign::onFontReq("Fonts/MontserratAlternates-Bold");
    ASSERT_TRUE(builtin);
    EXPECT_EQ(builtin->name, ModMenu::kBuiltinFont);
    EXPECT_FALSE(TextFontReassign::onFontReq("Fonts/Missing")) << "other fonts load from the resources";

    Tessel::Security::PlayerPrefsAES::SetString(ModMenu::kLanguageKey, "zht");
    Boot();
    EXPECT_TRUE(TextFontReassign::onFontReq);
}

TEST_F(ModMenuTest, AfterAPassedCheckTheNextWaitsTenThousandEightHundredSecondsAlsoOnResume) {
    UseServer({CheckReply::NoUpdate()});
    ModMenu* menu = Boot();
    ASSERT_TRUE(WaitForChecks(1));
    // The cases below add their seconds to this time, so it must be set before the first of them
    // runs.
    ASSERT_TRUE(testsupport::RunUntilReal(h, [] { return ModMenu::passUpdateTime != 0; }));

    struct Case {
        int64_t after;  // seconds since the last passed check
        bool resume;    // through a resume (else called directly)
        bool checks;
    };
    // The gate is strict: at exactly 10800 seconds nothing is sent, at 10801 a check goes out.
    // Every passed check starts the count anew, so the case with 5 seconds is measured from the
    // check just before it.
    const Case cases[] = {{0, false, false},    {10799, true, false}, {10799, false, false},
                          {10800, true, false}, {10801, true, true},  {5, true, false},
                          {10801, false, true}};
    size_t expected = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.after) + (c.resume ? " on resume" : ""));
        h.SetUnixSeconds(ModMenu::passUpdateTime + c.after);
        if (c.resume) {
            // A pause followed by its end is what the menu sees as a resume.
            h.world().SendApplicationPause(true);
            h.world().SendApplicationPause(false);
        } else {
            menu->CheckUpdateIfNeed();
        }
        // Adds 1 when this case is meant to check, so the expected number is a running total over
        // the cases.
        expected += c.checks;
        if (c.checks) {
            ASSERT_TRUE(WaitForChecks(expected));
            // Waits until the pass time has moved to the present. Going on earlier would let the
            // next case count from the old time.
            ASSERT_TRUE(testsupport::RunUntilReal(
                h, [&] { return ModMenu::passUpdateTime == engine::Time::UnixSeconds(); }));
        } else {
            // Nothing can be waited for when no check is expected, so some real time passes in
            // which a wrong one would arrive.
            testsupport::RunForReal(h, 0.2);
        }
        EXPECT_EQ(server.CheckPayloads().size(), expected);
    }
}

TEST_F(ModMenuTest, AFailedCheckIsLoggedAndLeavesNoResumeCheck) {
    UseServer({CheckReply::Error("maintenance")});
    Boot();
    ASSERT_TRUE(WaitForChecks(1));
    ASSERT_TRUE(testsupport::RunUntilReal(h, [this] { return h.log().ErrorCount() > 0; }));
    // The server's own message is logged behind the fixed text, once.
    EXPECT_EQ(h.log().Count("热更新出错: maintenance", engine::LogLevel::Error), 1) << h.log().Dump();
    EXPECT_EQ(ModMenu::passUpdateTime, 0);
    // 20000 seconds is well past the 10800 of the gate, so waiting time is not what holds the
    // check back: a pass time of 0 means that no check has passed, and a resume then sends none.
    h.SetUnixSeconds(engine::Time::UnixSeconds() + 20000);
    h.world().SendApplicationPause(true);
    h.world().SendApplicationPause(false);
    testsupport::RunForReal(h, 0.2);
    EXPECT_EQ(server.CheckPayloads().size(), 1u);
}

TEST_F(ModMenuTest, WithoutAGameCentreAddressTheGamePlaysOffline) {
    ModMenu* menu = Boot();
    // One virtual second is enough here, since nothing waits on a socket.
    ASSERT_TRUE(h.RunUntil([] { return GameClient::Client::IsInited(); }, 1));
    EXPECT_EQ(h.log().Count("[Services] gameCentre is unavailable"), 1);
    // Asks a second time by hand, so that the count below shows the message is not repeated.
    menu->CheckUpdateIfNeed();
    EXPECT_EQ(h.log().Count("[Services] gameCentre is unavailable"), 1) << "logged once";
    EXPECT_EQ(h.log().ErrorCount(), 0);
    EXPECT_TRUE(Tessel::Http::HttpManager::ins()->requests().empty());
    EXPECT_EQ(ModMenu::passUpdateTime, 0);
}

TEST_F(ModMenuTest, APatchIsFetchedAndThePassingCheckAfterItRestartsTheGame) {
    testsupport::OfferedPatch patch;
    patch.name = "Texts_!_hello";
    patch.body = "patched";
    // Two replies, used in turn: the first offers the patch, the second answers the check that
    // follows the download. The restart hangs on that second one.
    UseServer({CheckReply::Patches(kVersionCode, 2, "spring fixes", {patch}), CheckReply::NoUpdate()});
    int splashLoads = 0;
    h.world().RegisterScene("Splash", [&] { ++splashLoads; });
    ModMenu* menu = Boot();
    engine::GameObject* start = engine::GameObject::Create("StartButton");
    engine::GameObject* updating = engine::GameObject::Create("UpdateLabel");
    updating->SetActive(false);
    // Attached after Boot() but before a frame runs, so they are in place when the reply about the
    // patch is handled.
    menu->startBtn = start;
    menu->updateLabel = updating;

    ASSERT_TRUE(testsupport::RunUntilReal(h, [this] { return LineOf("Find patch: ") >= 0; }));
    // The number behind the description is the patch's size in bytes: "patched" gives 7.
    EXPECT_EQ(h.log().Count("Find patch: spring fixes, " + std::to_string(patch.body.size())), 1)
        << h.log().Dump();
    // While this is 1 a restart is owed, and the next passed check carries it out.
    EXPECT_EQ(menu->hasPatch, 1);
    EXPECT_FALSE(start->activeSelf()) << "no start while the patch downloads";
    EXPECT_TRUE(updating->activeSelf());

    // From here on menu, start and updating must not be used: the restart destroys the objects
    // they point to.
    ASSERT_TRUE(testsupport::RunUntilReal(h, [&] { return splashLoads == 1; }));
    EXPECT_GE(h.log().Count("Updating..."), 1);
    EXPECT_EQ(h.log().Count("Update Finished"), 1);
    // The count above makes sure that "Update Finished" was found, so a missing restart line, at
    // -1, would fail this comparison.
    EXPECT_LT(LineOf("Update Finished"), LineOf("RestartGame: ModMenu"));
    EXPECT_EQ(server.CheckPayloads().size(), 2u) << "the check after the download passed";
    EXPECT_NE(ModMenu::passUpdateTime, 0);
    EXPECT_EQ(server.FileRequests(), std::vector<std::string>{patch.name});
    // Every object of the old run went, the host and the boot menu among them.
    EXPECT_EQ(GameClient::Client::Ins(), nullptr);
    EXPECT_EQ(ModMenu::Ins(), nullptr);
    EXPECT_EQ(h.world().ObjectCount(), 0u);
    EXPECT_TRUE(LocalizedDict::Ins().Dict().empty()) << "the old boot menu took its tables";
}

TEST_F(ModMenuTest, APatchThatCannotBeFetchedGivesTheStartButtonBackAndOwesNoRestart) {
    testsupport::OfferedPatch patch;
    patch.name = "Texts_!_hello";
    patch.body = "patched";
    UseServer({CheckReply::Patches(kVersionCode, 2, "spring fixes", {patch}), CheckReply::NoUpdate()});
    // The fault is tied to the file's name, so the check itself still succeeds and offers the
    // patch; it is the download that fails.
    server.SetFault(patch.name, testsupport::PatchFileFault::NotFound);
    int splashLoads = 0;
    h.world().RegisterScene("Splash", [&] { ++splashLoads; });
    ModMenu* menu = Boot();
    engine::GameObject* start = engine::GameObject::Create("StartButton");
    engine::GameObject* updating = engine::GameObject::Create("UpdateLabel");
    updating->SetActive(false);
    menu->startBtn = start;
    menu->updateLabel = updating;

    // Waiting for the offer first shows that the failure comes from the download and not from the
    // check.
    ASSERT_TRUE(testsupport::RunUntilReal(h, [this] { return LineOf("Find patch: ") >= 0; }))
        << h.log().Dump();
    ASSERT_TRUE(testsupport::RunUntilReal(h, [this] { return LineOf("Patch download failed") >= 0; }))
        << h.log().Dump();
    EXPECT_TRUE(start->activeSelf()) << "the player can start the game";
    EXPECT_FALSE(updating->activeSelf());
    // The failure clears the owed restart. If it stayed at 1, the passed check simulated below
    // would restart the game without a patch to apply.
    EXPECT_EQ(menu->hasPatch, 0);

    // A check that passes later (on a resume hours on, say) restarts nothing.
    menu->OnPassUpdate();
    testsupport::RunForReal(h, 0.2);
    EXPECT_EQ(splashLoads, 0);
    EXPECT_EQ(ModMenu::Ins(), menu);
}

TEST_F(ModMenuTest, ASecondBootMenuGoesAndTheFirstBootStands) {
    ModMenu* first = Boot();
    ASSERT_TRUE(h.RunUntil([] { return GameClient::Client::IsInited(); }, 1));
    // Taken before the second menu exists, to compare with the size after it has gone.
    const size_t entries = LocalizedDict::Ins().Dict().size();
    ModMenu* second = Boot();
    // The raw pointer must not be used after the step below, so the reference is what tells
    // whether the object still exists.
    engine::Ref<ModMenu> secondRef(second);
    h.Step();
    EXPECT_FALSE(secondRef) << "the later copy destroyed its own object";
    EXPECT_EQ(ModMenu::Ins(), first);
    EXPECT_EQ(ClientObjects(), 1);
    EXPECT_EQ(LocalizedDict::Ins().Dict().size(), entries) << "its going leaves the tables";
    // The first menu's object is kept across scene changes, so the boot menu stays when another
    // scene loads.
    EXPECT_TRUE(first->gameObject()->IsPersistent());
}

}  // namespace
}  // namespace clienttest
