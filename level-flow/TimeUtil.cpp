#include "level-flow/TimeUtil.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"

namespace {
// 0001-01-01 00:00:00 and 9999-12-31 23:59:59 UTC: a stored time read back damaged must not overflow
// the calendar arithmetic.
constexpr int64_t kFirstMoment = -62135596800;
constexpr int64_t kLastMoment = 253402300799;
}  // namespace

int64_t TimeUtil::Timestamp() {
    return engine::Time::UnixSeconds();
}

int64_t TimeUtil::Todaystamp() {
    return engine::Time::LocalNow().StartOfDayUnix();
}

std::string TimeUtil::FormatTime(int64_t timestamp, const char* format) {
    int64_t moment = std::clamp(timestamp, kFirstMoment, kLastMoment);
    engine::DateTime utc = engine::DateTime::FromUnix(moment, 0);
    // The year always has four digits ("0001"); the other fields are the calendar's own.
    std::string year = std::to_string(utc.year);
    year.insert(0, year.size() < 4 ? 4 - year.size() : 0, '0');
    std::string pattern = format ? format : kDefaultFormat;
    std::string out;
    for (size_t at = 0;;) {
        size_t found = pattern.find("yyyy", at);
        out += utc.Format(pattern.substr(at, found == std::string::npos ? std::string::npos : found - at));
        if (found == std::string::npos) return out;
        out += year;
        at = found + 4;
    }
}
