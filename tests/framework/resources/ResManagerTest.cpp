// Patched-first resources: naming rules, loads from patch files and the built-in resources, the patch cache
// and its lifetime across a scene load, shared asynchronous loads, rescans, scenes from patch files,
// streaming assets and saved downloads.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "framework/RegisterFrameworkTypes.h"
#include "framework/resources/UResources.h"
#include "tests/support/RealTimeWait.h"
#include "tests/framework/resources/ResFixture.h"

namespace {

using engine::TextAsset;
using restest::ReadFile;

std::string TextOf(const std::shared_ptr<engine::Asset>& a) {
    auto t = std::dynamic_pointer_cast<TextAsset>(a);
    return t ? t->text : "<none>";
}

// ---- naming rules
// --------------------------------------------------------------------------------------------

TEST(ResNaming, DownloadedFileNameReplacesEverySlash) {
    struct Case {
        const char* path;
        const char* name;
    } cases[] = {
        {"Prefabs/Cookies/blue", "Prefabs_!_Cookies_!_blue"},
        {"Configure", "Configure"},
        {"Effects/Cookie Explosion (Blue)", "Effects_!_Cookie Explosion (Blue)"},
        {"a//b", "a_!__!_b"},
    };
    // Slashes are replaced one by one and never merged, so "a//b" becomes "a_!__!_b" with two
    // marks in a row. Spaces and brackets stay as they are.
    for (auto& c : cases) EXPECT_EQ(ResManager::DownloadedFileName(c.path), c.name) << c.path;
}

TEST(ResNaming, UrlHashFollowsThePairedAccumulatorRule) {
    // Expected values come from a separate implementation of the rule over UTF-16 units.
    struct Case {
        // A std::string and not a char pointer, because one row has a zero inside: built with
        // length 4 it keeps "bc" after the zero, and still has to hash like "a".
        std::string url;
        int32_t hash;
    } cases[] = {
        {"", 371857150},
        {"a", 372029373},
        {"ab", 1093630535},
        {"abc", 1099313834},
        {"http://127.0.0.1/ad.png", -706549212},
        {"https://cdn.example.com/houseads/banner_01.jpg", -571523944},
        {"\xE5\x9B\xBE\xE7\x89\x87", 1397978501},  // two characters of one unit each
        {std::string("a\0bc", 4), 372029373},      // the walk stops at a unit of value 0
        {"\xF0\x9F\x98\x80x", 1131360249},         // a surrogate pair counts as two units
    };
    for (auto& c : cases) EXPECT_EQ(ResManager::UrlHash(c.url), c.hash) << c.url;
}

TEST(ResNaming, SavedDownloadPathAppendsTheSignedHashWithoutSeparator) {
    // The first argument is a plain prefix, not a folder: "/d/ads_" and the hash are simply
    // joined. The minus sign belongs to the hash and is no separator, as the positive value below
    // shows.
    EXPECT_EQ(ResManager::SavedDownloadPath("/d/ads_", "http://127.0.0.1/ad.png"), "/d/ads_-706549212");
    EXPECT_EQ(ResManager::SavedDownloadPath("/d/", "abc"), "/d/1099313834");
}

// ---- loads
// ---------------------------------------------------------------------------------------------------

using ResLoad = restest::ResFixture;

TEST_F(ResLoad, APatchFileReplacesTheBuiltInResourceOfItsPath) {
    WriteBuiltIn("Prefabs/Cookies/blue.txt", "built-in blue");
    WriteBuiltIn("Prefabs/Cookies/red.txt", "built-in red");
    // Loaded once before the patch exists, so the test also shows that an earlier built-in load
    // does not hide a patch that arrives later.
    EXPECT_EQ(TextOf(UResources::Load<TextAsset>("Prefabs/Cookies/blue")), "built-in blue");

    // WritePatch rescans the folder after writing, so the file counts from the next load on.
    WritePatch("Prefabs/Cookies/blue", "Prefabs/Cookies/blue.txt", "patched blue");
    EXPECT_EQ(TextOf(UResources::Load<TextAsset>("Prefabs/Cookies/blue")), "patched blue");
    EXPECT_EQ(TextOf(UResources::Load<TextAsset>("Prefabs/Cookies/red")), "built-in red")
        << "other paths stay built-in";
    EXPECT_EQ(TextOf(UResources::Load("Prefabs/Cookies/blue")), "patched blue")
        << "the untyped load sees the patch too";
}

TEST_F(ResLoad, APatchThatLacksTheAssetGivesNoneEvenWithABuiltInOne) {
    WriteBuiltIn("Texts/notes.txt", "built-in notes");
    // The file carries the right name but its bundle holds another asset. The file's presence
    // decides the source, so the built-in notes are not used as a substitute.
    WritePatch("Texts/notes", "Texts/other.txt", "something else");
    EXPECT_EQ(UResources::Load<TextAsset>("Texts/notes"), nullptr);
    // A load that found nothing must not leave a null entry in the cache.
    EXPECT_TRUE(ResManager::Ins()->CachedObjects.empty());
}

TEST_F(ResLoad, APatchThatCannotBeReadIsSetAsideAndTheBuiltInResourceServesItsPath) {
    // Each way of loading, on each kind of damage: the built-in resource answers, the file is kept aside.
    const std::vector<uint8_t> whole = restest::Bundle({{"Texts/notes.txt", "patched notes"}});
    struct Damage {
        const char* name;
        std::string bytes;
    };
    const Damage damages[] = {
        {"not a bundle", "not a bundle at all"},
        {"cut short", std::string(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2))},
        {"one byte changed",
         [&] {
             std::string b(whole.begin(), whole.end());
             // Flips a single bit near the end. The length stays the same, so the damage has to be
             // noticed from the content.
             b[b.size() - 3] ^= 0x20;
             return b;
         }()},
    };
    WriteBuiltIn("Texts/notes.txt", "built-in notes");
    for (bool async : {false, true}) {
        for (const Damage& d : damages) {
            SCOPED_TRACE(std::string(d.name) + (async ? ", async" : ""));
            // Removes the file kept in the previous pass; otherwise the check on the kept copy
            // could pass with an old one.
            std::filesystem::remove_all(DownloadDir() / ResManager::DAMAGED_DIR_NAME);
            WriteDownloaded("Texts_!_notes", d.bytes);
            // WriteDownloaded just writes the file, so the manager does not know about it until
            // this scan.
            ResManager::Ins()->ReadDownloadDir();
            h.log().Clear();
            std::shared_ptr<engine::Asset> got;
            if (async) {
                UResources::LoadAsync("Texts/notes", typeid(TextAsset), [&](auto a) { got = a; });
                // The callback comes in a later frame, so frames are run until it has delivered an
                // object. ASSERT ends the test if none arrives.
                ASSERT_TRUE(h.RunUntil([&] { return got != nullptr; }, 1));
            } else {
                got = UResources::Load<TextAsset>("Texts/notes");
            }
            EXPECT_EQ(TextOf(got), "built-in notes");
            EXPECT_TRUE(h.log().Contains("set aside", engine::LogLevel::Error)) << h.log().Dump();
            EXPECT_FALSE(std::filesystem::exists(DownloadDir() / "Texts_!_notes"));
            // The kept file has the same name and the same bytes, now inside the folder for
            // damaged files.
            EXPECT_EQ(ReadFile(DownloadDir() / ResManager::DAMAGED_DIR_NAME / "Texts_!_notes"), d.bytes)
                << "kept as it came";
            // Later loads and scans go to the built-in resource at once, without a word more.
            int errors = h.log().ErrorCount();
            // The folder for damaged files lies inside the download folder. As scans do not walk
            // into subfolders, the file set aside is not picked up again.
            ResManager::Ins()->ReadDownloadDir();
            EXPECT_EQ(TextOf(UResources::Load<TextAsset>("Texts/notes")), "built-in notes");
            EXPECT_EQ(h.log().ErrorCount(), errors);
        }
    }
    // A new download replaces it.
    WritePatch("Texts/notes", "Texts/notes.txt", "patched again");
    EXPECT_EQ(TextOf(UResources::Load<TextAsset>("Texts/notes")), "patched again");
}

