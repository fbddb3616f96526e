// The update check and patch download against the loopback update service: the request, the local index
// across versions, the listener's call orders for each kind of reply, the download walk with its failures,
// repairs, the main package, and what outside input must never do (leave the folder, install a file that is
// not the promised one, open another scheme).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Device.h"
#include "framework/http/HttpManager.h"
#include "framework/update/UpdateManager.h"
#include "tests/framework/resources/ResFixture.h"
#include "tests/support/PatchScenario.h"
#include "tests/support/RealTimeWait.h"

namespace {

namespace fs = std::filesystem;
using Tessel::Data::Json::JObject;
using Tessel::Http::HttpManager;
using Tessel::Update::Patch;
using Tessel::Update::PatchIndex;
using Tessel::Update::UpdateManager;
using testsupport::CheckReply;
using testsupport::OfferedPatch;
using testsupport::PatchFileFault;

// Size is left unset here. With the body "fresh" the reply still announces a total of 5, the
// length of the body.
OfferedPatch File(const std::string& name, const std::string& body, int version = 1) {
    OfferedPatch p;
    p.name = name;
    p.body = body;
    p.version = version;
    return p;
}

// The size of 7 is there to be noticed: two deletions beside the five bytes of "fresh" must still
// announce 5, where a sum over the whole list would give 19.
OfferedPatch Deletion(const std::string& name) {
    OfferedPatch p;
    p.name = name;
    p.deletion = true;
    p.size = 7;  // not counted
    return p;
}

testsupport::ScriptedReply Raw(int status, const std::string& body) {
    testsupport::ScriptedReply r;
    r.status = status;
    r.body = body;
    return r;
}

/// Progress values of fetched files vary from frame to frame: keep one line per run of the same file.
std::vector<std::string> Condensed(const std::vector<std::string>& calls) {
    // First pass: the text between the first two ", " is the progress value, and anything but "1"
    // becomes "*". So "OnPatchDownloadProgress(new, 0.4, 3, 3)" turns into
    // "OnPatchDownloadProgress(new, *, 3, 3)". A patch name that itself contains ", " would be cut
    // in the wrong place.
    std::vector<std::string> out;
    for (const std::string& c : calls) {
        std::string line = c;
        if (c.rfind("OnPatchDownloadProgress(", 0) == 0) {
            size_t a = c.find(", "), b = c.find(", ", a + 2);
            if (c.substr(a + 2, b - a - 2) != "1") line = c.substr(0, a + 2) + "*" + c.substr(b);
        }
        // Only repeated progress lines are merged. Another call made twice in a row stays twice,
        // so a doubled OnPassUpdate still fails a comparison.
        if (out.empty() || out.back() != line || line.rfind("OnPatchDownloadProgress(", 0) != 0)
            out.push_back(line);
    }
    // A fetch may report 1 before its answer: fold it into its run.
    std::vector<std::string> folded;
    for (const std::string& line : out) {
        // Second pass: the key is the line without its progress value,
        // "OnPatchDownloadProgress(new" plus ", 3, 3)". A line is dropped only when the kept line
        // before it has the same key and already shows "*". A deletion reports a single 1 with no
        // "*" before it, so its 1 stays visible in the expected lists.
        if (!folded.empty() && line.rfind("OnPatchDownloadProgress(", 0) == 0) {
            std::string prev = folded.back();
            auto key = [](const std::string& s) {
                return s.substr(0, s.find(", ")) + s.substr(s.find(", ", s.find(", ") + 2));
            };
            if (prev.rfind("OnPatchDownloadProgress(", 0) == 0 && key(prev) == key(line) &&
                prev.find(", *,") != std::string::npos)
                continue;
        }
        folded.push_back(line);
    }
    return folded;
}

// Each test gets a new fixture object, hence its own server and an empty call record. The update
// manager is reached through its static accessor instead, so tests set its state through the
// download folder, Init and the scripted replies.
class UpdateFlow : public restest::ResFixture {
protected:
    void SetUp() override { ASSERT_TRUE(server.Start()); }
    void TearDown() override {
        server.Stop();
        // The stall timeout is static and would outlive the test that sets it. Resetting it here
        // also covers a test that stopped at a failed ASSERT, since TearDown still runs then.
        HttpManager::SetStallTimeout(0);
    }

