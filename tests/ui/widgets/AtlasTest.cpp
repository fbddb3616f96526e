// The atlas: sprites by exact name, the first of a repeated name, a missing sprite logged once at load, and
// loads by path (built-in or patched) that framework code reaches through the atlas hook.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/assets/BundleWriter.h"
#include "engine/core/Application.h"
#include "engine/testing/Harness.h"
#include "framework/resources/AtlasHook.h"
#include "framework/resources/ResManager.h"
#include "framework/resources/UResources.h"
#include "ui/RegisterUiTypes.h"
#include "ui/widgets/Atlas.h"

namespace {

namespace fs = std::filesystem;
using TesselUI::Atlas;

// Tests lookup by name first on atlases filled by hand, then on sheets loaded from files. Sprites
// and SpriteNames are parallel lists that OnAfterDeserialize pairs by index into the table
// GetSprite reads, so a test that fills them by hand must call it before asking. The loading tests
// point the resources path at a temporary directory holding a sheet and its picture, and one of
// them adds a downloaded bundle for the same path. Sprites are compared by pointer, which tells
// apart two that share a name.
std::shared_ptr<engine::Sprite> Named(const std::string& name) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = name;
    return s;
}

TEST(AtlasTable, FirstOfANameWinsNamesAreExactAndMissingSpritesAreLoggedOnce) {
    engine::testing::Harness h;
    Atlas atlas;
    auto first = Named("tip"), second = Named("tip"), upper = Named("Tip");
    // Entries pair by position: the null goes with gone, and the third sprite repeats the name of
    // the first.
    atlas.Sprites = {first, nullptr, second, upper};
    atlas.SpriteNames = {"tip", "gone", "tip", "Tip"};
    atlas.OnAfterDeserialize();
    EXPECT_EQ(atlas.GetSprite("tip"), first);
    EXPECT_EQ(atlas.GetSprite("Tip"), upper) << "names compare with case";
    EXPECT_EQ(atlas.GetSprite("TIP"), nullptr);
    EXPECT_EQ(atlas.GetSprite("gone"), nullptr);
    EXPECT_EQ(h.log().Count("null sprite for gone", engine::LogLevel::Error), 1);
    // One error in total means the repeated tip is dropped without an error of its own.
    EXPECT_EQ(h.log().ErrorCount(), 1);
    h.log().Clear();
    atlas.GetSprite("gone");
    EXPECT_EQ(h.log().ErrorCount(), 0) << "asking never logs";
}

TEST(AtlasTable, NoSpritesNoTableAndUnpairedEntriesAreLeftOut) {
    engine::testing::Harness h;
    Atlas empty;
    // With no sprites at all the table stays empty and the unmatched name isn't reported, unlike
    // the uneven lists below.
    empty.SpriteNames = {"a"};
    empty.OnAfterDeserialize();
    EXPECT_TRUE(empty.Dics().empty());
    EXPECT_EQ(h.log().ErrorCount(), 0);

    Atlas uneven;
    auto a = Named("a");
    // The second sprite has no name beside it. The pair that does match is kept, and the
    // difference in length costs one error.
    uneven.Sprites = {a, Named("b")};
    uneven.SpriteNames = {"a"};
    uneven.OnAfterDeserialize();
    EXPECT_EQ(uneven.GetSprite("a"), a);
    EXPECT_EQ(uneven.Dics().size(), 1u);
    EXPECT_EQ(h.log().ErrorCount(), 1) << h.log().Dump();
}