TEST_F(ResLoad, PatchedObjectsAreCachedByPathAndBuiltInOnesAreNot) {
    WriteBuiltIn("Texts/plain.txt", "plain");
    WritePatch("Texts/hello", "Texts/hello.txt", "patched hello");
    auto first = UResources::Load<TextAsset>("Texts/hello");
    ASSERT_NE(first, nullptr);
    // Compares pointers, so equal means the very same object and not a second one with equal text.
    EXPECT_EQ(UResources::Load<TextAsset>("Texts/hello"), first);
    UResources::Load<TextAsset>("Texts/plain");
    // Both texts have been loaded by now, so a size of 1 means that the built-in one was not
    // stored.
    EXPECT_EQ(ResManager::Ins()->CachedObjects.size(), 1u);
    EXPECT_EQ(ResManager::Ins()->CachedObjects.count("Texts/hello"), 1u);
    EXPECT_EQ(UResources::Load<TextAsset>("Missing/thing"), nullptr);
}

TEST_F(ResLoad, TheCacheAnswersWhateverTypeWasAskedAndTypedLoadsRefuseAnotherType) {
    // The load that follows puts a TextAsset into the cache, and the two requests for a Sprite
    // then meet it there.
    WritePatch("Texts/hello", "Texts/hello.txt", "patched hello");
    ASSERT_NE(UResources::Load<TextAsset>("Texts/hello"), nullptr);
    EXPECT_NE(UResources::Load("Texts/hello", typeid(engine::Sprite)), nullptr)
        << "the cache ignores the type";
    // The typed form has to return a Sprite pointer and cannot pass on the cached TextAsset, so it
    // throws instead of giving null.
    EXPECT_THROW(UResources::Load<engine::Sprite>("Texts/hello"), ResourceTypeException);
}