    // The default of 100 is the version code that the offered patches and most installed indexes
    // use, so such an index counts as belonging to the running version.
    bool Run(int versionCode = 100) { return testsupport::RunUpdate(h, server, listener, versionCode); }
    /// One more check with the stored values, to its end.
    bool CheckAgain() {
        listener.calls.clear();
        UpdateManager::Ins()->CheckUpdate();
        return Settle();
    }
    /// Frames until no request and no download is left.
    bool Settle() {
        // Both conditions are needed: a moment without open requests in the middle of a download
        // must not end the wait, and neither must a check that is still waiting for its reply.
        return testsupport::RunUntilReal(h, [] {
            return HttpManager::ins()->requests().empty() && !UpdateManager::Ins()->isDownloading();
        });
    }
    // Checks are numbered from 0 in order of arrival. If the i-th check never arrived, at() throws
    // and the test fails instead of reading past the end.
    JObject Payload(size_t i) const { return JObject::Parse(server.CheckPayloads().at(i)); }

    /// The state an earlier finished update leaves: the files and an index of them.
    void Installed(int version, int patchVersion,
                   const std::vector<std::pair<std::string, std::string>>& files) {
        PatchIndex index;
        index.Version = version;
        index.PatchVersion = patchVersion;
        // Each file is recorded with patch version 1, its length in bytes as size and the MD5 of
        // its content, so it verifies as intact until a test overwrites it. The lengths come back
        // in the announced totals of the repair tests.
        for (auto& [name, content] : files) {
            WriteDownloaded(name, content);
            index.UpdatePatch(name,
                              Patch(1, static_cast<float>(content.size()), testsupport::Md5Hex(content)));
        }
        // With an empty file list nothing has made the folder yet, and the index is written into
        // it. An existing folder is no error.
        fs::create_directories(DownloadDir());
        ASSERT_TRUE(index.WriteToFile());
        // Comes last, so that the resource manager reads the folder with the files already in
        // place. Tests that overwrite or add a file afterwards call it again for the same reason.
        ResManager::Ins()->ReadDownloadDir();
    }
    // Reads the file instead of asking the manager, so the tests judge what a later start would
    // find. The result is empty when the text is no valid index.
    std::optional<PatchIndex> IndexOnDisk() const {
        return PatchIndex::FromFileText(0, restest::ReadFile(UpdateManager::Full_Index_File_Path()));
    }
    std::vector<std::string> DownloadFolder() const {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(DownloadDir())) names.push_back(e.path().filename().string());
        // A directory iterator gives no fixed order. After sorting, ".patchIndex" comes before
        // names that start with a letter, which is the order the expected lists use.
        std::sort(names.begin(), names.end());
        return names;
    }

    testsupport::LoopbackUpdateServer server;
    // Unless downloadOnFind is switched off, the listener itself starts the download when patches
    // are announced. That is how a single Run gets from the check through the download to the
    // check after it.
    testsupport::RecordingUpdateListener listener;
};

// ---- the request and the local index
// -------------------------------------------------------------------------