class AtlasLoads : public ::testing::Test {
protected:
    // The old path is saved in the initializer list, before the body replaces it.
    AtlasLoads() : previous_(engine::Application::resourcesPath()) {
        RegisterUiTypes();
        // The random suffix keeps test runs at the same time out of each other's directory.
        dir_ = fs::temp_directory_path() / ("tessel-atlas-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_ / "Atlases");
        engine::Application::SetResourcesPath(dir_.string());
        // Sheet and picture share a base name, so the single path Atlases/Loading leads to both.
        Write(dir_ / "Atlases" / "Loading.svg", kPicture);
        Write(dir_ / "Atlases" / "Loading.atlas.json", Sheet("loading_tips_1", "loading_tips_2"));
    }
    ~AtlasLoads() override {
        engine::Application::SetResourcesPath(previous_);
        fs::remove_all(dir_);
    }
    // Binary mode keeps the bundle's bytes unchanged on platforms that translate line ends. The
    // temporary stream closes at the end of the statement, so the file is complete on return. It
    // makes no directories, so the parent must exist.
    static void Write(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }
    // Lists a twice, at x 0 and again at x 16, so a lookup that took the last entry of a name
    // would return x 16. The rectangles fit the 32 x 16 picture as two 16 x 16 cells.
    static std::string Sheet(const std::string& a, const std::string& b) {
        return R"({"sprites": [{"name": ")" + a + R"(", "rect": [0, 0, 16, 16]}, {"name": ")" + b +
               R"(", "rect": [16, 0, 16, 16]}, {"name": ")" + a + R"(", "rect": [16, 0, 16, 16]}]})";
    }
    static constexpr const char* kPicture =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="16"><rect width="32" height="16" fill="#3a7"/></svg>)";

    engine::testing::Harness h;
    fs::path dir_;

private:
    std::string previous_;
};

TEST_F(AtlasLoads, ABuiltInSheetLoadsByPathAndAnswersThroughTheHook) {
    auto atlas = UResources::Load<Atlas>("Atlases/Loading");
    ASSERT_NE(atlas, nullptr) << h.log().Dump();
    ASSERT_NE(atlas->GetSprite("loading_tips_1"), nullptr);
    EXPECT_EQ(atlas->GetSprite("loading_tips_1")->rect.x, 0) << "the first rectangle of a repeated name";
    EXPECT_EQ(atlas->GetSprite("loading_tips_2")->rect.x, 16);
    EXPECT_EQ(atlas->GetSprite("loading_tips_3"), nullptr);

    ASSERT_TRUE(AtlasHook::IsSet());
    EXPECT_EQ(AtlasHook::AtlasType(), std::type_index(typeid(Atlas)));
    // Loads by a type known only at run time and gets a general asset back, so the caller needn't
    // name Atlas.
    auto viaHook = UResources::Load("Atlases/Loading", AtlasHook::AtlasType());
    // Equal pointers also require both loads to lead to the same sprite object and not to a second
    // copy.
    EXPECT_EQ(AtlasHook::GetSprite(viaHook, "loading_tips_2"), atlas->GetSprite("loading_tips_2"));
    EXPECT_EQ(AtlasHook::GetSprite(nullptr, "loading_tips_2"), nullptr);
    EXPECT_EQ(AtlasHook::GetSprite(std::make_shared<engine::Sprite>(), "x"), nullptr) << "not an atlas";
}

TEST_F(AtlasLoads, APatchedSheetReplacesTheBuiltInOne) {
    engine::BundleWriter w;
    // The patched sheet uses other names than the built-in one, so a lookup tells which sheet was
    // loaded.
    std::string sheet = Sheet("avatar_1", "avatar_2");
    std::string picture = kPicture;
    w.Add("Atlases/Loading.atlas.json", std::vector<uint8_t>(sheet.begin(), sheet.end()));
    w.Add("Atlases/Loading.svg", std::vector<uint8_t>(picture.begin(), picture.end()));
    auto bytes = w.Build();
    fs::create_directories(ResManager::FullDownloadDir());
    Write(fs::path(ResManager::FullDownloadDir()) / ResManager::DownloadedFileName("Atlases/Loading"),
          std::string(bytes.begin(), bytes.end()));
    // The manager learns of downloaded files by reading the directory, so the bundle must be
    // written before this call and the atlas loaded after it.
    ResManager::Ins()->ReadDownloadDir();
    auto atlas = UResources::Load<Atlas>("Atlases/Loading");
    ASSERT_NE(atlas, nullptr) << h.log().Dump();
    EXPECT_NE(atlas->GetSprite("avatar_2"), nullptr);
    // The patched sheet stands in for the whole built-in one, and names it lacks aren't filled in
    // from there.
    EXPECT_EQ(atlas->GetSprite("loading_tips_1"), nullptr);
}

}  // namespace
