// The Map scene's ResourceManager: the first map tile's picture replaced by its raster form once the map
// opens, from "360p/" on screens 699 pixels high or less, the tile's sprite still showing the whole picture;
// a missing picture leaves the texture as it was.

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Screen.h"
#include "engine/ui/Image.h"
#include "meta/settings/ResourceManager.h"
#include "tests/meta/scenario/MapFixture.h"

namespace maptest {
namespace {

struct MapPicture : MapFixture {
    /// The texture the manager's entry replaces, and the sprite of a map tile drawn from it.
    std::shared_ptr<engine::Texture2D> Texture() const {
        ResourceManager* manager = Find("ResourceManager")->GetComponent<ResourceManager>();
        return manager->ReplacementTextures.at(0).TextureRef;
    }
    std::shared_ptr<engine::Sprite> TileSprite() const {
        return Find(std::string(kContent) + "/Background 2")->GetComponent<engine::Image>()->sprite;
    }
};

struct Height {
    int height;
    int width;  // of the picture put in
};

struct MapPictureHeights : MapPicture, ::testing::WithParamInterface<Height> {};

TEST_P(MapPictureHeights, TheTilePictureComesFromTheFolderOfTheScreensHeight) {
    const Height r = GetParam();
    engine::Screen::SetSize(r.height * 9 / 16, r.height);
    Boot();
    OpenMap();
    std::shared_ptr<engine::Texture2D> texture = Texture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(ResourceManager::Prefix(), r.height <= 699 ? "360p/" : "");
    h.Step(2);
    EXPECT_EQ(texture->width, r.width);
    EXPECT_EQ(texture->height, r.width * 16 / 9);
    // The stream runs through the middle of the top row: water there, not the vector tile's grass.
    bool water = false;
    for (int x = 0; x < texture->width && !water; ++x) water = texture->GetPixel(x, 0) == 0x6EBEEBFFu;
    EXPECT_TRUE(water) << "the raster picture is in";
    ASSERT_EQ(TileSprite()->texture, texture) << "the tile draws from the replaced texture";
    EXPECT_EQ(TileSprite()->rect.width, static_cast<float>(r.width)) << "the whole picture shows";
    EXPECT_EQ(h.log().ErrorCount(), 0) << h.log().Dump();
}

INSTANTIATE_TEST_SUITE_P(Screens, MapPictureHeights,
                         ::testing::Values(Height{1920, 1080}, Height{700, 1080}, Height{699, 540},
                                           Height{640, 540}),
                         [](const ::testing::TestParamInfo<Height>& info) {
                             return std::to_string(info.param.height) + "px";
                         });

TEST_F(MapPicture, AMissingPictureReplacesNothingAndSaysSo) {
    Boot();
    OpenMap();
    ResourceManager* manager = Find("ResourceManager")->GetComponent<ResourceManager>();
    auto texture = engine::Texture2D::Solid(4, 4, 0x112233FFu);
    manager->ReplacementTextures = {{"MapPictures/none", texture}, {"MapPictures/map_bg_1", texture}};
    manager->StartCoroutine("LoadTextures");
    h.Step(3);
    EXPECT_EQ(texture->width, 4) << "the replacement ends at the missing entry";
    EXPECT_EQ(texture->GetPixel(0, 0), 0x112233FFu);
    EXPECT_TRUE(h.log().Contains("MapPictures/none replaces nothing", engine::LogLevel::Warning))
        << h.log().Dump();
}

}  // namespace
}  // namespace maptest