TEST_F(ResLoad, ThePatchCacheLastsUntilTheFrameAfterTheNextSceneLoad) {
    h.world().RegisterScene("Map", [] {});
    WritePatch("Texts/hello", "Texts/hello.txt", "patched hello");
    // Holding this pointer keeps the old object alive after the cache lets go of it. A new object
    // therefore cannot reuse its address, and the comparison of the two pointers below is
    // meaningful.
    auto before = UResources::Load<TextAsset>("Texts/hello");
    ASSERT_NE(before, nullptr);

    // This is a request; the current frame has to be stepped to its end before the scene changes.
    h.world().LoadScene("Map");
    h.Step();  // the load happens at the end of this frame
    EXPECT_EQ(UResources::Load<TextAsset>("Texts/hello"), before) << "still cached right after the load";
    h.Step();  // the cache is emptied in the next frame's task phase
    auto after = UResources::Load<TextAsset>("Texts/hello");
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before) << "loaded afresh from its file";
    EXPECT_EQ(after->text, "patched hello");
}

TEST_F(ResLoad, ARescanOnAMissingFolderCreatesItAndEmptiesEverything) {
    WritePatch("Texts/hello", "Texts/hello.txt", "patched hello");
    // Fills the cache, so that finding it empty later says something about the rescan.
    UResources::Load<TextAsset>("Texts/hello");
    std::filesystem::remove_all(DownloadDir());
    ResManager::Ins()->ReadDownloadDir();
    EXPECT_TRUE(std::filesystem::is_directory(DownloadDir()));
    EXPECT_TRUE(ResManager::Ins()->DownloadedFiles.empty());
    EXPECT_TRUE(ResManager::Ins()->CachedObjects.empty());
}

TEST_F(ResLoad, TheScanListsFilesDirectlyInTheFolderOnly) {
    WriteDownloaded(".patchIndex", "x");
    WriteDownloaded("language", "en");
    // Creates the folder "sub" with a file in it; neither may add to the two entries expected.
    WriteDownloaded("sub/inner", "y");
    ResManager::Ins()->ReadDownloadDir();
    auto& files = ResManager::Ins()->DownloadedFiles;
    EXPECT_EQ(files.size(), 2u);
    // Stops here if the entry is missing, because the next line dereferences the result.
    ASSERT_TRUE(UResources::ReqFile(".patchIndex"));
    EXPECT_EQ(UResources::ReqFile(".patchIndex")->fullPath, (DownloadDir() / ".patchIndex").string());
    EXPECT_FALSE(UResources::ReqFile("sub")) << "folders are not walked";
    // ReqFile takes the stored file name as it stands, in contrast to Load, which turns slashes
    // into "_!_" first.
    EXPECT_FALSE(UResources::ReqFile("Prefabs/x")) << "no mangling for ReqFile";
}

