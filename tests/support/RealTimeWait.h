#pragma once
// Waiting for real sockets from a harness test. The virtual clock does not move sockets, so each frame
// pauses a few real milliseconds; the number of frames bounds the whole wait.

#include <chrono>
#include <functional>
#include <thread>

#include "engine/testing/Harness.h"

namespace testsupport {

/// Runs frames until `predicate` holds; false after about `realSeconds` of real time.
inline bool RunUntilReal(engine::testing::Harness& harness, const std::function<bool()>& predicate,
                         double realSeconds = 10) {
    constexpr auto kPause = std::chrono::milliseconds(5);
    const double frameStep = harness.world().clocks().settings().frameStep;
    const double frames = realSeconds / std::chrono::duration<double>(kPause).count();
    return harness.RunUntil(
        [&] {
            if (predicate()) return true;
            std::this_thread::sleep_for(kPause);
            return false;
        },
        frames * frameStep);
}

/// Runs frames for about `realSeconds` of real time (to show that something does not happen).
inline void RunForReal(engine::testing::Harness& harness, double realSeconds) {
    RunUntilReal(harness, [] { return false; }, realSeconds);
}

}  // namespace testsupport
