#pragma once
// StopWatchUtil: named stopwatches on the real-time clock, for timing steps in logs.

#include <map>
#include <string>

namespace BrindleUtility {

class StopWatchUtil {
public:
    /// Starts a stopwatch under `name`; a name already running raises std::invalid_argument.
    static void Start(const std::string& name);
    /// Logs name + " : " + the elapsed whole milliseconds and removes the stopwatch; a name not running
    /// raises std::out_of_range.
    static void Stop(const std::string& name);
    static bool IsRunning(const std::string& name) { return watchs.count(name) != 0; }

private:
    static inline std::map<std::string, double> watchs;  // name -> real time at start
};

}  // namespace BrindleUtility
