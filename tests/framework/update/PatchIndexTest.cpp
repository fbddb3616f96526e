// The patch index: what to fetch, what needs repair, sizes, the JSON forms and the index file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/security/DESUtil.h"
#include "framework/update/PatchIndex.h"
#include "framework/update/UpdateManager.h"
#include "tests/framework/resources/ResFixture.h"
#include "tests/support/LoopbackUpdateServer.h"

namespace {

using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;
using Tessel::Update::Patch;
using Tessel::Update::PatchIndex;
using Tessel::Update::PatchList;

// Entries are set in the order given, and Names() returns them in that order, so the tests can
// check order too. A Patch takes version, size and MD5; an empty MD5 marks a deletion.
PatchList List(std::vector<std::pair<std::string, Patch>> entries) {
    PatchList out;
    for (auto& [n, p] : entries) out.Set(n, p);
    return out;
}

// Goes through SetNewPatches and not through the Patches field, because that call also works out
// TotalPatchSize.
PatchIndex Index(PatchList patches) {
    PatchIndex i;
    i.SetNewPatches(std::move(patches));
    return i;
}

TEST(PatchIndexRules, FilterTakesNewNamesDeletionsAndNewerVersionsInServerOrder) {
    PatchIndex local =
        Index(List({{"a", Patch(1, 1, "A1")}, {"b", Patch(1, 1, "B1")}, {"c", Patch(1, 1, "C1")}}));
    PatchIndex server = Index(List({{"a", Patch(2, 1, "A2")},
                                    {"b", Patch(1, 0, "")},
                                    {"c", Patch(1, 1, "C1")},
                                    {"d", Patch(1, 1, "D1")},
                                    {"e", Patch(0, 0, "")},       // a deletion local never listed
                                    {"f", Patch(0, 1, "F0")}}));  // version 0, but local lacks it
    // "a" is newer, "b" has the same version but is now a deletion, and "d", "e" and "f" are
    // unknown locally. "c" is equal and stays out. A test on versions alone would miss "b", and
    // also "e" and "f", whose version 0 is not above that of a missing entry read as 0.
    PatchList wanted = PatchIndex::FilterUpdatePatch(local, server);
    EXPECT_EQ(wanted.Names(), (std::vector<std::string>{"a", "b", "d", "e", "f"}));
    // The result carries the server's entry, not the local one with version 1.
    EXPECT_EQ(wanted.Find("a")->Version, 2);

    // A server that offers an older version does not cause a downgrade.
    PatchIndex newerLocal = Index(List({{"a", Patch(3, 1, "A3")}}));
    EXPECT_TRUE(PatchIndex::FilterUpdatePatch(newerLocal, Index(List({{"a", Patch(2, 1, "A2")}}))).empty())
        << "an equal or higher local version is skipped";
}

TEST(PatchIndexRules, TotalSizeCountsOnlyFilesToFetch) {
    // "b" gives a size of 9 but has no MD5, so it is a deletion with nothing to download.
    PatchIndex index = Index(List({{"a", Patch(1, 1.5f, "x")}, {"b", Patch(1, 9, "")}}));
    EXPECT_FLOAT_EQ(index.TotalPatchSize, 1.5f);
    // The new list replaces the old one: 2.25 + 0.5 is 2.75, while adding to the earlier total
    // would give 4.25.
    index.SetNewPatches(List({{"c", Patch(1, 2.25f, "y")}, {"d", Patch(1, 0.5f, "z")}}));
    EXPECT_FLOAT_EQ(index.TotalPatchSize, 2.75f) << "recomputed with a new list";
}

TEST(PatchIndexRules, UpdatePatchReplacesInPlaceOrAppends) {
    PatchIndex index = Index(List({{"a", Patch(1, 1, "x")}, {"b", Patch(1, 1, "y")}}));
    index.UpdatePatch("a", Patch(2, 1, "z"));
    index.UpdatePatch("c", Patch(1, 1, "w"));
    // "a" keeps its first place although it was changed, and the unknown "c" goes to the end.
    EXPECT_EQ(index.Patches.Names(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(index.Patches.Find("a")->Version, 2);
}

TEST(PatchIndexRules, PlainFileNamesOnly) {
    // The name is a std::string because the last row has a zero byte inside; as a C string it
    // would shrink to "a" and be accepted.
    struct Case {
        std::string name;
        bool ok;
    } cases[] = {
        {"Prefabs_!_Cookies_!_blue", true},
        {"language", true},
        {"Play", true},
        {"a b (1).x", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../x", false},
        {"a/b", false},
        {"..\\x", false},
        {".patchIndex", false},
        {std::string("a\0b", 3), false},
    };
    // Slash and backslash are both refused, on any platform, so a name from the index cannot point
    // outside the directory. ".patchIndex" is refused too, as a patch with the index file's name
    // could replace the index.
    for (auto& c : cases) EXPECT_EQ(Patch::IsPlainFileName(c.name), c.ok) << c.name;
}

TEST(PatchIndexRules, PatchUrlsEncodeTheNameAndTakeTheVersion) {
    using Tessel::Update::UpdateManager;
    // "!" is encoded and "_" is not. The name fills {0} and the version fills {1}.
    EXPECT_EQ(UpdateManager::PatchUrl("http://h/PatchDownload/{0}-{1}", "Prefabs_!_Cookies_!_blue", 3),
              "http://h/PatchDownload/Prefabs_%21_Cookies_%21_blue-3");
    // Left as it is, the "&" would end the value of f and begin another query parameter.
    EXPECT_EQ(UpdateManager::PatchUrl("http://h/get?f={0}&v={1}", "a b&c", 12),
              "http://h/get?f=a%20b%26c&v=12");
    // Doubled braces stand for a single literal one, and the placeholders may come in either
    // order.
    EXPECT_EQ(UpdateManager::PatchUrl("http://h/{{x}}/{1}/{0}", "n", 0), "http://h/{x}/0/n");
}

// ---- JSON forms
// ----------------------------------------------------------------------------------------------

TEST(PatchIndexJson, MissingMembersReadTheirDefaults) {
    // The first argument serves as the version just when the JSON has none; the 9 in the next
    // block wins over it.
    PatchIndex empty(107, JObject::Parse("{}"));
    EXPECT_EQ(empty.Version, 107) << "the app's version code stands in";
    EXPECT_EQ(empty.PatchVersion, 0);
    EXPECT_FALSE(empty.PatchInfo);
    EXPECT_FALSE(empty.PatchBaseURL);
    EXPECT_TRUE(empty.Patches.empty());

    PatchIndex full(107,
                    JObject::Parse(R"({"Version": 9, "PatchVersion": 4, "Info": "n", "URL": "http://u/{0}",
        "Patches": {"a": {"Version": 2, "Size": 3.5, "MD5": "ab"}, "b": {}, "c": 5, "d": {"MD5": null}}})"));
    EXPECT_EQ(full.Version, 9);
    EXPECT_EQ(full.PatchVersion, 4);
    EXPECT_EQ(full.PatchInfo.value_or("?"), "n");
    EXPECT_EQ(full.PatchBaseURL.value_or("?"), "http://u/{0}");
    EXPECT_EQ(full.Patches.Names(), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(*full.Patches.Find("a"), Patch(2, 3.5f, "ab"));
    // An empty object, a number in place of an object and a null MD5 are all kept under their
    // names with version 0, size 0 and no MD5. They are not skipped, so a damaged entry changes
    // what happens to that file.
    for (const char* n : {"b", "c", "d"})
        EXPECT_EQ(*full.Patches.Find(n), Patch(0, 0, "")) << n << " reads as a deletion";
    EXPECT_FLOAT_EQ(full.TotalPatchSize, 3.5f);

    // The constructor takes any JSON value; an array reads like an object without members.
    // FromFileText is stricter and refuses one.
    PatchIndex notAnObject(5, JToken::Parse("[1, 2]"));
    EXPECT_EQ(notAnObject.Version, 5);
    EXPECT_TRUE(notAnObject.Patches.empty());
}

TEST(PatchIndexJson, ANewIndexAndANewMainPackageRecordHoldTheirPlaceholders) {
    PatchIndex fresh;
    // -1 lies below any real version code, so a new index can be told from one that was read.
    EXPECT_EQ(fresh.Version, -1);
    EXPECT_EQ(fresh.PatchVersion, 0);
    EXPECT_EQ(fresh.PatchInfo.value_or(""), "默认补丁包更新公告");
    ASSERT_TRUE(fresh.PatchBaseURL);
    EXPECT_NE(fresh.PatchBaseURL->find("/PatchDownload/{0}-{1}"), std::string::npos);
    Tessel::Update::MainPakIndex main;
    EXPECT_EQ(main.Version, 10000);
    EXPECT_EQ(main.Info, "默认整包更新公告");
    EXPECT_NE(main.URL.find("/MainDownload/110.apk"), std::string::npos);
    Tessel::Update::MainPakIndex read(33, JObject::Parse(R"({"URL": "https://x/y.apk"})"));
    EXPECT_EQ(read.Version, 33);
    EXPECT_EQ(read.URL, "https://x/y.apk");
    // The placeholder text belongs to a new record. One read from JSON without "Info" gets an
    // empty text.
    EXPECT_EQ(read.Info, "");
}

// ---- files: verify and the index file
// ------------------------------------------------------------------------

using PatchIndexFiles = restest::ResFixture;

TEST_F(PatchIndexFiles, VerifyTakesMissingChangedAndLeftoverFilesInIndexOrder) {
    WriteDownloaded("intact", "ok bytes");
    WriteDownloaded("changed", "new bytes");
    WriteDownloaded("leftover", "should be gone");
    // Called after the three writes, so that what the manager knows of the directory includes
    // them.
    ResManager::Ins()->ReadDownloadDir();
    std::string intactMd5 = testsupport::Md5Hex("ok bytes");
    // The cast to unsigned char is required, because std::toupper is undefined for negative
    // values. Digits pass through unchanged.
    for (char& c : intactMd5) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    PatchIndex index = Index(List({{"missing", Patch(1, 1, testsupport::Md5Hex("x"))},
                                   {"intact", Patch(1, 1, intactMd5)},  // upper case in the index
                                   {"changed", Patch(1, 1, testsupport::Md5Hex("old bytes"))},
                                   {"leftover", Patch(1, 0, "")},
                                   {"gone", Patch(1, 0, "")}}));
    // "intact" is left out although its MD5 is in upper case, so the comparison ignores case. Of
    // the two deletions only "leftover" is listed, because its file is still there; "gone" has
    // nothing left to remove.
    EXPECT_EQ(index.VerifyPatches().Names(), (std::vector<std::string>{"missing", "changed", "leftover"}));
}

TEST_F(PatchIndexFiles, TheIndexFileRoundTripsWithoutInfoOrAddress) {
    // Writing into a directory that does not exist fails, as the last test here shows, so it is
    // made first.
    std::filesystem::create_directories(DownloadDir());
    // "z" comes before "a" so that a form that sorts its names would fail the comparison of the
    // lists.
    PatchIndex index(107,
                     JObject::Parse(R"({"Version": 107, "PatchVersion": 6, "Info": "n", "URL": "http://u/{0}",
        "Patches": {"z": {"Version": 2, "Size": 1.25, "MD5": "AB"}, "a": {"Version": 1, "Size": 0, "MD5": ""}}})"));
    ASSERT_TRUE(index.WriteToFile());
    std::string text = restest::ReadFile(Tessel::Update::UpdateManager::Full_Index_File_Path());
    EXPECT_EQ(text.find("PatchVersion"), std::string::npos) << "the file is enciphered";

    auto back = PatchIndex::FromFileText(1, text);
    ASSERT_TRUE(back);
    // The 107 comes from the file; the fallback given to FromFileText was 1.
    EXPECT_EQ(back->Version, 107);
    EXPECT_EQ(back->PatchVersion, 6);
    EXPECT_EQ(back->Patches, index.Patches) << "same entries in the same order";
    EXPECT_FALSE(back->PatchInfo);
    EXPECT_FALSE(back->PatchBaseURL);

    // Deciphered by hand to see the member names really written, which the reader alone would not
    // show.
    JObject clear = JObject::Parse(Tessel::Security::DESUtil::DefaultDecrypt(text));
    EXPECT_EQ(clear.Keys(), (std::vector<std::string>{"Version", "PatchVersion", "PatchBaseURL", "Patches"}));
    EXPECT_EQ(clear["PatchBaseURL"].AsString(), "http://u/{0}")
        << "written under a name the reader does not read";

    // Overwrites the same file, now from an index that has already lost its address.
    ASSERT_TRUE(back->WriteToFile());
    JObject again = JObject::Parse(Tessel::Security::DESUtil::DefaultDecrypt(
        restest::ReadFile(Tessel::Update::UpdateManager::Full_Index_File_Path())));
    EXPECT_TRUE(again["PatchBaseURL"].IsNull()) << "an index read from its file carries no address";

    PatchIndex fresh;
    fresh.UpdatePatch("a", Patch(1, 1, "x"));
    ASSERT_TRUE(fresh.WriteToFile());
    auto partial = PatchIndex::FromFileText(
        107, restest::ReadFile(Tessel::Update::UpdateManager::Full_Index_File_Path()));
    ASSERT_TRUE(partial);
    // The file does contain a version, so the 107 passed as fallback is not used.
    EXPECT_EQ(partial->Version, -1) << "a new index written after a partial download keeps -1";
}

TEST_F(PatchIndexFiles, DamagedIndexTextIsReportedNotThrown) {
    std::string why;
    // The texts fail one stage further each time: nothing there, no Base64, one whole 8-byte block
    // that does not decipher to a usable text, JSON that is no object, and a text that is no JSON.
    for (std::string text : {std::string(""), std::string("not base64 !!"), std::string("AAAAAAAAAAA="),
                             Tessel::Security::DESUtil::DefaultEncrypt("[1, 2]"),
                             Tessel::Security::DESUtil::DefaultEncrypt("{oops")}) {
        // Cleared so that the message of an earlier text cannot pass for one from this text.
        why.clear();
        EXPECT_FALSE(PatchIndex::FromFileText(1, text, &why)) << text;
        EXPECT_NE(why, "") << text;
    }
    // A failed write gives false and an error line in the log, not an exception, so callers have
    // to look at the result.
    EXPECT_FALSE(PatchIndex().WriteToFile((h.dataDir() / "no-such-dir" / ".patchIndex").string()));
    EXPECT_TRUE(h.log().Contains("PatchIndex: cannot write", engine::LogLevel::Error));
}

}  // namespace
