/*
 * Converts between unix seconds and calendar fields, and runs the clocks behind the game's time
 * queries. Clocks works in one of two modes: virtual time moves by a set step per frame, while
 * real time follows the system's monotonic clock for deltas and its wall clock for dates. The Time
 * functions hold no state; they read the current World, so one must exist before most of them are
 * called. Calendar queries take wall milliseconds from Clocks, floor them to seconds, add the zone
 * offset and split the sum into fields.
 */
#include "engine/core/Time.h"

#include <chrono>
#include <ctime>

#include "engine/core/World.h"
#include "engine/core/ZoneRules.h"

namespace engine {

// ---- DateTime ----------------------------------------------------------------------------------------------

namespace {
// Days from 1970-01-01 to y-m-d (proleptic Gregorian), after Howard Hinnant's civil calendar algorithms.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as months of the previous year, so a leap day falls at the end of
    // the shifted year. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4
    // * 146097 + 135080 - 719468 gives 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    // Subtracting 146096 first makes the truncating division round down for negative z, which
    // keeps doe within 0..146096.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Undoes the March-based year: January and February belong to the next civil year.
    y = static_cast<int>(yy + (m <= 2));
}

bool zoneRules = false;

// Rounds toward negative infinity, where plain division truncates: FloorDiv(-1, 86400) is -1, not
// 0. Moments before 1970 rely on it to land on the right day.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

double SystemSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemUnixMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Offset in force at that particular instant, so daylight saving is included where the system zone
// has it.
int64_t SystemOffset(int64_t unix) {
    std::time_t t = static_cast<std::time_t>(unix);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}
}  // namespace

DateTime DateTime::FromUnix(int64_t unix, int64_t offset) {
    DateTime dt;
    dt.unix = unix;
    dt.offset = offset;
    // The offset is added before the split, so the day boundary is local midnight. With unix -1
    // and offset 0, days is -1 and secs 86399, which gives 1969-12-31 23:59:59.
    int64_t shifted = unix + offset;
    int64_t days = FloorDiv(shifted, 86400);
    int64_t secs = shifted - days * 86400;
    CivilFromDays(days, dt.year, dt.month, dt.day);
    dt.hour = static_cast<int>(secs / 3600);
    dt.minute = static_cast<int>(secs / 60 % 60);
    dt.second = static_cast<int>(secs % 60);
    int64_t wd = (days + 4) % 7;  // 1970-01-01 was a Thursday
    // The remainder is negative for days before -4: day -5 gives -1, which becomes 6, a Saturday.
    dt.dayOfWeek = static_cast<int>(wd < 0 ? wd + 7 : wd);
    dt.dayOfYear = static_cast<int>(days - DaysFromCivil(dt.year, 1, 1) + 1);
    return dt;
}

// Inverse of FromUnix: the fields include the offset, so it is taken off again. Fields are not
// range-checked; a day past the month's end rolls over, so January 32 equals February 1.
int64_t DateTime::ToUnix(int year, int month, int day, int hour, int minute, int second, int64_t offset) {
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 + hour * 3600 +
           minute * 60 + second - offset;
}

std::string DateTime::Format(const std::string& pattern) const {
    std::string out;
    auto two = [](int v) {
        std::string s = std::to_string(v);
        return s.size() < 2 ? "0" + s : s;
    };
    for (size_t i = 0; i < pattern.size();) {
        // Matching is case-sensitive: "MM" is the month, "mm" the minute. There is no escape, so a
        // token inside literal text is replaced too, as the "ss" in "pass" would be.
        auto starts = [&](const char* tok) { return pattern.compare(i, std::char_traits<char>::length(tok), tok) == 0; };
        if (starts("yyyy")) {
            std::string y = std::to_string(year);
            out += std::string(y.size() < 4 ? 4 - y.size() : 0, '0') + y;
            i += 4;
        }
        else if (starts("MM")) { out += two(month); i += 2; }
        else if (starts("dd")) { out += two(day); i += 2; }
        else if (starts("HH")) { out += two(hour); i += 2; }
        else if (starts("mm")) { out += two(minute); i += 2; }
        else if (starts("ss")) { out += two(second); i += 2; }
        else { out += pattern[i]; ++i; }
    }
    return out;
}

// ---- Clocks ------------------------------------------------------------------------------------------------

