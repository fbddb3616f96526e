// The map's 30-level star locks: one entry for every block of thirty levels up to the last level, each set
// while the thirty levels before it hold fewer than 85 stars; a block beyond the list counts as unlocked.

#include <gtest/gtest.h>

#include "game-data/config/Configure.h"
#include "game-data/data/Constants.h"
#include "game-data/progress/GameData.h"
#include "meta/map/MapScene.h"
#include "tests/meta/MetaFixture.h"

namespace metatest {
namespace {

struct MapLocksTest : MetaTest {
    /// The tuning record with `maxLevel` before the saved progress loads (it sizes the star groups).
    void BootWithMaxLevel(int maxLevel) {
        engine::GameObject::Create("Configure")->AddComponent<Configure>()->maxLevel = maxLevel;
        BootGameData();
    }
    MapScene* MakeMap() {
        auto* map = engine::GameObject::Create("MapScene")->AddComponent<MapScene>();
        h.Step();
        return map;
    }
};

TEST_F(MapLocksTest, TheListHasAnEntryForEveryBlockUpToTheLastLevel) {
    struct Case {
        int maxLevel;
        size_t entries;
    };
    BootWithMaxLevel(100);
    MapScene* map = MakeMap();
    for (Case c : {Case{30, 0}, Case{31, 1}, Case{95, 3}, Case{100, 3}, Case{500, 16}}) {
        SCOPED_TRACE(c.maxLevel);
        Configure::instance()->maxLevel = c.maxLevel;
        map->Every30LevelLock();
        EXPECT_EQ(map->isLOCK30Level.size(), c.entries);
        // The last level's block has its entry; anything past the list reads as unlocked.
        if (c.maxLevel > 30) {
            EXPECT_LT(static_cast<size_t>((c.maxLevel - 1) / 30 - 1), c.entries);
        }
        EXPECT_FALSE(map->IsLOCK30Level(static_cast<int>(c.entries)));
        EXPECT_FALSE(map->IsLOCK30Level(-1));
    }
}

TEST_F(MapLocksTest, BlocksFarUpTheMapLockBehindTheirStarsToo) {
    BootWithMaxLevel(500);
    GameData* data = GameData::Ins();
    ASSERT_EQ(data->StarList.size(), 50u);
    // Every group full up to level 420, then 20 stars a group: 60 stars in levels 421 to 450.
    for (size_t g = 0; g < data->StarList.size(); ++g) data->StarList[g].StarNum = g < 42 ? 30 : g < 45 ? 20 : 0;
    MapScene* map = MakeMap();
    ASSERT_EQ(map->isLOCK30Level.size(), 16u);
    for (int entry = 0; entry < 14; ++entry) EXPECT_FALSE(map->IsLOCK30Level(entry)) << entry;
    EXPECT_TRUE(map->IsLOCK30Level(14)) << "levels 451 to 480 wait for 85 stars in 421 to 450";
    EXPECT_TRUE(map->IsLOCK30Level(15));
    data->StarList[44].StarNum = 30;  // 70
    data->StarList[43].StarNum = 30;  // 80
    data->StarList[42].StarNum = 25;  // 85
    map->Every30LevelLock();
    EXPECT_FALSE(map->IsLOCK30Level(14));
}

}  // namespace
}  // namespace metatest
