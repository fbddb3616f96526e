// The patch update from the check to the patched game: a reply offers patches for a text resource and a
// scene; they are found, downloaded, verified and installed, and after the restart the game sees them. A
// tampered patch, a name that would leave the download folder and a stalled service change nothing and
// never hold the game up.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "framework/http/HttpManager.h"
#include "framework/resources/UResources.h"
#include "framework/update/UpdateManager.h"
#include "tests/framework/resources/ResFixture.h"
#include "tests/support/PatchScenario.h"

namespace {

namespace fs = std::filesystem;
using Tessel::Update::UpdateManager;
using testsupport::CheckReply;
using testsupport::PatchFileFault;

class PatchUpdate : public restest::ResFixture {
protected:
    void SetUp() override {
        // The server has to be listening before a test scripts replies or runs an update.
        ASSERT_TRUE(server.Start());
        WriteBuiltIn("Texts/notice.txt", "built-in notice");
        h.world().RegisterScene("Splash", [] { engine::GameObject::Create("Splash Logo"); });
        h.world().RegisterScene("Map", [] { engine::GameObject::Create("Built-in Map"); });
        ASSERT_TRUE(h.LoadScene("Splash"));
    }
    void TearDown() override {
        server.Stop();
        // The stall timeout is set through a static call and is not tied to this fixture, so it is
        // put back to 0 here, or the short limit of the stall test would carry over to later
        // tests.
        Tessel::Http::HttpManager::SetStallTimeout(0);
    }
    std::string Notice() {
        auto t = UResources::Load<engine::TextAsset>("Texts/notice");
        // The marker keeps a resource that failed to load apart from one that loaded with empty
        // text.
        return t ? t->text : "<none>";
    }
    testsupport::OfferedPatch ScenePatch() {
        // Builds the scene bundle in memory. "parent": 0 is the index of the first object in the
        // list, so the second one is found as "Patched Map/Patched Path" once the scene is loaded.
        engine::BundleWriter w;
        std::string scene =
            R"({"objects": [{"name": "Patched Map"}, {"name": "Patched Path", "parent": 0}]})";
        w.Add("Scenes/Map.scene.json", std::vector<uint8_t>(scene.begin(), scene.end()));
        auto bytes = w.Build();
        testsupport::OfferedPatch p;
        p.name = "Map";
        p.body.assign(bytes.begin(), bytes.end());
        return p;
    }