// ---- asynchronous loads
// --------------------------------------------------------------------------------------

TEST_F(ResLoad, WaitersOfOnePathShareOneLoadInRequestOrder) {
    WritePatch("Texts/hello", "Texts/hello.txt", "patched hello");
    std::vector<std::string> order;
    std::shared_ptr<engine::Asset> a, b;
    // Starts the load, and the requests below join it as long as it is under way. The caller's own
    // variable is filled in the callback.
    UResources::LoadAsync("Texts/hello", typeid(TextAsset), [&](std::shared_ptr<engine::Asset> x) {
        order.push_back("a");
        a = x;
    });
    // A second load of its own would find no file now: only the shared one can answer.
    std::filesystem::remove(DownloadDir() / "Texts_!_hello");
    // The typed form joins the same load although it is asked through another overload.
    UResources::LoadAsync<TextAsset>("Texts/hello", [&](std::shared_ptr<TextAsset> x) {
        order.push_back("b");
        b = x;
    });
    UResources::LoadAsync("Texts/hello", nullptr);  // a missing callback is skipped
    EXPECT_TRUE(order.empty()) << "answered in a later frame";
    ASSERT_TRUE(h.RunUntil([&] { return order.size() == 2; }, 1));
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    ASSERT_NE(a, nullptr);
    // Equal pointers show that both callers got one object, not two objects from the same bytes.
    EXPECT_EQ(a, b);
    EXPECT_FALSE(ResManager::Ins()->IsLoading("Texts/hello"));

    bool third = false;
    // The path is cached now, so the callback runs inside the call. That is why the flag can be
    // checked without running a frame.
    UResources::LoadAsync("Texts/hello", [&](std::shared_ptr<engine::Asset> x) { third = x == a; });
    EXPECT_TRUE(third) << "a cached path is answered before LoadAsync returns";
}

TEST_F(ResLoad, AsyncBuiltInLoadsAreNotCachedAndMissingOnesGiveNone) {
    WriteBuiltIn("Texts/plain.txt", "plain");
    std::shared_ptr<engine::Asset> plain;
    // Two flags are needed: a null pointer alone could not tell "answered with nothing" from "not
    // answered yet".
    bool missingAnswered = false, missingWasNull = false;
    UResources::LoadAsync("Texts/plain", typeid(TextAsset), [&](auto x) { plain = x; });
    UResources::LoadAsync("Texts/missing", typeid(TextAsset), [&](auto x) {
        missingAnswered = true;
        missingWasNull = x == nullptr;
    });
    ASSERT_TRUE(h.RunUntil([&] { return plain && missingAnswered; }, 1));
    EXPECT_EQ(TextOf(plain), "plain");
    EXPECT_TRUE(missingWasNull);
    // Neither the built-in object nor the missing one may enter the cache, which is for patches.
    EXPECT_TRUE(ResManager::Ins()->CachedObjects.empty());
}

TEST_F(ResLoad, ARescanDuringAnAsyncLoadStillAnswersItsCallers) {
    WritePatch("Texts/hello", "Texts/hello.txt", "old hello");
    std::string got;
    // This request belongs to the file as it is now. An empty string stands for "no answer yet" in
    // the wait below.
    UResources::LoadAsync("Texts/hello", typeid(TextAsset), [&](auto x) { got = TextOf(x); });
    // The update flow installs a newer file and rescans while the old load is in flight.
    WritePatch("Texts/hello", "Texts/hello.txt", "new hello");
    ASSERT_TRUE(h.RunUntil([&] { return !got.empty(); }, 1));
    // The caller gets what was asked for before the rescan, while a load made afterwards must see
    // the new file.
    EXPECT_EQ(got, "old hello");
    EXPECT_EQ(TextOf(UResources::Load<TextAsset>("Texts/hello")), "new hello")
        << "the stale object did not enter the cache";
}

// ---- scenes
// --------------------------------------------------------------------------------------------------

