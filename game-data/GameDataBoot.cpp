#include "game-data/GameDataBoot.h"

#include "engine/core/GameObject.h"
#include "game-data/config/Configure.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/progress/GameData.h"
#include "game-data/progress/InitialPlayerPrefs.h"

void GameDataBoot::EnsurePersistentObjects() {
    if (!Configure::instance()) engine::GameObject::Create("Configure")->AddComponent<Configure>();
    if (!GameData::Ins()) {
        engine::GameObject* go = engine::GameObject::Create("GameData");
        go->AddComponent<InitialPlayerPrefs>();
        go->AddComponent<GameData>();
    }
    if (!LevelLoader::instance()) engine::GameObject::Create("LevelLoader")->AddComponent<LevelLoader>();
}