Clocks::Clocks(Settings s) : settings_(s) {
    if (settings_.virtualTime) {
        unixBaseMs_ = settings_.unixStartMs;
    } else {
        // The first real delta counts from construction.
        lastSystem_ = SystemSeconds();
        unixBaseMs_ = SystemUnixMs();
    }
}

double Clocks::AdvanceFrame() {
    double delta;
    if (settings_.virtualTime) {
        delta = settings_.frameStep;
    } else {
        double now = SystemSeconds();
        delta = now - lastSystem_;
        // Stored before the clamp, so time above maxDelta is dropped and not carried into the next
        // frame. After a 2 s stall with the default cap, both the delta and real_ grow by 1/3 s
        // only.
        lastSystem_ = now;
        if (delta > settings_.maxDelta) delta = settings_.maxDelta;
        if (delta < 0) delta = 0;
    }
    real_ += delta;
    return delta;
}

void Clocks::Skip(double seconds) {
    // Zero and negative amounts are ignored, so real_ does not run backwards.
    if (seconds <= 0) return;
    real_ += seconds;
    // Restarts the frame measurement; otherwise the next AdvanceFrame would add the time since the
    // last frame on top of the skip.
    if (!settings_.virtualTime) lastSystem_ = SystemSeconds();
}

int64_t Clocks::UnixMilliseconds() const {
    if (!settings_.virtualTime) return SystemUnixMs();
    // Virtual wall time is derived from real_, so AdvanceFrame and Skip move it too. With a base
    // of 1000 ms set at real_ 2.0, a real_ of 2.5 reads 1500 ms.
    return unixBaseMs_ + static_cast<int64_t>((real_ - unixBaseReal_) * 1000.0);
}

void Clocks::SetUnixMilliseconds(int64_t ms) {
    // Both halves of the base change together, so the clock reads exactly ms now and runs on from
    // there.
    unixBaseMs_ = ms;
    unixBaseReal_ = real_;
}

void UseZoneRules(bool on) { zoneRules = on; }

int64_t Clocks::TimeZoneOffset() const {
    // With zone rules on, a virtual clock asks the system zone about its own virtual moment, so a
    // changed date can change the offset.
    if (!settings_.virtualTime || zoneRules) return SystemOffset(FloorDiv(UnixMilliseconds(), 1000));
    return settings_.timeZoneOffset;
}

// Shows only on a virtual clock with zone rules off; TimeZoneOffset does not read this setting
// otherwise.
void Clocks::SetTimeZoneOffset(int64_t seconds) { settings_.timeZoneOffset = seconds; }

// ---- Time --------------------------------------------------------------------------------------------------

float Time::time() { return static_cast<float>(World::Current().gameTime()); }
// Keeps the precision the float version loses: from 131072 seconds on, neighbouring floats are
// 1/64 s apart.
double Time::timeAsDouble() { return World::Current().gameTime(); }
float Time::deltaTime() { return static_cast<float>(World::Current().deltaTime()); }
float Time::unscaledTime() { return static_cast<float>(World::Current().unscaledTime()); }
float Time::unscaledDeltaTime() { return static_cast<float>(World::Current().unscaledDeltaTime()); }
float Time::realtimeSinceStartup() { return static_cast<float>(World::Current().clocks().realTime()); }
double Time::realtimeAsDouble() { return World::Current().clocks().realTime(); }
float Time::fixedDeltaTime() { return static_cast<float>(World::kFixedStep); }
float Time::fixedTime() { return static_cast<float>(World::Current().fixedTime()); }
float Time::timeScale() { return World::Current().timeScale(); }
void Time::SetTimeScale(float scale) { World::Current().SetTimeScale(scale); }
int Time::frameCount() { return static_cast<int>(World::Current().frameCount()); }
int64_t Time::UnixMilliseconds() { return World::Current().clocks().UnixMilliseconds(); }
int64_t Time::UnixSeconds() { return FloorDiv(UnixMilliseconds(), 1000); }
int64_t Time::TimeZoneOffset() { return World::Current().clocks().TimeZoneOffset(); }
DateTime Time::LocalNow() { return DateTime::FromUnix(UnixSeconds(), TimeZoneOffset()); }
DateTime Time::UtcNow() { return DateTime::FromUnix(UnixSeconds(), 0); }

}  // namespace engine