TEST_F(UpdateFlow, WithoutAnIndexTheRequestCarriesPatchVersionZeroAndTheCustomData) {
    // The two values differ in meaning: -1 says that Init has not run, 0 that it has run and found
    // no installed patches.
    EXPECT_EQ(UpdateManager::Ins()->PatchVersionCode(), -1) << "before Init";
    UpdateManager::Ins()->Init(100);
    EXPECT_EQ(UpdateManager::Ins()->PatchVersionCode(), 0);

    server.Script({CheckReply::NoUpdate()});
    JObject custom{{"appId", "0123456789ABCDEF0123456789ABCDEF"}, {"pkgType", "desktop"}, {"udid", "u-1"}};
    UpdateManager::Ins()->CheckUpdate(server.CheckUrl(), custom, &listener);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(server.CheckPayloads().size(), 1u);
    JObject p = Payload(0);
    // The order counts as well: the manager's own two members come first, then the custom ones as
    // they were given.
    EXPECT_EQ(p.Keys(), (std::vector<std::string>{"version", "patchVersion", "appId", "pkgType", "udid"}));
    EXPECT_EQ(p["version"].AsInt(), 100);
    EXPECT_EQ(p["patchVersion"].AsInt(), 0);
    EXPECT_EQ(p["udid"].AsString(), "u-1");
    EXPECT_EQ(server.http().Requests().at(0).Form().size(), 1u) << "one form field, P";
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"OnVerifyStart", "OnVerifySuccess", "OnPassUpdate"}));

    // Only what is sent matters in this second check: 77 must take the place of the 0 that the
    // manager would put there itself.
    UpdateManager::Ins()->CheckUpdate(server.CheckUrl(), JObject{{"patchVersion", 77}}, &listener);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Payload(1)["patchVersion"].AsInt(), 77) << "a custom member replaces one of the same name";
}

TEST_F(UpdateFlow, AnIndexOfAnotherVersionCodeRemovesEveryDownloadedFile) {
    Installed(99, 5, {{"Texts_!_hello", "a bundle"}});
    // A file that the index does not list, to show that the cleanup empties the folder and does
    // not merely walk the index entries.
    WriteDownloaded("stray", "left by something");
    ResManager::Ins()->ReadDownloadDir();
    UpdateManager::Ins()->Init(100);
    EXPECT_TRUE(DownloadFolder().empty()) << "the index went too";
    EXPECT_EQ(UpdateManager::Ins()->PatchVersionCode(), 0);
    server.Script({CheckReply::NoUpdate()});
    ASSERT_TRUE(Run());
    EXPECT_EQ(Payload(0)["patchVersion"].AsInt(), 0);

    // The counterpart: the same file and patch version under version code 100 must survive Init
    // untouched.
    Installed(100, 5, {{"Texts_!_hello", "a bundle"}});
    UpdateManager::Ins()->Init(100);
    EXPECT_EQ(UpdateManager::Ins()->PatchVersionCode(), 5) << "an index of this version stays";
    EXPECT_EQ(DownloadFolder(), (std::vector<std::string>{".patchIndex", "Texts_!_hello"}));
}

TEST_F(UpdateFlow, ADamagedIndexStartsCleanWithOneErrorLine) {
    WriteDownloaded(".patchIndex", "this is not an enciphered index");
    WriteDownloaded("Texts_!_hello", "a bundle");
    ResManager::Ins()->ReadDownloadDir();
    UpdateManager::Ins()->Init(100);
    // The first Init logs the error and removes the unreadable index along with the files, so the
    // second finds an empty folder and has nothing to report. If the damaged index stayed behind,
    // the count would be 2.
    UpdateManager::Ins()->Init(100);
    EXPECT_EQ(h.log().ErrorCount(), 1) << h.log().Dump();
    EXPECT_TRUE(h.log().Contains("patch index is damaged", engine::LogLevel::Error));
    EXPECT_TRUE(DownloadFolder().empty());
    EXPECT_EQ(UpdateManager::Ins()->PatchVersionCode(), 0);
}

// ---- replies
// -------------------------------------------------------------------------------------------------

