// A fling through a long list, one frame at a time (logic plus the canvas pass filling a render queue):
// the virtualised grid over 10,000 items beside a plain ScrollRect holding 10,000 child cells. The ratio of
// the two is the point; `live_cells` says how many cells each keeps.

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderPass.h"
#include "engine/ui/GridAdapter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/ScrollRect.h"

namespace {

using namespace engine;

constexpr int kItems = 10000;
// Each item takes 100 + 10 units, so 10,000 items make a content 1,100,000 units tall.
constexpr float kCellH = 100, kSpacing = 10;

struct List {
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    GameObject* cell = nullptr;
};

// Makes what both benchmarks share: a 1000 x 1600 view, an empty content under it, and one sample
// cell. The cell hangs under the canvas, not the content, so it is not itself an item of the list.
List Build() {
    RegisterUiTypes();
    Screen::SetSize(1080, 1920);
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    List l;
    GameObject* view = GameObject::CreateWith<RectTransform>("List", canvas->transform());
    l.view = static_cast<RectTransform*>(view->transform());
    l.view->SetSizeDelta({1000, 1600});
    GameObject* content = GameObject::CreateWith<RectTransform>("Content", view->transform());
    l.content = static_cast<RectTransform*>(content->transform());
    l.cell = GameObject::CreateWith<RectTransform>("Cell", canvas->transform());
    static_cast<RectTransform*>(l.cell->transform())->SetSizeDelta({1000, kCellH});
    l.cell->AddComponent<Image>();
    return l;
}

// The timed loop for both lists, so they differ only in how the cells are kept. The scroll must
// already have its content set, since its position is read in each iteration.
void Fling(benchmark::State& state, testing::Harness& h, ScrollRect* scroll, int liveCells) {
    CanvasRenderPass::Register();
    RenderQueue queue;
    queue.width = Screen::width();
    queue.height = Screen::height();
    // One untimed frame first, so that work done only in the first frame stays out of the result.
    h.Step();
    float dir = 1;
    for (auto _ : state) {
        // Keep the fling going, turning back at either end.
        float y = scroll->content->anchoredPosition().y;
        // The fling turns back above 1,100,000 - 4000 = 1,096,000 and below 2000; in between it
        // keeps its direction. The velocity is written anew in each iteration, so the speed does
        // not depend on what the last step left in it.
        if (y > kItems * (kCellH + kSpacing) - 4000) dir = -1;
        if (y < 2000) dir = 1;
        scroll->velocity = {0, dir * 20000};
        h.Step();
        // The queue is reused, and without clearing it the commands of earlier frames would pile
        // up.
        queue.Clear();
        CanvasRenderPass::Draw(queue);
        benchmark::DoNotOptimize(queue.commands.data());
    }
    state.counters["live_cells"] = liveCells;
}

void BM_FlingFrameVirtualGrid(benchmark::State& state) {
    testing::Harness h;
    List l = Build();
    // The view is inactive while the grid is added and given its prefab, content and spacing, so
    // it becomes active with all of them set.
    l.view->gameObject()->SetActive(false);
    auto* grid = l.view->gameObject()->AddComponent<GridAdapter>();
    grid->itemPrefab = Ref<RectTransform>(static_cast<RectTransform*>(l.cell->transform()));
    grid->content = Ref<RectTransform>(l.content);
    grid->spacing = kSpacing;
    l.view->gameObject()->SetActive(true);
    grid->ResetItems(kItems);
    // The live cells are counted once, after ResetItems and before the first frame of the fling.
    Fling(state, h, grid->scrollRect(), static_cast<int>(grid->visibleCells().size()));
}
BENCHMARK(BM_FlingFrameVirtualGrid)->Unit(benchmark::kMicrosecond);

void BM_FlingFrameScrollRectOfChildren(benchmark::State& state) {
    testing::Harness h;
    List l = Build();
    l.content->SetAnchorMin({0, 1});
    l.content->SetAnchorMax({1, 1});
    l.content->SetPivot({0.5f, 1});
    // The height is set by hand to that of all the items, as this list has no grid to work it out.
    l.content->SetSizeDelta({0, kItems * (kCellH + kSpacing)});
    l.content->SetAnchoredPosition({0, 0});
    for (int i = 0; i < kItems; ++i) {
        GameObject* c = GameObject::CreateWith<RectTransform>("Cell", l.content);
        auto* rt = static_cast<RectTransform*>(c->transform());
        rt->SetAnchorMin({0, 1});
        rt->SetAnchorMax({1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({0, kCellH});
        // Positions go down from the top edge: item 3 sits at -330, and the last one, 9999, at
        // -1,099,890.
        rt->SetAnchoredPosition({0, -i * (kCellH + kSpacing)});
        c->AddComponent<Image>();
    }
    // This list makes its own cells, so the sample cell is switched off to keep it out of the
    // frame.
    l.cell->SetActive(false);
    auto* scroll = l.view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = Ref<RectTransform>(l.content);
    scroll->horizontal = false;
    Fling(state, h, scroll, kItems);
}
BENCHMARK(BM_FlingFrameScrollRectOfChildren)->Unit(benchmark::kMicrosecond);

}  // namespace
