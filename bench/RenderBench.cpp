// Frame cost of a busy screen: 500 sprites moving on looping tweens under one camera and 50 UI elements
// (40 images, 10 labels) on an overlay canvas. First the frame's logic alone (no back end: the passes are
// not asked), then the same frame drawn into an offscreen 1080 x 1920 surface (ms per frame, beside its
// goal). Each run reports the process's peak memory so far (getrusage maxrss, MiB).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/FontTextMeasurer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldRenderPass.h"
#include "engine/world/WorldTypes.h"

namespace {

using namespace engine;

double PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BuildScene() {
    RegisterUiTypes();
    RegisterWorldTypes();
    UseFontMeasurer();
    Screen::SetSize(1080, 1920);
    WorldRenderPass::Attach();

    auto* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 9.6f;

    auto sprite = Sprite::FromTexture(Texture2D::Solid(80, 80, 0xFFFFFFFFu), 100);
    auto* board = GameObject::Create("Board");
    for (int i = 0; i < 500; ++i) {
        auto* go = GameObject::Create("piece" + std::to_string(i), board->transform());
        go->transform()->SetLocalPosition(
            {static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) * 0.3f - 7, 0});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = sprite;
        sr->color = Color{0.3f + 0.001f * static_cast<float>(i), 0.6f, 0.9f, 1};
        sr->sortingOrder = i % 3;
        Tweens::LocalMoveY(go->transform(), 0.5f, 0.4f + 0.001f * static_cast<float>(i))
            .SetRelative()
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine);
    }

    auto* c = GameObject::CreateWith<RectTransform>("Canvas");
    c->AddComponent<Canvas>();
    auto node = [&](const std::string& name, float x, float y, float w, float h) {
        auto* go = GameObject::CreateWith<RectTransform>(name, c->transform());
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->SetSizeDelta({w, h});
        rt->SetPosition({x, y, 0});
        return go;
    };
    for (int i = 0; i < 40; ++i) {
        auto* img = node("icon" + std::to_string(i), 60 + static_cast<float>(i % 8) * 130,
                         1500 + static_cast<float>(i / 8) * 80, 110, 60)
                        ->AddComponent<Image>();
        img->color = Color{0.9f, 0.5f, 0.2f, 0.9f};
    }
    for (int i = 0; i < 10; ++i) {
        auto* text = node("label" + std::to_string(i), 540, 200 + static_cast<float>(i) * 60, 900, 50)
                         ->AddComponent<Text>();
        text->text = "Level " + std::to_string(i + 1) + " target 12000";
        text->fontSize = 36;
        text->alignment = TextAnchor::MiddleCenter;
    }
}

void BM_RenderFrameLogicOnly(benchmark::State& state) {
    engine::testing::Harness h;
    BuildScene();
    Renderer::SetBackend(nullptr);
    h.Step();
    for (auto _ : state) h.Step();
    state.counters["maxrss_MiB"] = PeakMiB();
}
BENCHMARK(BM_RenderFrameLogicOnly)->Unit(benchmark::kMillisecond);

void BM_RenderFrameOffscreen(benchmark::State& state) {
    engine::testing::Harness h;
    BuildScene();
    std::string error;
    auto target = SdlRenderBackend::CreateOffscreen(1080, 1920, &error);
    if (!target) {
        state.SkipWithError(error.c_str());
        return;
    }
    Renderer::SetBackend(target);
    Renderer::Attach();
    h.Step();
    for (auto _ : state) h.Step();
    state.counters["batches"] = static_cast<double>(target->stats().batches);
    state.counters["goal_ms"] = 16;  // a frame at most this long, on the software renderer too
    state.counters["maxrss_MiB"] = PeakMiB();
    Renderer::SetBackend(nullptr);
}
BENCHMARK(BM_RenderFrameOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
