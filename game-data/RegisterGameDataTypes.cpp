#include "game-data/RegisterGameDataTypes.h"

#include "engine/core/Reflect.h"
#include "game-data/config/Configure.h"
#include "game-data/level/LevelAsset.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/mail/PlayerFlyBack.h"
#include "game-data/progress/GameData.h"
#include "game-data/progress/InitialPlayerPrefs.h"
#include "game-data/services/IPopupOpener.h"

void RegisterGameDataTypes() {
    engine::TypeRegistry::Register<IPopupOpener>("IPopupOpener");
    engine::TypeRegistry::Register<Configure>("Configure");
    engine::TypeRegistry::Register<GameData>("GameData");
    engine::TypeRegistry::Register<InitialPlayerPrefs>("InitialPlayerPrefs");
    engine::TypeRegistry::Register<LevelLoader>("LevelLoader");
    engine::TypeRegistry::Register<PlayerFlyBack>("PlayerFlyBack");
    LevelAsset::RegisterLoader();
}