TEST_F(UpdateFlow, EachKindOfReplyGivesItsCalls) {
    struct Case {
        const char* what;
        testsupport::ScriptedReply reply;
        std::vector<std::string> calls;
    };
    // Status and body are those of a valid "no update" reply, so the error expected for it can
    // come only from the closed connection. The garbage reply below is built the same way.
    testsupport::ScriptedReply closed = Raw(200, R"({"P": {"Type": 0}})");
    closed.fault = testsupport::HttpFault::CloseConnection;
    testsupport::ScriptedReply garbage = Raw(200, R"({"P": {"Type": 0}})");
    garbage.fault = testsupport::HttpFault::GarbageBody;
    const std::vector<std::string> pass{"OnVerifyStart", "OnVerifySuccess", "OnPassUpdate"};
    const std::string notJson = "OnError(The update reply is not a JSON object)";
    // In the "patches" row b has a size of 4 but no MD5, and like a deletion it adds nothing: the
    // total is 2.5, not 6.5. An E or P of the wrong kind is treated as absent and the check
    // passes, while an unknown Type leads to no call at all.
    std::vector<Case> cases = {
        {"error text", Raw(200, R"({"E": "busy, try later"})"), {"OnError(busy, try later)"}},
        {"neither E nor P", Raw(200, "{}"), pass},
        {"E that is not text", Raw(200, R"({"E": 5, "P": {"Type": 0}})"), pass},
        {"P of another kind", Raw(200, R"({"P": [1]})"), pass},
        {"unknown type", Raw(200, R"({"P": {"Type": 7}})"), {}},
        {"main package",
         Raw(200, R"({"P": {"Type": 1, "Info": "v2 is out", "URL": "https://x/y.apk"}})"),
         {"OnFindMainUpdate(v2 is out)"}},
        {"patches",
         Raw(200,
             R"({"P": {"Type": 2, "Info": "fixes", "Patches": {"a": {"Size": 2.5, "MD5": "x"}, "b": {"Size": 4}}}})"),
         {"OnFindPatchUpdate(fixes, 2.5)"}},
        {"not JSON", Raw(200, "<html>"), {notJson}},
        {"JSON but not an object", Raw(200, "[1, 2]"), {notJson}},
        {"garbage body", garbage, {notJson}},
    };
    // Keeps the "patches" row at its announcement; otherwise the listener would start a download
    // and add further calls.
    listener.downloadOnFind = false;
    UpdateManager::Ins()->Init(100);
    // Stores the address and the listener that CheckAgain reuses for each row. The calls of this
    // first check are cleared there and not compared.
    UpdateManager::Ins()->CheckUpdate(server.CheckUrl(), JObject(), &listener);
    ASSERT_TRUE(Settle());
    for (auto& c : cases) {
        server.Script({CheckReply::Raw(c.reply)});
        ASSERT_TRUE(CheckAgain()) << c.what;
        EXPECT_EQ(listener.calls, c.calls) << c.what;
    }
    for (auto& reply : {Raw(500, "down"), closed}) {
        server.Script({CheckReply::Raw(reply)});
        ASSERT_TRUE(CheckAgain());
        ASSERT_EQ(listener.calls.size(), 1u);
        // Only the start is compared, because the rest of the message depends on how the transport
        // words the failure.
        EXPECT_EQ(listener.calls[0].rfind("OnError(", 0), 0u) << listener.calls[0];
    }
    UpdateManager::Ins()->CheckUpdate("http://127.0.0.1:1/closed-port", JObject(), &listener);
    // Clearing after the call is deliberate in its effect: the failure must arrive in a later
    // frame. One reported from inside CheckUpdate would be wiped here, and the count below would
    // be 0.
    listener.calls.clear();
    ASSERT_TRUE(Settle());
    ASSERT_EQ(listener.calls.size(), 1u);
    EXPECT_EQ(listener.calls[0].rfind("OnError(", 0), 0u);
}

TEST_F(UpdateFlow, AnInstalledPatchWhoseDigestDiffersInCaseOnlyIsIntact) {
    Installed(100, 3, {{"Texts_!_hello", "bundle bytes"}});
    PatchIndex index = *IndexOnDisk();
    std::string upper = testsupport::Md5Hex("bundle bytes");
    // The cast to unsigned char is required because toupper is undefined for negative char values.
    // Digits stay as they are, so only the letters of the digest change.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // 12 is the length of "bundle bytes", so size and version still match and the case of the
    // digest is the only difference.
    index.UpdatePatch("Texts_!_hello", Patch(1, 12, upper));
    ASSERT_TRUE(index.WriteToFile());
    server.Script({CheckReply::NoUpdate()});
    ASSERT_TRUE(Run());
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"OnVerifyStart", "OnVerifySuccess", "OnPassUpdate"}));
    // No file request means that the file was not taken for damaged and no repair began.
    EXPECT_TRUE(server.FileRequests().empty());
}

