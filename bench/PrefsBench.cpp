// Stored preferences: committed sets per second (each set is its own transaction), reads per second, and a
// peer measured in the same run: rewriting a small file atomically per change, the other way to keep a value.
// Rates come from wall time: a commit waits on the disk, which CPU time does not count.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/platform/Files.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/Harness.h"

namespace {

using engine::PlayerPrefs;

const std::string& Key(int i) {
    static std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (int n = 0; n < 64; ++n) k.push_back("bench_key_" + std::to_string(n));
        return k;
    }();
    return keys[static_cast<size_t>(i) % keys.size()];
}

void BM_PrefsSetInt(benchmark::State& state) {
    engine::testing::Harness h;
    PlayerPrefs::Close();
    int i = 0;
    for (auto _ : state) {
        PlayerPrefs::SetInt(Key(i), i);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
    PlayerPrefs::Close();
}
BENCHMARK(BM_PrefsSetInt)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PrefsSetString(benchmark::State& state) {
    engine::testing::Harness h;
    PlayerPrefs::Close();
    std::string value(static_cast<size_t>(state.range(0)), 'v');
    int i = 0;
    for (auto _ : state) {
        value[0] = static_cast<char>('a' + i % 26);
        PlayerPrefs::SetString(Key(i), value);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
    PlayerPrefs::Close();
}
BENCHMARK(BM_PrefsSetString)->Arg(64)->Arg(4096)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PrefsGetInt(benchmark::State& state) {
    engine::testing::Harness h;
    PlayerPrefs::Close();
    for (int i = 0; i < 64; ++i) PlayerPrefs::SetInt(Key(i), i);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::GetInt(Key(i++)));
    state.SetItemsProcessed(state.iterations());
    PlayerPrefs::Close();
}
BENCHMARK(BM_PrefsGetInt)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Peer: one small file rewritten through WriteFileAtomic per change.
void BM_AtomicFileRewrite(benchmark::State& state) {
    engine::testing::Harness h;
    std::string path = (h.dataDir() / "value.txt").string();
    int i = 0;
    for (auto _ : state) engine::Files::WriteFileAtomic(path, std::to_string(i++));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AtomicFileRewrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