class ResScenes : public restest::ResFixture {
protected:
    // The built-in scene creates an object with a telling name, so a test can see from the objects
    // present which source the scene came from.
    void SetUp() override {
        h.world().RegisterScene("Play", [] { engine::GameObject::Create("Built-in Board"); });
    }
    // File name and scene name are separate parameters, so that a test can store a file whose
    // bundle holds a different scene.
    void WriteScenePatch(const std::string& fileName, const std::string& sceneName,
                         const std::string& rootName) {
        auto bytes = restest::Bundle(
            {{"Scenes/" + sceneName + ".scene.json", R"({"objects": [{"name": ")" + rootName + R"("}]})"}});
        // Scene patches are stored under the scene's bare name, without a folder part.
        WriteDownloaded(fileName, std::string(bytes.begin(), bytes.end()));
        ResManager::Ins()->ReadDownloadDir();
    }
    std::string FirstRoot() { return h.world().Roots().empty() ? "" : h.world().Roots().back()->name; }
};

TEST_F(ResScenes, ADamagedSceneBundleIsSetAsideAndTheBuiltInSceneLoads) {
    h.world().RegisterScene("Map", [] { engine::GameObject::Create("built-in map"); });
    WriteDownloaded("Map", "not a bundle");
    ResManager::Ins()->ReadDownloadDir();
    // True although the patch is unusable: the answer says whether the scene can be loaded, and
    // the built-in one can.
    EXPECT_TRUE(ResManager::Ins()->ReqScene("Map"));
    EXPECT_TRUE(h.log().Contains("set aside", engine::LogLevel::Error)) << h.log().Dump();
    EXPECT_TRUE(std::filesystem::exists(DownloadDir() / ResManager::DAMAGED_DIR_NAME / "Map"));
    // The scene is loaded as well as asked for, to show that the rejected bundle left nothing
    // behind that gets in the way.
    ASSERT_TRUE(h.LoadScene("Map"));
    EXPECT_NE(h.Find("built-in map"), nullptr);
}

TEST_F(ResScenes, ARequestedSceneComesFromItsPatchFileByBareOrFolderName) {
    // Both spellings lead to the file "Play": the folder part is dropped before the lookup, and
    // the cache key is the bare name.
    for (std::string asked : {"Play", "_Scenes/Play"}) {
        WriteScenePatch("Play", "Play", "Patched Board");
        EXPECT_TRUE(UResources::ReqScene(asked)) << asked;
        EXPECT_EQ(ResManager::Ins()->CachedSceneBundles.count("Play"), 1u) << asked;
        // The order matters: ReqScene opens the bundle, and the scene load then takes the scene
        // from it.
        ASSERT_TRUE(h.LoadScene("Play"));
        EXPECT_NE(h.Find("Patched Board"), nullptr) << asked;
        EXPECT_EQ(h.Find("Built-in Board"), nullptr) << asked;
    }
}

TEST_F(ResScenes, WithoutAMatchingPatchTheBuiltInSceneLoads) {
    WriteScenePatch("Play", "Map", "Wrong Scene");  // a file of that name holding another scene
    EXPECT_TRUE(UResources::ReqScene("Play"));
    // A bundle without the requested scene is not kept, so the load below falls to the built-in
    // scene.
    EXPECT_TRUE(ResManager::Ins()->CachedSceneBundles.empty());
    ASSERT_TRUE(h.LoadScene("Play"));
    EXPECT_NE(h.Find("Built-in Board"), nullptr);
    // Neither a patch nor a registered scene has this name, so the request is refused.
    EXPECT_FALSE(UResources::ReqScene("Nowhere"));
}

TEST_F(ResScenes, TheSceneBundleIsLetGoAfterTheSceneLoad) {
    WriteScenePatch("Play", "Play", "Patched Board");
    ASSERT_TRUE(UResources::ReqScene("Play"));
    ASSERT_TRUE(h.LoadScene("Play"));
    EXPECT_NE(h.Find("Patched Board"), nullptr);
    // Runs two more frames, since the bundles are dropped after the load and not during it.
    h.Step(2);
    EXPECT_TRUE(ResManager::Ins()->CachedSceneBundles.empty());
    // The patch file is still in the folder, but without a new ReqScene no bundle is open, so the
    // built-in scene is used.
    ASSERT_TRUE(h.LoadScene("Play"));
    EXPECT_NE(h.Find("Built-in Board"), nullptr) << "not asked again: the built-in scene";
}

