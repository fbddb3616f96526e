// Bundles: packing, opening from bytes, loading by name and type, references inside a bundle, unloading,
// asynchronous requests in order, scenes that replace built-in ones, and damaged bytes refused whole.

#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/testing/Harness.h"
#include "tests/engine/assets/AssetTestTypes.h"

using namespace engine;
using namespace assettest;

namespace {

// Copies the characters alone, without a terminating zero, so the size in the bundle equals the
// length of the text.
std::vector<uint8_t> Bytes(const std::string& s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}

// A 2x2 opaque red PNG.
std::vector<uint8_t> RedPng() {
    static const uint8_t png[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
        0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72,
        0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
        0xcf, 0xc0, 0xf0, 0x1f, 0x84, 0x19, 0x60, 0x0c, 0x00, 0x47, 0xca, 0x07, 0xf9, 0x67, 0x59,
        0x6e, 0xb7, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    // png is an array here and not a pointer, so sizeof gives its full length in bytes.
    return std::vector<uint8_t>(png, png + sizeof(png));
}

// Points the resources at the fixture folder for each test and puts the old path back afterwards,
// since the path is shared by the whole process. The harness is a member, so each test gets a new
// one with its own log and world.
class Bundles : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAssetTestTypes();
        saved_ = Application::resourcesPath();
        Application::SetResourcesPath(FixturePath("Resources"));
    }
    void TearDown() override { Application::SetResourcesPath(saved_); }

    // A patch: a board template whose sprite comes from the same bundle (red, where the built-in one is
    // blue) and whose notes come from the built-in resources; a text; a scene.
    static std::vector<uint8_t> Patch() {
        // The order of the Add calls matters: the listing test expects the names back in exactly
        // this order.
        BundleWriter w;
        // Both references are written without an extension. The bundle has a file for the sprite
        // but none for "Texts/hello", so the second has to be found in the resources.
        w.Add("Prefabs/Board.prefab.json",
              Bytes(R"({"objects": [{"name": "Board", "components": [{"type": "Piece",
            "fields": {"moveLeft": 30, "sprite": "Prefabs/Cookies/blue", "notes": "Texts/hello"}}]}]})"));
        w.Add("Prefabs/Cookies/blue.png", RedPng());
        w.Add("Texts/notes.txt", Bytes("patched notes"));
        // The board refers to the camera by its name within the same document.
        w.Add("Scenes/Play.scene.json", Bytes(R"({"objects": [{"name": "Patched Camera"},
            {"name": "Patched Board", "components": [{"type": "Piece", "fields": {"buddy": {"ref": "Patched Camera"}}}]}]})"));
        return w.Build();
    }

    engine::testing::Harness h;
    std::string saved_;
};