// ---- the download walk
// ---------------------------------------------------------------------------------------

TEST_F(UpdateFlow, DeletionsReportAtOnceThenTheDownloadThenTheFinishAndACheckThatPasses) {
    Installed(100, 1, {{"old1", "one"}, {"old2", "two"}});
    // Two replies for one Run: the finished download starts another check by itself, and the
    // second reply answers that one.
    server.Script({CheckReply::Patches(100, 2, "spring fixes",
                                       {Deletion("old1"), Deletion("old2"), File("new", "fresh")}),
                   CheckReply::NoUpdate()});
    ASSERT_TRUE(Run());
    // The last two numbers are position and count over the whole list, deletions included: old1 is
    // 1 of 3, old2 is 2 of 3 and the one fetched file is 3 of 3.
    EXPECT_EQ(Condensed(listener.calls), (std::vector<std::string>{
                                             "OnFindPatchUpdate(spring fixes, 5)",
                                             "OnPatchDownloadProgress(old1, 1, 1, 3)",
                                             "OnPatchDownloadProgress(old2, 1, 2, 3)",
                                             "OnPatchDownloadProgress(new, *, 3, 3)",
                                             "OnPatchDownloadFinish",
                                             "OnVerifyStart",
                                             "OnVerifySuccess",
                                             "OnPassUpdate",
                                         }));
    EXPECT_EQ(DownloadFolder(), (std::vector<std::string>{".patchIndex", "new"}));
    EXPECT_EQ(restest::ReadFile(DownloadDir() / "new"), "fresh");
    auto index = IndexOnDisk();
    ASSERT_TRUE(index);
    EXPECT_EQ(index->Version, 100);
    EXPECT_EQ(index->PatchVersion, 2);
    // Deleted patches keep their entries, marked as deletions, although their files are gone. The
    // names follow the order of the reply.
    EXPECT_EQ(index->Patches.Names(), (std::vector<std::string>{"old1", "old2", "new"}));
    EXPECT_TRUE(index->Patches.Find("old1")->NeedDelete());
    ASSERT_EQ(server.CheckPayloads().size(), 2u);
    EXPECT_EQ(Payload(1)["patchVersion"].AsInt(), 2) << "the check after the download";
    EXPECT_EQ(server.FileRequests(), (std::vector<std::string>{"new"}));
}

TEST_F(UpdateFlow, AFirstDownloadBrokenOffIsDiscardedAtTheNextStart) {
    server.Script({CheckReply::Patches(100, 2, "n", {File("a", "aaa"), File("b", "bbb")})});
    server.SetFault("b", PatchFileFault::NotFound);
    ASSERT_TRUE(Run());
    ASSERT_TRUE(listener.Has("OnPatchDownloadFail"));
    EXPECT_TRUE(fs::exists(DownloadDir() / "a"));
    // The walk records each fetched file as it goes but sets the version only at its end. Since a
    // succeeded and b failed, the index holds a under version -1.
    EXPECT_EQ(IndexOnDisk()->Version, -1) << "the walk did not complete";
    EXPECT_EQ(IndexOnDisk()->Patches.Names(), (std::vector<std::string>{"a"}));

    server.Script({CheckReply::NoUpdate()});
    ASSERT_TRUE(CheckAgain());
    // -1 differs from the running version 100, so the next check clears the folder just as it
    // would for an index of another version.
    EXPECT_FALSE(fs::exists(DownloadDir() / "a")) << "an index of -1 is of another version";
    EXPECT_EQ(Payload(1)["patchVersion"].AsInt(), 0);
}

