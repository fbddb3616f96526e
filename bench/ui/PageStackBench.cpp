// Opening a dialog on a page stack: its first open (the pool instantiates the template) against reopening
// it after a Back(false) parked it (the pool hands the parked instance out again), in the same run. The
// dialog is a 61-object template: a root with a behaviour, and 20 rows of an image and two texts.
// Counters: "first_open_us" and "reopen_us" (mean per open) and "reopen_over_first" (goal: well below 1).

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/assets/Template.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiTypes.h"
#include "ui/RegisterUiTypes.h"
#include "ui/page-stack/UIBehaviour.h"
#include "ui/page-stack/UIStack.h"

namespace {

using Clock = std::chrono::steady_clock;

struct BenchDialog : TesselUI::UIBehaviour {
    int shown = 0;
    void OnUIShow(const TesselUI::UIArgs& args) override { shown += static_cast<int>(args.size()); }
    static void Describe(engine::Reflect<BenchDialog>& r) { r.Base<TesselUI::UIBehaviour>(); }
};

std::string DialogText() {
    std::string s =
        R"({"objects": [{"name": "Dialog", "transform": {"type": "RectTransform"}, "components": [{"type": "BenchDialog"}, {"type": "Image"}]})";
    for (int row = 0; row < 20; ++row) {
        int rowIndex = 1 + row * 3;
        s +=
            R"(, {"name": "Row )" + std::to_string(row) +
            R"(", "parent": 0, "transform": {"type": "RectTransform", "fields": {"sizeDelta": [400, 40]}}, "components": [{"type": "Image", "fields": {"color": "#FFEEDD"}}]})";
        for (const char* label : {"Title", "Value"})
            s +=
                R"(, {"name": ")" + std::string(label) + R"(", "parent": )" + std::to_string(rowIndex) +
                R"(, "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "fields": {"text": "row )" +
                std::to_string(row) + R"(", "fontSize": 24}}]})";
    }
    return s + "]}";
}

double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

void BM_OpenFirstAndReopenParked(benchmark::State& state) {
    engine::testing::Harness h;
    engine::RegisterUiTypes();
    RegisterUiTypes();
    engine::TypeRegistry::Register<BenchDialog>("BenchDialog");
    auto dialog = engine::Template::Parse(DialogText(), "bench-dialog.prefab.json", {});
    if (!dialog || dialog->objectCount() != 61) {
        state.SkipWithError("the bench dialog did not load");
        return;
    }
    auto* stack =
        engine::GameObject::CreateWith<engine::RectTransform>("UIStack")->AddComponent<TesselUI::UIStack>();
    const TesselUI::UIArgs args = TesselUI::MakeArgs("args", 1);
    double first = 0, reopen = 0;
    for (auto _ : state) {
        Clock::time_point t0 = Clock::now();
        stack->Overlay({dialog}, args);  // nothing parked: a new instance
        Clock::time_point t1 = Clock::now();
        stack->Back(false);
        Clock::time_point t2 = Clock::now();
        stack->Overlay({dialog}, args);  // the parked instance again
        Clock::time_point t3 = Clock::now();
        stack->Back(true);
        h.Step();  // flushes the destroyed instance and holders
        first += Micros(t1 - t0);
        reopen += Micros(t3 - t2);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["first_open_us"] = first / n;
    state.counters["reopen_us"] = reopen / n;
    state.counters["reopen_over_first"] = first > 0 ? reopen / first : 0;
}
BENCHMARK(BM_OpenFirstAndReopenParked)->Unit(benchmark::kMicrosecond);

}  // namespace
