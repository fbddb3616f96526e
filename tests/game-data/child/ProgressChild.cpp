// Child process of the restart test: a whole game-data start over a given data directory.
// Usage: game_data_progress_child <data dir> <resources dir> write|read
// "write" records some progress and ends at once, without any shutdown (as a killed game would);
// "read" starts again and prints what it finds, one "key=value" a line.

#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game-data/GameDataBoot.h"
#include "game-data/RegisterGameDataTypes.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/progress/GameData.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: game_data_progress_child <data dir> <resources dir> write|read\n");
        return 2;
    }
    engine::Log::SetConsole(false);
    engine::Application::SetPersistentDataPath(argv[1]);
    engine::Application::SetResourcesPath(argv[2]);
    engine::Application::SetHeadless(true);
    std::string mode = argv[3];
    engine::World world;
    RegisterGameDataTypes();
    GameDataBoot::EnsurePersistentObjects();
    world.Step();
    GameData* data = GameData::Ins();
    if (!data) return 3;
    if (mode == "write") {
        data->SaveLevelStatistics(1, 1200, 3);
        data->SaveLevelStatistics(2, 800, 2);
        data->SaveOpendedLevel(3);
        data->ChangeItem(RewardType::PlayCoin, 250);
        data->ChangeItem(RewardType::RowBreaker, 2);
        data->SetLuckyTurnNum(4);
        LevelLoader::instance()->level = 2;
        data->SaveHelpShow();
        std::fflush(stdout);
        _exit(0);  // no shutdown: everything above must already be stored
    }
    LevelLoader::instance()->level = 2;
    std::printf("opened=%d\n", data->GetOpendedLevel());
    std::printf("loaderLevel=%d\n", data->openLv);
    std::printf("total=%d\n", data->TotalStar);
    std::printf("group0=%d\n", data->StarList.empty() ? -1 : data->StarList[0].StarNum);
    std::printf("star1=%d\n", data->GetLevelStar(1));
    std::printf("score2=%d\n", data->GetLevelScore(2));
    std::printf("need=%d\n", static_cast<int>(data->NeedStarList.size()));
    std::printf("coins=%d\n", data->GetPlayerCoin());
    std::printf("row=%d\n", data->GetRowBreaker());
    std::printf("lucky=%d\n", data->LuckyTurnNum());
    std::printf("help=%d\n", data->GetHelpShow() ? 1 : 0);
    std::fflush(stdout);
    return 0;
}