TEST_F(UpdateFlow, UnderAnIndexOfThisVersionABrokenOffDownloadKeepsWhatItFetched) {
    // This index is what makes the difference to the test before: the version is already 100 when
    // the walk breaks off, so the next check keeps the folder.
    Installed(100, 1, {{"base", "base"}});
    server.Script({CheckReply::Patches(100, 2, "n", {File("a", "aaa"), File("b", "bbb")})});
    server.SetFault("b", PatchFileFault::NotFound);
    ASSERT_TRUE(Run());
    ASSERT_TRUE(listener.Has("OnPatchDownloadFail"));

    server.SetFault("b", PatchFileFault::None);
    server.Script(
        {CheckReply::Patches(100, 2, "n", {File("a", "aaa"), File("b", "bbb")}), CheckReply::NoUpdate()});
    ASSERT_TRUE(CheckAgain());
    EXPECT_TRUE(listener.Has("OnPassUpdate"));
    // The first walk asks for a and b, the second only for b.
    EXPECT_EQ(server.FileRequests(), (std::vector<std::string>{"a", "b", "b"}))
        << "a was recorded and not fetched again";
    // Still 1, since the broken walk did not raise the patch version. The server can therefore
    // offer the same patches again, and only the completed walk brings the index to 2.
    EXPECT_EQ(Payload(1)["patchVersion"].AsInt(), 1);
    EXPECT_EQ(IndexOnDisk()->PatchVersion, 2);
}

// ---- outside input that must not get its way
// ----------------------------------------------------------------

TEST_F(UpdateFlow, PatchNamesThatAreNotPlainFileNamesWriteNothing) {
    // The explicit length of 8 keeps the embedded NUL and the text after it; without it the string
    // would end at "nul" and be an ordinary name. The backslash name is refused even where a
    // backslash is no path separator, and ".patchIndex" would overwrite the index itself.
    const std::vector<std::string> names = {
        "", ".", "..", "../evil", "..\\evil", "sub/evil", ".patchIndex", std::string("nul\0evil", 8)};
    for (const std::string& name : names) {
        listener.calls.clear();
        server.Script({CheckReply::Patches(100, 2, "n", {File(name, "EVIL")})});
        ASSERT_TRUE(Run()) << name;
        // Exactly the announcement and the failure: no progress is reported and the walk does not
        // finish.
        EXPECT_EQ(Condensed(listener.calls).size(), 2u) << name;
        ASSERT_TRUE(listener.Has("OnPatchDownloadFail(Refused patch name")) << name;
    }
    EXPECT_TRUE(server.FileRequests().empty()) << "nothing was even asked for";
    // Searches the whole data folder by content, because a badly resolved name could put the file
    // anywhere below it and under another name.
    for (auto& e : fs::recursive_directory_iterator(h.dataDir())) {
        if (e.is_regular_file()) {
            EXPECT_NE(restest::ReadFile(e.path()), "EVIL") << e.path();
        }
    }
    // "../evil", seen from the Update folder, would land directly in the data folder.
    EXPECT_FALSE(fs::exists(h.dataDir() / "evil"));
    EXPECT_FALSE(fs::exists(DownloadDir() / "sub"));
}

TEST_F(UpdateFlow, ATamperedOrBrokenDownloadLeavesTheInstalledFileInForce) {
    Installed(100, 1, {{"a", "old a"}});
    for (PatchFileFault fault :
         {PatchFileFault::Tampered, PatchFileFault::CloseConnection, PatchFileFault::NotFound}) {
        listener.calls.clear();
        // The offered version 2 is newer than the installed 1, so a has to be fetched. The three
        // faults share one installed state, and each failure must leave it unchanged for the next
        // round to start alike.
        server.Script({CheckReply::Patches(100, 2, "n", {File("a", "new a", 2)})});
        server.SetFault("a", fault);
        ASSERT_TRUE(Run());
        ASSERT_TRUE(listener.Has("OnPatchDownloadFail")) << static_cast<int>(fault);
        // The new bytes may replace the old file only once they have arrived whole and match their
        // digest. File, index entry and patch version must stay together at the old state.
        EXPECT_EQ(restest::ReadFile(DownloadDir() / "a"), "old a");
        EXPECT_EQ(IndexOnDisk()->Patches.Find("a")->Version, 1);
        EXPECT_EQ(IndexOnDisk()->PatchVersion, 1);
        EXPECT_EQ(DownloadFolder(), (std::vector<std::string>{".patchIndex", "a"}))
            << "no temporary file is left";
    }
}

