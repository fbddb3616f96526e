// A patch made by hand with tessel-patch and handed out by the update service replaces its resource:
// the tool's file, digest, size and reply entry are what the update flow needs.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "engine/assets/TextAsset.h"
#include "framework/json/JToken.h"
#include "framework/resources/UResources.h"
#include "tests/framework/resources/ResFixture.h"
#include "tests/support/PatchScenario.h"

#ifdef TESSEL_PATCH_TOOL

namespace {

namespace fs = std::filesystem;
using Tessel::Data::Json::JObject;
using testsupport::CheckReply;

/// Runs the tool; its "key: value" lines, or an empty map when it failed.
std::map<std::string, std::string> RunTool(const std::string& args) {
    std::map<std::string, std::string> out;
    // The tool's path is quoted here, but args reaches the shell as given, so callers put quotes
    // round their own paths. Error output is dropped and only standard output is parsed.
    FILE* p = popen((std::string("'") + TESSEL_PATCH_TOOL + "' " + args + " 2>/dev/null").c_str(), "r");
    if (!p) return out;
    char line[4096];
    while (std::fgets(line, sizeof line, p)) {
        std::string s(line);
        if (!s.empty() && s.back() == '\n') s.pop_back();
        // Splitting at the first ": " keeps later ones in the value: a line such as `entry: {"a":
        // 1}` gives the key "entry" and the value `{"a": 1}`. Lines without the separator are
        // skipped.
        size_t colon = s.find(": ");
        if (colon != std::string::npos) out[s.substr(0, colon)] = s.substr(colon + 2);
    }
    // A non-zero exit discards lines already read, so partial output is never taken for success.
    // The tests rely on this when they treat an empty map as a refusal.
    if (pclose(p) != 0) out.clear();
    return out;
}

class PatchTool : public restest::ResFixture {
protected:
    void SetUp() override { ASSERT_TRUE(server.Start()); }
    void TearDown() override { server.Stop(); }
    testsupport::LoopbackUpdateServer server;
    testsupport::RecordingUpdateListener listener;
};

TEST_F(PatchTool, AHandMadePatchIsInstalledAndServesItsResource) {
    WriteBuiltIn("Configure.json", R"({"maxLevel": 100})");
    const fs::path work = h.dataDir() / "work";
    restest::WriteFile(work / "Configure.json", R"({"maxLevel": 150})");
    auto made = RunTool("--out '" + (work / "out").string() + "' --version 4 Configure '" +
                        (work / "Configure.json").string() + "'");
    ASSERT_FALSE(made.empty()) << "the tool failed";
    const std::string file = made["file"];
    EXPECT_EQ(fs::path(file).filename(), "Configure");
    // Digest and size are worked out again from the bytes on disk, so the tool's printed values
    // are checked against the file it really wrote.
    const std::string bytes = restest::ReadFile(file);
    EXPECT_EQ(made["md5"], testsupport::Md5Hex(bytes));
    EXPECT_EQ(made["size"], std::to_string(bytes.size()));

    // The reply lists exactly the tool's entry.
    JObject entry = JObject::Parse(made["entry"]);
    ASSERT_EQ(entry.Keys(), (std::vector<std::string>{"Configure"}));
    EXPECT_EQ(entry["Configure"]["Version"].AsInt(), 4);
    // Version, digest and size come from the tool's own entry and the body from its file, so the
    // update succeeds only if these agree with each other.
    testsupport::OfferedPatch patch;
    patch.name = "Configure";
    patch.version = entry["Configure"]["Version"].AsInt();
    patch.md5 = entry["Configure"]["MD5"].AsString();
    patch.size = entry["Configure"]["Size"].AsFloat();
    patch.body = bytes;
    // Two replies are scripted: the first offers the patch, the second answers the check that
    // follows the download.
    server.Script({CheckReply::Patches(100, 1, "tuning", {patch}), CheckReply::NoUpdate()});
    ASSERT_TRUE(testsupport::RunUpdate(h, server, listener, 100));
    EXPECT_EQ(listener.calls.back(), "OnPassUpdate");
    EXPECT_EQ(listener.Named("OnFindPatchUpdate"),
              (std::vector<std::string>{"OnFindPatchUpdate(tuning, " + made["size"] + ")"}));

    // The restart comes before the load, so the text read below is what a newly started game gets:
    // 150 from the patch, not the built-in 100.
    testsupport::RestartGame(h);
    auto configure = UResources::Load<engine::TextAsset>("Configure");
    ASSERT_NE(configure, nullptr);
    EXPECT_EQ(configure->text, R"({"maxLevel": 150})");
}

TEST_F(PatchTool, RefusesWhatTheGameCouldNeverLoad) {
    const fs::path work = h.dataDir() / "work";
    restest::WriteFile(work / "notice.unknownkind", "x");
    restest::WriteFile(work / "scene" / "Scenes" / "Map.scene.json", R"({"objects": []})");
    const std::string out = " --out '" + (work / "out").string() + "' ";
    // Each refusal shows as an empty map, since RunTool clears its result when the tool exits with
    // an error.
    EXPECT_TRUE(RunTool(out + "Texts/notice '" + (work / "notice.unknownkind").string() + "'").empty());
    EXPECT_TRUE(RunTool(out + "../escape '" + (work / "scene").string() + "'").empty());
    EXPECT_TRUE(RunTool(out + "Play '" + (work / "scene").string() + "'").empty())
        << "the folder holds Map, not Play";
    // The same folder is accepted under the name of the scene it holds, so the refusal of "Play"
    // came from the name and not from the folder.
    EXPECT_FALSE(RunTool(out + "Map '" + (work / "scene").string() + "'").empty());
    // The output folder is work/out, so "../escape" would have landed at work/escape.
    EXPECT_FALSE(fs::exists(work / "escape"));
}

}  // namespace

#endif
