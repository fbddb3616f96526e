// One frame of the level map: the shipped Map scene (100 level buttons, the top and side bars, the chests,
// the lock cloud, the six map tips and the developer button) scrolled to level 41 with every tip near the
// view able to show, its logic and the canvas pass that fills the draw queue (µs per frame; the median of
// the repetitions is the figure to read).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/RegisterAllTypes.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "game-data/level/LevelLoader.h"
#include "game-data/progress/GameData.h"
#include "meta/map/MapScene.h"

namespace {

std::filesystem::path Assets() {
    const char* source = std::getenv("TESSEL_SOURCE_DIR");
    return std::filesystem::path(source ? source : TESSEL_SOURCE_DIR_BUILT) / "assets";
}

void BM_MapFrame(benchmark::State& state) {
    engine::testing::Harness h;
    tessel::RegisterAllTypes();
    engine::Application::SetResourcesPath((Assets() / "Resources").string());
    engine::Application::SetScenesPath((Assets() / "Scenes").string());
    engine::Screen::SetSize(1080, 1920);
    engine::RegisterSceneFiles(h.world());
    MapScene::devTools = true;
    if (!h.LoadScene("Splash")) state.SkipWithError("no splash");
    h.Step(2);
    GameData::Ins()->SaveOpendedLevel(41);
    for (LevelStar& group : GameData::Ins()->StarList) group.StarNum = 30;  // no lock stops the scroll
    LevelLoader::instance()->level = 0;
    if (!h.LoadScene("Map")) state.SkipWithError("no map");
    h.Step(3);
    engine::RenderQueue queue;
    for (auto _ : state) {
        h.Step();
        queue.Clear();
        engine::Renderer::BuildQueue(queue);
        benchmark::DoNotOptimize(queue);
    }
    MapScene::devTools = false;
    h.world().Quit();
}

}  // namespace

BENCHMARK(BM_MapFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