TEST_F(UpdateFlow, ATamperedPatchIsReportedAsADigestMismatch) {
    server.Script({CheckReply::Patches(100, 2, "n", {File("a", "new a", 2)})});
    server.SetFault("a", PatchFileFault::Tampered);
    ASSERT_TRUE(Run());
    EXPECT_TRUE(listener.Has("OnPatchDownloadFail(MD5 mismatch for patch a"))
        << testing::PrintToString(listener.calls);
    EXPECT_FALSE(fs::exists(DownloadDir() / "a"));
}

TEST_F(UpdateFlow, APatchAddressOfAnotherSchemeIsNotFetched) {
    CheckReply reply = CheckReply::Patches(100, 2, "n", {File("a", "x")});
    // Nothing but the address is changed. Name, size and digest remain valid, so the refusal can
    // rest only on the scheme.
    reply.url = "file:///etc/{0}";
    server.Script({reply});
    ASSERT_TRUE(Run());
    EXPECT_TRUE(listener.Has("OnPatchDownloadFail(Refused download address for patch a"));
    EXPECT_FALSE(fs::exists(DownloadDir() / "a"));
}

TEST_F(UpdateFlow, AStalledPatchServerEndsInAFailureWhileFramesGoOn) {
    HttpManager::SetStallTimeout(1);
    server.Script({CheckReply::Patches(100, 2, "n", {File("a", "x")})});
    // The client's limit of 1 has to end the wait long before the stall of 30 does.
    server.SetFault("a", PatchFileFault::Stall, 30);
    const uint64_t before = h.world().frameCount();
    ASSERT_TRUE(Run());
    EXPECT_TRUE(listener.Has("OnPatchDownloadFail"));
    EXPECT_GT(h.world().frameCount() - before, 10u) << "the game kept running while it waited";
}

// ---- repairs
// -------------------------------------------------------------------------------------------------

TEST_F(UpdateFlow, ARepairRefetchesDamagedFilesAndKeepsThePatchVersion) {
    Installed(100, 4, {{"a", "good a"}, {"b", "good b"}});
    // Seven bytes in place of the recorded six, so both size and digest disagree with the index.
    WriteDownloaded("a", "damaged");
    ResManager::Ins()->ReadDownloadDir();
    // The reply lists no patches, so the file has to be offered separately. What to fetch comes
    // from the local index; the reply contributes only the address set below.
    server.Serve(File("a", "good a"));
    CheckReply noUpdate = CheckReply::NoUpdate();
    noUpdate.url = server.PatchBaseUrl();
    server.Script({noUpdate});
    ASSERT_TRUE(Run());
    // The total of 6 is the length of "good a" alone, since the intact b is not counted. The
    // announcement has no text, as it comes from the verification and not from the server.
    EXPECT_EQ(Condensed(listener.calls), (std::vector<std::string>{
                                             "OnVerifyStart",
                                             "OnFindPatchUpdate(, 6)",
                                             "OnVerifyFail",
                                             "OnPatchDownloadProgress(a, *, 1, 1)",
                                             "OnPatchDownloadFinish",
                                             "OnVerifyStart",
                                             "OnVerifySuccess",
                                             "OnPassUpdate",
                                         }));
    EXPECT_EQ(restest::ReadFile(DownloadDir() / "a"), "good a");
    EXPECT_EQ(IndexOnDisk()->PatchVersion, 4) << "the reply carried no patch version";
    EXPECT_EQ(Payload(1)["patchVersion"].AsInt(), 4);
}

