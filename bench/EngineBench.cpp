// Frame cost of the engine core: one frame over 10,000 objects that each have one Update.

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

namespace {

struct Counter : engine::Behaviour {
    static inline uint64_t calls = 0;
    void Update() override { ++calls; }
};

void BM_FrameOverObjects(benchmark::State& state) {
    engine::testing::Harness h;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::GameObject::Create("o")->AddComponent<Counter>();
    h.Step();  // Start everything
    Counter::calls = 0;
    for (auto _ : state) h.Step();
    // Seconds per Update call, shown with an SI prefix ("120n" is 120 ns).
    state.counters["per_update"] = benchmark::Counter(static_cast<double>(Counter::calls),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOverObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
