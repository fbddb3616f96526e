#pragma once
// UI::TimeUtil: the client UI's time helpers, read from the level screens' TimeUtil, so both agree on the
// clock (the engine's, virtual in tests) and on showing times in UTC whatever the device's time zone.

#include <cstdint>
#include <optional>
#include <string>

namespace UI {

class TimeUtil {
public:
    /// The current time in whole Unix seconds.
    static int64_t Timestamp();
    /// The Unix seconds of today's local midnight.
    static int64_t Todaystamp();
    /// `timestamp` in UTC in `format` ("yyyy-MM-dd HH:mm:ss" when absent).
    static std::string FormatTime(int64_t timestamp, const std::optional<std::string>& format = std::nullopt);
};

}  // namespace UI
