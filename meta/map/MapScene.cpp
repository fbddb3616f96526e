#include "meta/map/MapScene.h"

#include "game-data/config/Configure.h"
#include "game-data/data/Constants.h"
#include "game-data/events/StatEvent.h"
#include "game-data/progress/GameData.h"
#include "game-data/services/GameServices.h"
#include "level-flow/Help.h"
#include "level-flow/UILevel.h"
#include "meta/map/AdEntries.h"

void MapScene::Awake() {
    Singleton<MapScene>::Awake();
    GameServices::Register<IMapScene>(this);
}

void MapScene::OnDestroy() {
    GameServices::Unregister<IMapScene>(this);
    Singleton<MapScene>::OnDestroy();
}

void MapScene::Start() {
    Every30LevelLock();
    Configure* tuning = Configure::instance();
    if (!tuning || tuning->autoPopup <= 0) return;
    const int level = tuning->autoPopup;
    tuning->autoPopup = 0;
    // Past the last level (after it was won) there is nothing to offer.
    if (level <= tuning->maxLevel) StartCoroutine(OpenLevelPopup(level), "OpenLevelPopup");
}

engine::Coroutine MapScene::OpenLevelPopup(int level) {
    co_await engine::WaitForSeconds(kAutoPopupDelay);
    if (!UILevel::ShowLevelPopup(level, levelPopup.Get())) co_return;
    co_await engine::WaitForSeconds(kAutoPopupDelay);
    if (Help* help = Help::instance()) {
        help->help = true;
        help->ShowOnMap();
    }
}

bool MapScene::IsLOCK30Level(int index) const {
    return index >= 0 && static_cast<size_t>(index) < isLOCK30Level.size() &&
           isLOCK30Level[static_cast<size_t>(index)];
}

void MapScene::Every30LevelLock() {
    const Configure* tuning = Configure::instance();
    const int maxLevel = tuning ? tuning->maxLevel : 100;
    isLOCK30Level.assign(maxLevel > kLockBlock ? static_cast<size_t>((maxLevel - 1) / kLockBlock) : 0, false);
    GameData* data = GameData::Ins();
    if (!data) return;
    const auto& groups = data->StarList;
    // Entries whose thirty levels before have no complete run of three groups stay unlocked.
    for (size_t i = 0; i < isLOCK30Level.size() && 3 * i + 2 < groups.size(); ++i) {
        int stars = groups[3 * i].StarNum + groups[3 * i + 1].StarNum + groups[3 * i + 2].StarNum;
        isLOCK30Level[i] = stars < Constants::LockedStar;
    }
}

void MapScene::WatchAdClick() {
    AdEntries::FreeCoinsVideo();
}

void MapScene::CoinButtonClick() {
    if (!GameServices::Client().Config().IsSupportIAP()) {
        AdEntries::CoinVideo();
        return;
    }
    IPopupOpener* shop = shopPopup.Get();
    if (!shop || shop->InsPopup()) return;
    GameClient::StatEvent::金币点击.Trigger();
    shop->OpenPopup(true, true);
}

void MapScene::Describe(engine::Reflect<MapScene>& r) {
    r.Base<engine::Behaviour>();
    r.Field("person", &MapScene::person).Field("levelPopup", &MapScene::levelPopup);
    r.Method("Every30LevelLock", &MapScene::Every30LevelLock);
    r.Method("OpenLevelPopup", &MapScene::OpenLevelPopup);
    r.Field("shopPopup", &MapScene::shopPopup);
    r.Method("WatchAdClick", &MapScene::WatchAdClick).Method("CoinButtonClick", &MapScene::CoinButtonClick);
}
