// Frame cost of a board-sized world: 500 sprites that move every frame under one camera, first the frame's
// logic alone, then the frame plus the world pass filling a render queue (ms per frame).

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/world/Camera.h"
#include "engine/world/SortingLayer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldRenderPass.h"

namespace {

using namespace engine;

struct Bob : Behaviour {
    Vector3 home;
    float phase = 0;
    void Start() override { home = transform()->localPosition(); }
    void Update() override {
        float t = Time::time() * 3 + phase;
        transform()->SetLocalPosition(home + Vector3{0.2f * std::sin(t), 0.2f * std::cos(t), 0});
    }
};

// A 9 x 9 board of cells, each holding a tile and a piece, plus falling extras: 500 sprites in all.
void BuildScene() {
    Screen::SetSize(1080, 1920);
    SortingLayer::SetLayers({"Background", "Default", "Item", "Effect", "UI"});
    auto* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 8;
    auto sprite = Sprite::FromTexture(Texture2D::Solid(80, 80, 0xFFFFFFFFu), 100);
    auto* board = GameObject::Create("Board");
    for (int i = 0; i < 500; ++i) {
        auto* go = GameObject::Create("s" + std::to_string(i), board->transform());
        go->transform()->SetLocalPosition(
            {static_cast<float>(i % 9) - 4, static_cast<float>(i / 9 % 9) - 4, 0});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = sprite;
        sr->sortingLayerName = i % 3 == 0 ? "Background" : "Item";
        sr->sortingOrder = i % 2;
        go->AddComponent<Bob>()->phase = static_cast<float>(i);
    }
}

void BM_WorldFrameLogicOnly(benchmark::State& state) {
    engine::testing::Harness h;
    BuildScene();
    h.Step();
    for (auto _ : state) h.Step();
    SortingLayer::Reset();
}
BENCHMARK(BM_WorldFrameLogicOnly)->Unit(benchmark::kMillisecond);

void BM_WorldFrameWithWorldPass(benchmark::State& state) {
    engine::testing::Harness h;
    BuildScene();
    h.Step();
    RenderQueue queue;
    queue.width = Screen::width();
    queue.height = Screen::height();
    size_t commands = 0;
    for (auto _ : state) {
        h.Step();
        queue.Clear();
        WorldRenderPass::Build(queue);
        commands = queue.commands.size();
        benchmark::DoNotOptimize(queue.commands.data());
    }
    state.counters["commands"] = static_cast<double>(commands);
    SortingLayer::Reset();
}
BENCHMARK(BM_WorldFrameWithWorldPass)->Unit(benchmark::kMillisecond);

}  // namespace
