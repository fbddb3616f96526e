// The board's cost, logic only (no renderer attached):
//   BM_CascadeFrame   one frame of the Play scene on a 9 x 9 level while a long cascade runs: half the board
//                     is cleared whenever it comes to rest, so every frame measured destroys, drops or
//                     refills (microseconds per frame; the median of the repetitions is the figure to read)
//   BM_TwoRainbowFrame one frame of the same scene while two swapped rainbows clear the board column by
//                     column and the cascade refills it (microseconds per frame, beside BM_CascadeFrame)
//   BM_ScriptedLevel  a whole level played headless from a script of swaps, as `tessel-match --script` does
//                     (levels per second)
//   BM_BotLevel       levels 1, 20, 50 and 100 played to their end by the bot, as `tessel-match --autoplay
//                     --runs 20` does: `xRealTime` (game seconds played per wall second; goal: at least
//                     1000), `levelsPerSecond` and `winRate` of the runs measured

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/AutoPlayer.h"
#include "app/LevelRunner.h"
#include "app/RegisterAllTypes.h"
#include "board/Board.h"
#include "board/Item.h"
#include "board/Node.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/world/EffectPool.h"
#include "game-data/GameDataBoot.h"
#include "game-data/level/LevelLoader.h"

namespace {

std::filesystem::path Assets() {
    const char* source = std::getenv("TESSEL_SOURCE_DIR");
    return std::filesystem::path(source ? source : TESSEL_SOURCE_DIR_BUILT) / "assets";
}

void UseShippedAssets() {
    engine::Application::SetResourcesPath((Assets() / "Resources").string());
    engine::Application::SetScenesPath((Assets() / "Scenes").string());
    engine::Screen::SetSize(1080, 1920);
}

// A 9 x 9 level of random cookies in five colours, moves and a score out of reach: it never ends.
std::string NineByNine() {
    std::string tiles =
        "\"0\": {\"image\": \"../t/light_tile.png\"}, \"1\": {\"image\": \"../t/random_item.png\"}";
    std::string ones, twos, zeros;
    for (int k = 0; k < 81; ++k) {
        const char* sep = k ? "," : "";
        ones += std::string(sep) + "1";
        twos += std::string(sep) + "2";
        zeros += std::string(sep) + "0";
    }
    return "{\"width\": 9, \"height\": 9, \"tilesets\": [{\"tiles\": {" + tiles + "}}], \"layers\": [" +
           "{\"name\": \"tile_layer\", \"data\": [" + ones + "]}, {\"name\": \"waffle_layer\", \"data\": [" +
           zeros + "]}, {\"name\": \"item_layer\", \"data\": [" + twos +
           "]}, {\"name\": \"cage_layer\", \"data\": [" + zeros +
           "]}, {\"name\": \"fence_layer\", \"data\": [" + zeros +
           "]}], \"properties\": {\"cookies\": \"1,1,1,1,1,0\", " +
           "\"cookies_weight\": \"1,1,1,1,1,1\", \"moves\": \"999\", \"target_1\": \"1,99999999\", "
           "\"target_2\": \"0,0\", " +
           "\"target_3\": \"0,0\", \"target_4\": \"0,0\", \"score_1_star\": \"1\", \"score_2_star\": "
           "\"2\", " +
           "\"score_3_star\": \"3\"}}";
}

/// The Play scene on the 9 x 9 level, idle; null (and the benchmark skipped) when it does not load.
Board* OpenNineByNine(engine::testing::Harness& h, benchmark::State& state) {
    tessel::RegisterAllTypes();
    UseShippedAssets();
    engine::EffectPool::Shared().Clear();
    engine::RegisterSceneFiles(h.world());
    GameDataBoot::EnsurePersistentObjects();
    h.Step();
    LevelLoader::instance()->level = 1;
    if (!LevelLoader::instance()->LoadLevelFromText(NineByNine()) || !h.LoadScene("Play")) {
        state.SkipWithError("the level or the Play scene did not load");
        return nullptr;
    }
    Board* board = Board::Ins();
    h.RunUntil([&] { return board->IsIdle(); }, 10);
    return board;
}

// 1% of a 120 Hz frame.
constexpr const char* kFrameGoal = "goal: at most 83 us per frame";

void BM_CascadeFrame(benchmark::State& state) {
    engine::testing::Harness h;
    Board* board = OpenNineByNine(h, state);
    if (!board) return;
    for (auto _ : state) {
        if (board->IsIdle()) {
            state.PauseTiming();
            for (int i = 4; i < 9; ++i)
                for (int j = 0; j < 9; ++j)
                    if (Item* p = board->GetNode(i, j)->item.Get()) p->Destroy(true, false);
            board->dropTime = 1;
            board->FindMatches();
            state.ResumeTiming();
        }
        h.world().Step();
    }
    state.counters["score"] = board->score;
    state.SetLabel(kFrameGoal);
    engine::EffectPool::Shared().Clear();
}
BENCHMARK(BM_CascadeFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_TwoRainbowFrame(benchmark::State& state) {
    engine::testing::Harness h;
    Board* board = OpenNineByNine(h, state);
    if (!board) return;
    int combos = 0;
    for (auto _ : state) {
        if (board->IsIdle()) {
            state.PauseTiming();
            // Two rainbows in the middle row, combined as the swap road does it.
            Node* left = board->GetNode(4, 3);
            Node* right = board->GetNode(4, 4);
            left->ChangeNodeItemToTargetType(ITEM_TYPE::COOKIE_RAINBOW, false);
            right->ChangeNodeItemToTargetType(ITEM_TYPE::COOKIE_RAINBOW, false);
            Item* swiped = left->item.Get();
            board->lockSwap = true;
            board->dropTime = 1;
            swiped->StartCoroutine(swiped->RainbowDestroy(swiped, right->item.Get()), "RainbowDestroy");
            combos += 1;
            state.ResumeTiming();
        }
        h.world().Step();
    }
    state.counters["combos"] = combos;
    state.SetLabel(kFrameGoal);
    engine::EffectPool::Shared().Clear();
}
BENCHMARK(BM_TwoRainbowFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ScriptedLevel(benchmark::State& state) {
    engine::testing::Harness h;  // for its data directory and quiet log; each level gets a World of its own
    UseShippedAssets();
    auto script = h.dataDir() / "moves.txt";
    {
        std::ofstream out(script);
        for (int k = 0; k < 20; ++k)
            out << "swap " << (k * 3) % 6 << " " << (k * 5) % 6 << " " << (k % 2 ? "down" : "right") << "\n";
    }
    tessel::AppOptions options;
    options.headless = true;
    options.level = 1;
    options.script = script.string();
    int levels = 0;
    for (auto _ : state) {
        engine::Random::Logic().Seed(static_cast<uint64_t>(levels) + 1);
        engine::Clocks::Settings clocks;
        engine::World world(clocks);
        tessel::RegisterAllTypes();
        engine::EffectPool::Shared().Clear();
        if (tessel::LevelRunner(options).Run(world) != 0) {
            state.SkipWithError("the scripted level did not run");
            break;
        }
        world.Quit();
        ++levels;
    }
    engine::EffectPool::Shared().Clear();
    state.counters["levels_per_s"] = benchmark::Counter(levels, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ScriptedLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BotLevel(benchmark::State& state) {
    engine::testing::Harness h;  // for its data directory and quiet log; each batch gets a World of its own
    UseShippedAssets();
    constexpr int kRuns = 20;  // as `--autoplay --runs 20` plays a level: its assets load once per batch
    tessel::AppOptions options;
    options.headless = true;
    options.autoplay = true;
    options.level = static_cast<int>(state.range(0));
    options.runs = kRuns;
    options.dataDir = h.dataDir().string();
    int levels = 0, won = 0;
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        auto began = std::chrono::steady_clock::now();
        options.seed = static_cast<uint64_t>(levels) + 1;
        engine::Clocks::Settings clocks;
        clocks.virtualTime = true;
        engine::World world(clocks);
        tessel::RegisterAllTypes();
        engine::EffectPool::Shared().Clear();
        tessel::AutoPlayer bot(options);
        bot.SetQuiet(true);
        if (bot.Run(world) != 0 || bot.results().size() != kRuns) {
            state.SkipWithError("the bot did not play the level");
            break;
        }
        gameSeconds += world.unscaledTime();
        world.Quit();
        for (const auto& r : bot.results()) won += r.won ? 1 : 0;
        levels += kRuns;
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    }
    engine::EffectPool::Shared().Clear();
    // Rates from wall time measured here, whatever clock the library reports its own figures on.
    state.counters["xRealTime"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    state.counters["levelsPerSecond"] = wallSeconds > 0 ? levels / wallSeconds : 0;
    state.counters["winRate"] = levels ? static_cast<double>(won) / levels : 0;
    state.SetLabel("goal: xRealTime at least 1000");
}
BENCHMARK(BM_BotLevel)->Arg(1)->Arg(20)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
