// The map's 30-level star locks: the lock table, the cloud over the first locked block with its texts, and
// the scroll clamp that keeps the player below that block.

#include <cmath>
#include <string>

#include "engine//ui/RectTransform.h"
#include "engine/core/GameObject.h"
#include "game-data/config/Configure.h"
#include "game-data/data/Constants.h"
#include "game-data/progress/GameData.h"
#include "meta/map/MapScene.h"

// An index outside the table, negative ones included, counts as unlocked.
bool MapScene::IsLOCK30Level(int index) const {
    return index >= 0 && static_cast<size_t>(index) < isLOCK30Level.size() &&
           isLOCK30Level[static_cast<size_t>(index)];
}

// Rebuilds the table from the star counts, then calls LevelLock, which reads that table through
// FirstLock and so has to come last. Without game data each entry stays false and the cloud is
// hidden.
void MapScene::Every30LevelLock() {
    const Configure* tuning = Configure::instance();
    const int maxLevel = tuning ? tuning->maxLevel : 100;
    // One entry per block that has levels after it: with blocks of 30, maxLevel 100 gives 99 / 30
    // = 3 entries and maxLevel 90 gives 2, as nothing follows the last block.
    isLOCK30Level.assign(maxLevel > kLockBlock ? static_cast<size_t>((maxLevel - 1) / kLockBlock) : 0, false);
    GameData* data = GameData::Ins();
    if (data) {
        const auto& groups = data->StarList;
        // Entries whose thirty levels before have no complete run of three groups stay unlocked.
        for (size_t i = 0; i < isLOCK30Level.size() && 3 * i + 2 < groups.size(); ++i) {
            int stars = groups[3 * i].StarNum + groups[3 * i + 1].StarNum + groups[3 * i + 2].StarNum;
            // Reaching LockedStar exactly opens the lock.
            isLOCK30Level[i] = stars < Constants::LockedStar;
        }
    }
    LevelLock();
}

// Lowest locked index, or -1 for none; the cloud and the scroll clamp both follow this one, so
// later locks have no effect on them until it opens.
int MapScene::FirstLock() const {
    for (size_t i = 0; i < isLOCK30Level.size(); ++i)
        if (isLOCK30Level[i]) return static_cast<int>(i);
    return -1;
}

// A missing button or rectangle gives the zero vector, so callers cannot tell it from a real
// position at the origin.
engine::Vector2 MapScene::LevelAnchored(int level) const {
    engine::GameObject* button = LevelButton(level);
    const auto* rect = button ? engine::RectTransform::Of(button->transform()) : nullptr;
    return rect ? rect->anchoredPosition() : engine::Vector2();
}

void MapScene::LevelLock() {
    const int f = FirstLock();
    engine::GameObject* cloud = maskCloud.Get();
    if (f < 0) {
        if (cloud) cloud->SetActive(false);
        return;
    }
    if (cloud) {
        cloud->SetActive(true);
        const auto* cloudRect = engine::RectTransform::Of(cloud->transform());
        const float height = cloudRect ? cloudRect->rect().height : 0.0f;
        engine::GameObject* content = scrollContent.Get();
        const engine::Vector3 c = content ? content->transform()->localPosition() : engine::Vector3();
        // Lock f sits after level kLockBlock * (f + 1), so with blocks of 30 f = 1 places the
        // cloud by the button of level 60, 1.4 cloud heights lower.
        const float y = LevelAnchored(kLockBlock * (f + 1)).y - 1.4f * height;
        cloud->transform()->SetLocalPosition(engine::Vector3(c.x, y, c.z));
    }
    int stars = 0;
    if (const GameData* data = GameData::Ins())
        for (size_t g = 3 * static_cast<size_t>(f);
             g < 3 * static_cast<size_t>(f) + 3 && g < data->StarList.size(); ++g)
            stars += data->StarList[g].StarNum;
    if (engine::Text* t = LockLevel.Get())
        t->text =
            "LV" + std::to_string(kLockBlock * f + 1) + "-LV" + std::to_string(kLockBlock * f + kLockBlock);
    if (engine::Text* t = LockStarText.Get())
        t->text = std::to_string(stars) + "/" + std::to_string(Constants::LockedStar);
    // 90, not 85: the bar is not full at the threshold.
    if (engine::Slider* s = lockSlider.Get()) s->SetValue(static_cast<float>(stars) / 90.0f);
}

// Scroll values run negative as the player moves up, hence the absolute value. With h = 28000 and
// b = 5000 the margin is 1000: at y = -4200 the sum 5200 passes b, and the scroll is put back to
// 1000 - 5000 = -4000.
void MapScene::ClampToLock() {
    const int f = FirstLock();
    engine::GameObject* content = scrollContent.Get();
    if (f < 0 || !content) return;
    const auto* rect = engine::RectTransform::Of(content->transform());
    const float h = rect ? rect->rect().height : 0.0f;
    const float b = LevelAnchored(kLockBlock * (f + 1)).y;
    const float y = ScrollY();
    if (std::fabs(y) + h / 28.0f >= b) SetScrollY(h / 28.0f - b);
}