TEST_F(ResScenes, AsyncSceneRequestsShareOneOpenAndAnswerAtOnceWithoutAFile) {
    bool builtIn = false;
    // A counter and not a flag, so that a callback run twice would be noticed too.
    int answeredAtOnce = 0;
    UResources::ReqSceneAsync("Play", [&](bool can) {
        builtIn = can;
        ++answeredAtOnce;
    });
    EXPECT_EQ(answeredAtOnce, 1) << "no patch file: answered before returning";
    EXPECT_TRUE(builtIn);

    WriteScenePatch("Play", "Play", "Patched Board");
    std::vector<int> order;
    // The number tells which request was answered and its sign tells the result, so {1, 2} proves
    // both the order and the success.
    UResources::ReqSceneAsync("_Scenes/Play", [&](bool can) { order.push_back(can ? 1 : -1); });
    UResources::ReqSceneAsync("Play", [&](bool can) { order.push_back(can ? 2 : -2); });
    EXPECT_TRUE(order.empty());
    ASSERT_TRUE(h.RunUntil([&] { return order.size() == 2; }, 1));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    ASSERT_TRUE(h.LoadScene("Play"));
    EXPECT_NE(h.Find("Patched Board"), nullptr);
}

// ---- streaming assets
// ----------------------------------------------------------------------------------------

TEST_F(ResLoad, StreamingAssetsPreferADownloadedFileNamedWithoutExtension) {
    WriteStreaming("language.txt", "en");
    auto plain = UResources::LoadStreamingAsset("language.txt");
    ASSERT_TRUE(plain->isDone());
    EXPECT_EQ(plain->error(), "");
    EXPECT_EQ(plain->downloadHandler().text(), "en");

    WriteDownloaded("language", "zht");
    // The downloaded file does not count before this scan.
    ResManager::Ins()->ReadDownloadDir();
    EXPECT_EQ(UResources::LoadStreamingAsset("language.txt")->downloadHandler().text(), "zht");
    // The path is given as a file address, which can be passed on to a web request.
    EXPECT_EQ(ResManager::Ins()->GetUpdatedStreamingAssetPath("language.txt"),
              "file://" + (DownloadDir() / "language").string());

    std::string async;
    UResources::LoadStreamingAssetAsync(
        "language.txt", [&](const engine::WebRequest::Ptr& r) { async = r->downloadHandler().text(); });
    // The file is read on the web worker, in real time.
    ASSERT_TRUE(testsupport::RunUntilReal(h, [&] { return !async.empty(); }, 10));
    EXPECT_EQ(async, "zht");
}

TEST_F(ResLoad, StreamingAssetNamesCannotLeaveTheirFolder) {
    // The two steps upward lead to a file next to the StreamingAssets folder. The answer is a
    // finished request with an error and no data, so callers handle it like any failed read.
    auto r = UResources::LoadStreamingAsset("../StreamingAssets/../DESKey.json");
    ASSERT_TRUE(r->isDone());
    EXPECT_NE(r->error(), "");
    EXPECT_TRUE(r->downloadHandler().data().empty());
    // A missing file is reported through the error as well; the returned request is not null.
    EXPECT_NE(UResources::LoadStreamingAsset("missing.txt")->error(), "");
}

// ---- saved downloads
// -----------------------------------------------------------------------------------------

