/*
 * Keeps the start time of each running stopwatch in one static map, so names are shared by all
 * callers. Stop frees the name for another Start.
 */
#include "ui/utility/StopWatchUtil.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace BrindleUtility {

void StopWatchUtil::Start(const std::string& name) {
    // emplace leaves an existing entry alone, so a refused Start does not disturb the running
    // stopwatch.
    if (!watchs.emplace(name, engine::Time::realtimeSinceStartup()).second)
        throw std::invalid_argument("a stopwatch named " + name + " is already running");
}

void StopWatchUtil::Stop(const std::string& name) {
    auto it = watchs.find(name);
    if (it == watchs.end()) throw std::out_of_range("no stopwatch named " + name + " is running");
    double ms = (engine::Time::realtimeSinceStartup() - it->second) * 1000.0;
    watchs.erase(it);
    // The small addition lets 249.9999999 count as 250.
    engine::Debug::Log(name + " : " + std::to_string(static_cast<long long>(std::floor(ms + 1e-6))));
}

}  // namespace BrindleUtility