    testsupport::LoopbackUpdateServer server;
    testsupport::RecordingUpdateListener listener;
};

TEST_F(PatchUpdate, APatchedTextAndSceneAreWhatTheGameSeesAfterTheRestart) {
    // Confirms the starting text, so the later change can only come from the patch.
    ASSERT_EQ(Notice(), "built-in notice");
    server.Script(
        {CheckReply::Patches(
             100, 3, "new notice",
             {testsupport::MakePatch({"Texts/notice", "Texts/notice.txt", "patched notice"}), ScenePatch()}),
         CheckReply::NoUpdate()});
    ASSERT_TRUE(testsupport::RunUpdate(h, server, listener, 100));
    EXPECT_TRUE(listener.Has("OnFindPatchUpdate(new notice"));
    EXPECT_TRUE(listener.Has("OnPatchDownloadFinish"));
    EXPECT_EQ(listener.calls.back(), "OnPassUpdate") << "the check after the download verified the files";
    // The slash in a resource name is replaced for the request: "Texts/notice" is asked for as
    // "Texts_!_notice", while "Map" has none and stays as it is. The files are requested in the
    // order offered.
    EXPECT_EQ(server.FileRequests(), (std::vector<std::string>{"Texts_!_notice", "Map"}))
        << "names travel encoded, arrive whole";

    testsupport::RestartGame(h);
    EXPECT_NE(h.Find("Splash Logo"), nullptr);
    EXPECT_EQ(Notice(), "patched notice");
    // The new driver reports -1 until Init runs; after Init(100) it reports 3, the patch version
    // offered in the reply, which therefore survived the restart.
    EXPECT_EQ(UpdateManager::Ins()->PatchVersionCode(), -1)
        << "the restart made a new driver; the boot calls Init";
    UpdateManager::Ins()->Init(100);
    EXPECT_EQ(UpdateManager::Ins()->PatchVersionCode(), 3);

    // The transition asks for "_Scenes/" + name; the patched scene replaces the built-in one.
    ASSERT_TRUE(UResources::ReqScene("_Scenes/Map"));
    ASSERT_TRUE(h.LoadScene("Map"));
    EXPECT_NE(h.Find("Patched Map/Patched Path"), nullptr);
    EXPECT_EQ(h.Find("Built-in Map"), nullptr);
}

TEST_F(PatchUpdate, ATamperedPatchIsNotInstalled) {
    auto patch = testsupport::MakePatch({"Texts/notice", "Texts/notice.txt", "patched notice"});
    server.Script({CheckReply::Patches(100, 3, "n", {patch}), CheckReply::NoUpdate()});
    // The fault is keyed by the patch's name, so the offer itself is answered normally and only
    // the file's content is altered.
    server.SetFault(patch.name, PatchFileFault::Tampered);
    ASSERT_TRUE(testsupport::RunUpdate(h, server, listener, 100));
    EXPECT_TRUE(listener.Has("OnPatchDownloadFail(MD5 mismatch"));
    testsupport::RestartGame(h);
    EXPECT_EQ(Notice(), "built-in notice");
    // Besides the old text being served, no file may remain in the download folder under the
    // patch's name.
    EXPECT_FALSE(fs::exists(DownloadDir() / patch.name));
}

TEST_F(PatchUpdate, ANameThatWouldLeaveTheDownloadFolderWritesNothing) {
    // The patch is built as a valid one and only its name is changed afterwards, so the refusal
    // comes from the name and not from a bad digest.
    auto evil = testsupport::MakePatch({"x", "x.txt", "planted"});
    evil.name = "../../Texts_!_notice";
    server.Script({CheckReply::Patches(100, 3, "n", {evil}), CheckReply::NoUpdate()});
    ASSERT_TRUE(testsupport::RunUpdate(h, server, listener, 100));
    EXPECT_TRUE(listener.Has("OnPatchDownloadFail(Refused patch name"));
    // The name is refused before any download begins, so the server sees no file request.
    EXPECT_TRUE(server.FileRequests().empty());
    // Both folders are searched at every depth by file name alone, so a planted file is found
    // wherever the path would have led.
    for (const fs::path& root : {h.dataDir(), keys.dir()})
        for (auto& e : fs::recursive_directory_iterator(root))
            EXPECT_NE(e.path().filename().string(), "Texts_!_notice") << e.path();
    testsupport::RestartGame(h);
    EXPECT_EQ(Notice(), "built-in notice");
}

TEST_F(PatchUpdate, AStalledServiceDoesNotHoldTheGame) {
    // The limit is kept far below the 60-second stall, so the update gives up long before the
    // server would answer.
    Tessel::Http::HttpManager::SetStallTimeout(1);
    testsupport::ScriptedReply stall;
    stall.body = R"({"P": {"Type": 0}})";
    stall.fault = testsupport::HttpFault::Stall;
    stall.stallSeconds = 60;
    server.Script({CheckReply::Raw(stall)});
    // Taken before the update so that the difference counts just the frames that ran while the
    // check was waiting.
    const uint64_t before = h.world().frameCount();
    ASSERT_TRUE(testsupport::RunUpdate(h, server, listener, 100));
    ASSERT_EQ(listener.calls.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests that the call
    // begins with "OnError(".
    EXPECT_EQ(listener.calls[0].rfind("OnError(", 0), 0u) << listener.calls[0];
    EXPECT_GT(h.world().frameCount() - before, 10u) << "frames went on while the check waited";

    // A patch file that stalls ends the download the same way; the built-in content stays.
    auto patch = testsupport::MakePatch({"Texts/notice", "Texts/notice.txt", "patched notice"});
    server.Script({CheckReply::Patches(100, 3, "n", {patch})});
    server.SetFault(patch.name, PatchFileFault::Stall, 60);
    // Drops the OnError of the first half, so the next check sees only calls from the second
    // update.
    listener.calls.clear();
    ASSERT_TRUE(testsupport::RunUpdate(h, server, listener, 100));
    EXPECT_TRUE(listener.Has("OnPatchDownloadFail"));
    EXPECT_EQ(Notice(), "built-in notice");
}

}  // namespace
