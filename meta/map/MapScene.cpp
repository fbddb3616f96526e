#include "meta/map/MapScene.h"

#include "game-data/data/Constants.h"
#include "game-data/progress/GameData.h"
#include "game-data/services/GameServices.h"

void MapScene::Awake() {
    Singleton<MapScene>::Awake();
    GameServices::Register<IMapScene>(this);
}

void MapScene::OnDestroy() {
    GameServices::Unregister<IMapScene>(this);
    Singleton<MapScene>::OnDestroy();
}

void MapScene::Start() {
    isLOCK30Level = {};
    Every30LevelLock();
}

bool MapScene::IsLOCK30Level(int index) const {
    return index >= 0 && index < kLockCount && isLOCK30Level[static_cast<size_t>(index)];
}

void MapScene::Every30LevelLock() {
    GameData* data = GameData::Ins();
    if (!data) return;
    const auto& groups = data->StarList;
    // Entries past the last complete run of three groups stay false.
    for (size_t i = 0; i < isLOCK30Level.size() && 3 * i + 2 < groups.size(); ++i) {
        int stars = groups[3 * i].StarNum + groups[3 * i + 1].StarNum + groups[3 * i + 2].StarNum;
        isLOCK30Level[i] = stars < Constants::LockedStar;
    }
}

void MapScene::Describe(engine::Reflect<MapScene>& r) {
    r.Base<engine::Behaviour>();
    r.Field("person", &MapScene::person);
    r.Method("Every30LevelLock", &MapScene::Every30LevelLock);
}
