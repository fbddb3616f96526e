// The game centre's event log: AddLog into a file already holding 49 events (the largest rewrite of a
// normal file: 50 events written whole and atomically), beside plain writes of the same text in the same
// run: a truncate-and-write, and an atomic write without the event log around it. Wall time: each
// atomic write waits on the disk.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "client/game-centre/ZentraCenter.h"
#include "engine/platform/Files.h"
#include "engine/testing/Harness.h"

namespace {

using GameClient::ZentraCenter;
using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;

class BenchConfig : public GameClient::ZentraConfig {
public:
    std::string AppID() const override { return "bench"; }
    std::string UDID() const override { return "bench-device"; }
    std::string PkgType() const override { return "desktop"; }
    std::string PkgVersion() const override { return "1.0"; }
    JObject DeviceInfo() const override { return {}; }
};

JObject Event(int n) {
    return JObject{{"type", "login"},
                   {"time", 1767225600 + n},
                   {"sid", "0123456789abcdef0123456789abcdef"},
                   {"uid", "device-" + std::to_string(n)},
                   {"name", "none"}};
}

JArray FortyNine() {
    JArray list;
    for (int i = 0; i < 49; ++i) list.Add(Event(i));
    return list;
}

std::string FiftyText() {
    JArray list = FortyNine();
    list.Add(Event(49));
    return list.ToString();
}

void BM_AddLogInto49EventFile(benchmark::State& state) {
    engine::testing::Harness h;
    ZentraCenter::Reset();
    ZentraCenter::Init(std::make_shared<BenchConfig>());
    const JArray base = FortyNine();
    for (auto _ : state) {
        state.PauseTiming();
        ZentraCenter::logList = base.Copy();
        state.ResumeTiming();
        ZentraCenter::AddLog(Event(49));
    }
    state.SetItemsProcessed(state.iterations());
    ZentraCenter::Reset();
}
BENCHMARK(BM_AddLogInto49EventFile)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_WriteFileAtomicFiftyEvents(benchmark::State& state) {
    engine::testing::Harness h;
    const std::string text = FiftyText();
    const std::string path = engine::Files::Combine(h.dataDir().string(), "fifty");
    for (auto _ : state) engine::Files::WriteFileAtomic(path, text);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteFileAtomicFiftyEvents)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PlainWriteFiftyEvents(benchmark::State& state) {
    engine::testing::Harness h;
    const std::string text = FiftyText();
    const std::string path = engine::Files::Combine(h.dataDir().string(), "fifty");
    for (auto _ : state) engine::Files::WriteAllBytes(path, text);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainWriteFiftyEvents)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