TEST_F(ResLoad, SavedDownloadsAreWrittenOnceReadBackAndRemoved) {
    // This is a prefix: the part after the last slash, "img_", becomes the start of the file name,
    // and "ads" is a folder that this test does not create itself.
    const std::string dir = (h.dataDir() / "ads" / "img_").string();
    // Nothing is fetched from this address. It supplies the hash for the file name, while the
    // content comes from the file request below.
    const std::string url = "http://127.0.0.1:1/ad.png";
    WriteStreaming("ad.png", "PICTURE");
    auto fetched = engine::WebRequest::Get("file://" + (keys.dir() / "StreamingAssets" / "ad.png").string());
    fetched->SendAndWait();
    ASSERT_EQ(fetched->error(), "");

    ASSERT_TRUE(UResources::SaveAsset(dir, url, *fetched)) << h.log().Dump();
    const std::string saved = ResManager::SavedDownloadPath(dir, url);
    EXPECT_EQ(ReadFile(saved), "PICTURE");

    // Puts other content in place by hand, so that a second save which rewrote the file would be
    // visible.
    restest::WriteFile(saved, "KEPT");
    EXPECT_TRUE(UResources::SaveAsset(dir, url, *fetched)) << "an existing file is not rewritten";
    EXPECT_EQ(ReadFile(saved), "KEPT");

    // The saved copy is found by the same prefix and address, and it is read without contacting
    // the address.
    EXPECT_EQ(UResources::LoadAsset(dir, url)->downloadHandler().text(), "KEPT");
    std::string async;
    UResources::LoadAssetAsync(
        dir, url, [&](const engine::WebRequest::Ptr& r) { async = r->downloadHandler().text(); });
    // The file is read on the web worker, in real time.
    ASSERT_TRUE(testsupport::RunUntilReal(h, [&] { return !async.empty(); }, 10));
    EXPECT_EQ(async, "KEPT");

    // True means that the file is gone afterwards, so removing it a second time succeeds as well.
    EXPECT_TRUE(UResources::RemoveAsset(dir, url));
    EXPECT_FALSE(std::filesystem::exists(saved));
    EXPECT_TRUE(UResources::RemoveAsset(dir, url)) << "nothing to remove is fine";
}

TEST_F(ResLoad, AFailedDownloadIsNotSavedAndABlockingReadRefusesRemoteAddresses) {
    const std::string dir = (h.dataDir() / "ads_").string();
    // A request for a file that does not exist gives a failed download without using a network.
    auto failed = engine::WebRequest::Get("file://" + (h.dataDir() / "nothing-here.png").string());
    failed->SendAndWait();
    ASSERT_NE(failed->error(), "");
    // A failed request is refused with false and an error in the log, and no empty file is left to
    // be taken for a saved copy later.
    EXPECT_FALSE(UResources::SaveAsset(dir, "http://127.0.0.1:1/x.png", *failed));
    EXPECT_TRUE(h.log().Contains("SaveAsset", engine::LogLevel::Error));
    EXPECT_FALSE(std::filesystem::exists(ResManager::SavedDownloadPath(dir, "http://127.0.0.1:1/x.png")));

    // No copy was saved, so what remains is the remote address. A blocking read does not wait for
    // it and returns a request that has already failed.
    auto remote = UResources::LoadAsset(dir, "http://127.0.0.1:1/x.png");
    EXPECT_TRUE(remote->isDone()) << "the frame is not held for a remote address";
    EXPECT_NE(remote->error(), "");
}

// ---- the manager's object
// ------------------------------------------------------------------------------------

TEST_F(ResLoad, TheManagerLivesOnOnePersistentObjectAndIsRemadeAfterItGoes) {
    // The check by type name below depends on this registration.
    RegisterFrameworkTypes();
    ResManager* m = ResManager::Ins();
    // Guards the next line, which dereferences the type entry.
    ASSERT_NE(engine::TypeRegistry::OfObject(*m), nullptr);
    EXPECT_EQ(engine::TypeRegistry::OfObject(*m)->name, "ResManager");
    EXPECT_EQ(ResManager::Ins(), m);
    EXPECT_EQ(m->gameObject()->name, "ResManager(AUTO)");
    EXPECT_TRUE(m->gameObject()->IsPersistent());
    h.world().RegisterScene("Map", [] {});
    ASSERT_TRUE(h.LoadScene("Map"));
    EXPECT_EQ(ResManager::Ins(), m) << "kept across scene loads";

    WritePatch("Texts/hello", "Texts/hello.txt", "patched hello");
    engine::Destroy(m->gameObject());
    // Destroy is carried out by the frame, so a step is needed before Ins() has to make a new
    // object.
    h.Step();
    ResManager* again = ResManager::Ins();
    ASSERT_NE(again, nullptr);
    // The test does not rescan after the new manager appears, so this entry must come from the
    // scan it makes itself.
    EXPECT_EQ(again->DownloadedFiles.count("Texts_!_hello"), 1u) << "a new manager scans the folder";
}

}  // namespace
