// The client's boot: from the creation of the client host to Client::IsInited on the desktop host, in
// process (frames and wall time), beside the whole tessel-match process booting the splash to IsInited
// with a one-line scene script, against the same binary running --frames 1 (start-up and shut-down only).
// Counters: "boot_frames", "boot_us" (in process), "process_ms", "frames1_ms" and "process_over_frames1"
// (the boot's share of a whole run; goal: close to 1, the boot costing little beyond starting the binary).

#include <benchmark/benchmark.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "client/Client.h"
#include "client/RegisterClientTypes.h"
#include "client/bridge/DesktopHost.h"
#include "engine/testing/Harness.h"
#include "game-data/RegisterGameDataTypes.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

void BM_BootToInited(benchmark::State& state) {
    RegisterGameDataTypes();
    RegisterClientTypes();
    double frames = 0, micros = 0;
    int boots = 0;
    for (auto _ : state) {
        engine::testing::Harness h;
        GameClient::NativeModule::SetHost(std::make_shared<GameClient::DesktopHost>());
        const auto start = Clock::now();
        GameClient::Client::Create()->Init(nullptr);
        int n = 0;
        while (!GameClient::Client::IsInited() && n < 600) {
            h.Step();
            ++n;
        }
        micros += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        frames += n;
        ++boots;
        if (!GameClient::Client::IsInited()) {
            state.SkipWithError("the client host did not finish its start");
            return;
        }
        h.world().Quit();
    }
    GameClient::NativeModule::SetHost(nullptr);
    state.counters["boot_frames"] = frames / boots;
    state.counters["boot_us"] = micros / boots;
}
BENCHMARK(BM_BootToInited)->Unit(benchmark::kMicrosecond);

double RunMs(const std::string& args) {
    const auto start = Clock::now();
    const std::string cmd = std::string("'") + TESSEL_MATCH_BINARY + "' " + args + " >/dev/null 2>&1";
    const int raw = std::system(cmd.c_str());
    if (!WIFEXITED(raw) || WEXITSTATUS(raw) != 0) return -1;
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_WholeProcessBesideFramesOne(benchmark::State& state) {
    std::random_device rd;
    const fs::path dir = fs::temp_directory_path() / ("tessel-bench-boot-" + std::to_string(rd()));
    fs::create_directories(dir);
    std::ofstream(dir / "script.txt") << "wait 0\n";
    double process = 0, frames1 = 0;
    int runs = 0;
    for (auto _ : state) {
        const double a = RunMs("--headless --data-dir '" + (dir / "a").string() + "' --script '" +
                               (dir / "script.txt").string() + "'");
        const double b = RunMs("--headless --data-dir '" + (dir / "b").string() + "' --frames 1");
        if (a < 0 || b < 0) {
            state.SkipWithError("tessel-match failed");
            break;
        }
        process += a;
        frames1 += b;
        ++runs;
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    if (!runs) return;
    state.counters["process_ms"] = process / runs;
    state.counters["frames1_ms"] = frames1 / runs;
    state.counters["process_over_frames1"] = process / frames1;
}
BENCHMARK(BM_WholeProcessBesideFramesOne)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