TEST_F(Bundles, OpenListAndLoadByNameAndType) {
    auto b = AssetBundle::LoadFromMemory(Patch(), "patch");
    ASSERT_TRUE(b) << h.log().Dump();
    // Asset names keep their extensions and the order in which they were added; scene paths,
    // checked next, lose ".scene.json".
    EXPECT_EQ(b->GetAllAssetNames(),
              (std::vector<std::string>{"Prefabs/Board.prefab.json", "Prefabs/Cookies/blue.png",
                                        "Texts/notes.txt", "Scenes/Play.scene.json"}));
    EXPECT_EQ(b->GetAllScenePaths(), (std::vector<std::string>{"Scenes/Play"}));

    // The last part of a path is enough to find an asset, so "Board" and "Prefabs/Board" must lead
    // to the same object.
    auto byLastPart = b->LoadAsset<Template>("Board");
    ASSERT_TRUE(byLastPart) << h.log().Dump();
    EXPECT_EQ(byLastPart, b->LoadAsset<Template>("Prefabs/Board")) << "one object per file until unloaded";
    EXPECT_EQ(byLastPart->name, "Board");
    EXPECT_TRUE(b->LoadAsset<Texture2D>("blue"));
    // The fixture resources do have a template at "Prefabs/Cookies/blue", so this also shows that
    // a load asked of the bundle itself doesn't fall back to them.
    EXPECT_FALSE(b->LoadAsset<Template>("blue")) << "the asked type picks: the bundle has no such template";
    EXPECT_FALSE(b->LoadAsset<Texture2D>("Board"));
    EXPECT_FALSE(b->LoadAsset<TextAsset>("nothing"));
    EXPECT_EQ(b->LoadAsset<TextAsset>("notes")->text, "patched notes");
    // Asking for a missing name or the wrong type gives null and counts as no error.
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

TEST_F(Bundles, ReferencesLookInTheSameBundleFirstThenInTheResources) {
    auto b = AssetBundle::LoadFromMemory(Patch(), "patch");
    ASSERT_TRUE(b);
    Piece* board = Instantiate<Piece>(b->LoadAsset<Template>("Board"));
    ASSERT_TRUE(board);
    EXPECT_EQ(board->moveLeft, 30);
    ASSERT_TRUE(board->sprite);
    // Pixels read as red, green, blue, alpha from the highest byte down, so 0xFF0000FF is opaque
    // red.
    EXPECT_EQ(board->sprite->texture->GetPixel(1, 1), 0xFF0000FFu)
        << "the bundle's red picture, not the built-in blue";
    ASSERT_TRUE(board->notes);
    EXPECT_EQ(board->notes->text, "Hello, tessel!\n");
}

TEST_F(Bundles, UnloadKeepsLoadedObjectsAndRefusesFurtherLoads) {
    auto b = AssetBundle::LoadFromMemory(Patch(), "patch");
    // Both assets are loaded before the unload and are held by these pointers while the bundle
    // closes.
    auto text = b->LoadAsset<TextAsset>("notes");
    auto tmpl = b->LoadAsset<Template>("Board");
    b->Unload();
    EXPECT_FALSE(b->isLoaded());
    EXPECT_EQ(text->text, "patched notes");
    EXPECT_TRUE(Instantiate(tmpl)) << "a template from an unloaded bundle still instances";
    EXPECT_FALSE(b->LoadAsset<TextAsset>("notes"));
    // The load after Unload is the one error. A missing name in an open bundle logs none, so the
    // two cases can be told apart.
    EXPECT_EQ(h.log().ErrorCount(), 1);
}

TEST_F(Bundles, AsynchronousOpenAndLoadsCompleteInRequestOrder) {
    std::vector<std::string> order;
    std::shared_ptr<AssetBundle> bundle;
    // The callback writes to locals by reference, so they must outlive the Step that runs it.
    auto open = AssetBundle::LoadFromMemoryAsync(Patch(), "patch", [&](std::shared_ptr<AssetBundle> b) {
        order.push_back(b ? "open" : "open:null");
        bundle = b;
    });
    // Even bytes already in memory are not delivered at once: the request completes when a frame
    // runs.
    EXPECT_FALSE(open->isDone());
    h.Step();
    ASSERT_TRUE(open->isDone());
    ASSERT_TRUE(bundle);
    // The request and its callback hand out the same bundle object.
    EXPECT_EQ(open->Get<AssetBundle>(), bundle);

    auto record = [&](const char* what) {
        // The label is captured by value because it is a parameter of the outer lambda and is gone
        // once that returns; the order list is a local of the test and can be captured by
        // reference.
        return [&order, what](std::shared_ptr<Asset> a) {
            order.push_back(std::string(what) + (a ? "" : ":null"));
        };
    };
    // Requests to the bundle and to the resources are mixed on purpose, with a missing one among
    // them. All four must finish in a single frame, in the order asked, so they have to share one
    // queue.
    bundle->LoadAssetAsync("Board", typeid(Template), record("board"));
    Resources::LoadAsync("Texts/hello", typeid(TextAsset), record("resource"));
    bundle->LoadAssetAsync("missing", typeid(TextAsset), record("missing"));
    auto last = bundle->LoadAssetAsync<TextAsset>(
        "notes", [&](std::shared_ptr<TextAsset> t) { order.push_back(t->text); });
    // The single entry is "open" from before; none of the four new callbacks has run yet.
    EXPECT_EQ(order.size(), 1u);
    h.Step();
    EXPECT_EQ(order,
              (std::vector<std::string>{"open", "board", "resource", "missing:null", "patched notes"}));
    EXPECT_TRUE(last->isDone());
}

TEST_F(Bundles, ADownloadedSceneReplacesTheBuiltInOneWhileItsBundleIsLoaded) {
    // The built-in scene has the same name as the one in the bundle, so the name of the object
    // found tells which of them was built.
    h.world().RegisterScene("Play", [] { GameObject::Create("Built-in Board"); });
    auto b = AssetBundle::LoadFromMemory(Patch(), "patch");
    int provider = b->AddSceneProvider(h.world());
    // An empty builder is how the bundle says that it has no scene of that name.
    EXPECT_FALSE(b->SceneBuilder("Map")) << "the bundle holds no such scene";
    ASSERT_TRUE(h.LoadScene("Play"));
    ASSERT_NE(h.Find("Patched Board"), nullptr) << h.log().Dump();
    EXPECT_EQ(h.Find("Built-in Board"), nullptr);
    // The reference in the document must end up at the live camera object of this scene.
    EXPECT_EQ(h.Find("Patched Board")->GetComponent<Piece>()->buddy.Get(), h.Find("Patched Camera"));
    ASSERT_EQ(h.world().Roots().size(), 2u);
    EXPECT_EQ(h.world().Roots()[0]->name, "Patched Camera") << "scene objects come in file order";

    // The provider is still registered at this point. It is the unloading alone that makes the
    // next load build the built-in scene again.
    b->Unload();
    ASSERT_TRUE(h.LoadScene("Play"));
    EXPECT_NE(h.Find("Built-in Board"), nullptr);
    EXPECT_EQ(h.Find("Patched Board"), nullptr);
    // The number returned by AddSceneProvider is what takes the provider out again.
    h.world().RemoveSceneProvider(provider);
}

// ---- damaged bytes
// -------------------------------------------------------------------------------------------

std::vector<uint8_t> Small() {
    // Kept tiny because the tests below open a damaged copy for each byte of it.
    BundleWriter w;
    w.Add("Texts/a.txt", Bytes("alpha"));
    w.Add("Texts/b.txt", Bytes("bravo!"));
    return w.Build();
}

TEST_F(Bundles, EveryTruncationIsRefused) {
    std::vector<uint8_t> whole = Small();
    // The whole bundle must open first; otherwise the refusals below would prove nothing.
    ASSERT_TRUE(AssetBundle::LoadFromMemory(whole));
    // Runs from an empty input up to one byte short of the whole, so cuts in the header, the table
    // and the contents are all covered.
    for (size_t n = 0; n < whole.size(); ++n) {
        // Cleared for each length, so that the count of 1 below belongs to this cut alone.
        h.log().Clear();
        std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_FALSE(AssetBundle::LoadFromMemory(cut, "cut")) << n;
        EXPECT_EQ(h.log().Count("cut: damaged bundle", LogLevel::Error), 1) << n;
    }
}

TEST_F(Bundles, EveryChangedByteIsRefused) {
    std::vector<uint8_t> whole = Small();
    for (size_t i = 0; i < whole.size(); ++i) {
        // Flips the lowest bit, the highest bit and all eight. XOR with a value other than zero
        // always changes the byte, so no copy equals the original.
        for (uint8_t flip : {uint8_t{0x01}, uint8_t{0x80}, uint8_t{0xFF}}) {
            // A fresh copy for each flip keeps the damage to a single byte.
            std::vector<uint8_t> bad = whole;
            bad[i] ^= flip;
            EXPECT_FALSE(AssetBundle::LoadFromMemory(bad, "flipped")) << "byte " << i << " ^ " << int(flip);
        }
    }
}

TEST_F(Bundles, WrongShapesAreRefusedWithTheirReason) {
    std::vector<uint8_t> whole = Small();
    // Overwrites bytes in place and keeps the size. The position plus the number of new bytes must
    // stay within the bundle, or the copy would write past its end.
    auto with = [&](size_t at, std::vector<uint8_t> bytes) {
        std::vector<uint8_t> b = whole;
        std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
        return b;
    };
    std::vector<uint8_t> longer = whole;
    longer.push_back(0);
    // Two rows patch little-endian header fields: {2, 0, 0, 0} at offset 4 reads as version 2, and
    // {FF, FF, FF, 7F} at offset 8 as 2147483647 entries. The second has to be turned down by its
    // count, before anything is sized from it.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"Empty", {}, "shorter than a bundle header"},
        {"OtherFile", Bytes(std::string(40, 'x')), "not a bundle"},
        {"NextVersion", with(4, {2, 0, 0, 0}), "version 2"},
        {"TrailingBytes", longer, "sizes do not match"},
        {"HugeEntryCount", with(8, {0xFF, 0xFF, 0xFF, 0x7F}), "too many entries"},
    };
    for (const Case& c : cases) {
        h.log().Clear();
        EXPECT_FALSE(AssetBundle::LoadFromMemory(c.bytes, "b")) << c.name;
        EXPECT_TRUE(h.log().Contains(c.reason, LogLevel::Error)) << c.name << "\n" << h.log().Dump();
    }
}

TEST(BundleWriting, UnsafeAndRepeatedNamesAreRefused) {
    engine::testing::Harness h;
    BundleWriter w;
    EXPECT_TRUE(w.Add("Texts/a.txt", Bytes("a")));
    // A refused Add must leave the writer as it was: the count stays at 1, and the text read back
    // at the end is "a" from the first call, not "b".
    EXPECT_FALSE(w.Add("Texts/a.txt", Bytes("b")));
    EXPECT_FALSE(w.Add("../a.txt", Bytes("b")));
    EXPECT_FALSE(w.Add("/abs.txt", Bytes("b")));
    EXPECT_EQ(w.count(), 1u);
    // Opening the result shows that refused names leave no trace that would spoil the bundle.
    auto b = AssetBundle::LoadFromMemory(w.Build());
    ASSERT_TRUE(b);
    EXPECT_EQ(b->LoadAsset<TextAsset>("a")->text, "a");
}

}  // namespace
