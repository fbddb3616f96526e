#pragma once
// Clock reads in unix seconds and the text of a number of seconds. Every read goes through engine::Time, so
// tests drive it with the virtual clock and an injected time zone; nothing here reads the system clock.
//
// Times are shown in UTC, so a duration in seconds below one day formats as that duration:
// FormatTime(75, "mm:ss") is "01:15", FormatTime(3599, "HH:mm:ss") is "00:59:59".

#include <cstdint>
#include <string>

class TimeUtil {
public:
    /// The current time in unix seconds.
    static int64_t Timestamp();
    /// The unix seconds of today's local midnight (the device's time zone).
    static int64_t Todaystamp();
    /// `timestamp` (unix seconds) in UTC with `format` ("yyyy", "MM", "dd", "HH", "mm", "ss"); a null
    /// format means "yyyy-MM-dd HH:mm:ss". Moments outside years 1..9999 are shown at the nearer end.
    static std::string FormatTime(int64_t timestamp, const char* format = nullptr);
    static std::string FormatTime(int64_t timestamp, const std::string& format) {
        return FormatTime(timestamp, format.c_str());
    }

    static constexpr const char* kDefaultFormat = "yyyy-MM-dd HH:mm:ss";
};