TEST_F(UpdateFlow, ARepairWithoutAnAddressFailsAndARunRepairsOnce) {
    Installed(100, 4, {{"a", "good a"}});
    WriteDownloaded("a", "damaged");
    ResManager::Ins()->ReadDownloadDir();
    server.Script({CheckReply::NoUpdate()});
    ASSERT_TRUE(Run());
    // The failure appears before OnVerifyFail because the listener starts the download while it is
    // being told of the find, and a missing address fails at once, without waiting for a request.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{
                                  "OnVerifyStart", "OnFindPatchUpdate(, 6)",
                                  "OnPatchDownloadFail(No download address for patch a)", "OnVerifyFail"}));
    EXPECT_TRUE(server.FileRequests().empty());
    EXPECT_EQ(IndexOnDisk()->PatchVersion, 4);

    ASSERT_TRUE(CheckAgain());
    // The file is still damaged, so verification fails again. The one repair of a run counts as
    // used even though it failed.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"OnVerifyStart", "OnVerifyFail"}))
        << "no second repair in this run";
}

// ---- the main package, the listener and the driver
// -----------------------------------------------------------

TEST_F(UpdateFlow, TheMainPackageOpensOnlyAsAWebAddress) {
    struct Case {
        std::string url;
        bool opened;
    } cases[] = {{"https://example.invalid/tessel-2.apk", true},
                 {"http://example.invalid/tessel-2.apk", true},
                 {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},
                 {"", false}};
    for (auto& c : cases) {
        // The record of opened addresses is static, so without clearing it an address opened in
        // one round would show up in the next.
        engine::Device::ClearOpenedUrls();
        listener.calls.clear();
        server.Script({CheckReply::MainPak(200, c.url, "version 2")});
        ASSERT_TRUE(Run());
        EXPECT_EQ(listener.calls, (std::vector<std::string>{"OnFindMainUpdate(version 2)"}));
        // The address is judged only here. The listener hears of the new version even when the
        // address will not be opened.
        UpdateManager::Ins()->GoToMainUpdate();
        EXPECT_EQ(engine::Device::openedUrls(),
                  c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{})
            << c.url;
    }
}

// Being a component ties its life to a game object, unlike the fixture's own listener, which
// outlives the frames of a test.
class ListenerPanel : public engine::Behaviour, public testsupport::RecordingUpdateListener {};

TEST_F(UpdateFlow, AListenerThatIsASceneComponentIsLetGoWhenDestroyed) {
    auto* panel = engine::GameObject::Create("boot menu")->AddComponent<ListenerPanel>();
    server.Script({CheckReply::NoUpdate()});
    UpdateManager::Ins()->Init(100);
    UpdateManager::Ins()->CheckUpdate(server.CheckUrl(), JObject(), panel);
    // Destroyed while the request is still open, so the reply finds its listener gone. The panel
    // must not be touched from here on, which is why the check below looks at the server instead
    // of the recorded calls.
    engine::Destroy(panel->gameObject());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.CheckPayloads().size(), 1u) << "the reply came; nobody was called";
}

TEST_F(UpdateFlow, ASecondDownloadWhileOneRunsIsIgnored) {
    listener.downloadOnFind = false;
    server.Script({CheckReply::Patches(100, 2, "n", {File("a", "x")}), CheckReply::NoUpdate()});
    UpdateManager::Ins()->Init(100);
    UpdateManager::Ins()->CheckUpdate(server.CheckUrl(), JObject(), &listener);
    ASSERT_TRUE(testsupport::RunUntilReal(h, [&] { return listener.Has("OnFindPatchUpdate"); }));
    UpdateManager::Ins()->GotoPatchUpdate();
    // No frame runs between the two calls, so the first download cannot have ended when the second
    // is asked for.
    UpdateManager::Ins()->GotoPatchUpdate();
    EXPECT_TRUE(h.log().Contains("already running", engine::LogLevel::Warning));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.FileRequests(), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(listener.Has("OnPassUpdate"));
}

TEST_F(UpdateFlow, TheDriverLivesOnOnePersistentObject) {
    UpdateManager* m = UpdateManager::Ins();
    EXPECT_EQ(UpdateManager::Ins(), m);
    EXPECT_EQ(m->gameObject()->name, "UpdateManager(AUTO)");
    EXPECT_TRUE(m->gameObject()->IsPersistent());
    EXPECT_EQ(UpdateManager::Full_Index_File_Path(), (h.dataDir() / "Update" / ".patchIndex").string());
}

}  // namespace
