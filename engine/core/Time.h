#pragma once
// The clocks game code reads. Nothing in game code reads the system clock directly: in tests every clock
// is virtual (fixed frame step, injectable unix time and time zone); in a real run they follow the system.

#include <cstdint>
#include <string>

namespace engine {

/// A moment in local (or UTC) calendar terms.
struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int dayOfWeek = 4;    // 0 Sunday
    int dayOfYear = 1;    // 1-based
    int64_t unix = 0;     // the unix second this moment is
    int64_t offset = 0;   // seconds east of UTC that the fields include

    /// Start of this calendar day, in unix seconds.
    int64_t StartOfDayUnix() const { return unix - (hour * 3600 + minute * 60 + second); }
    /// Formats with "yyyy", "MM", "dd", "HH", "mm", "ss" tokens; other characters stay as they are.
    std::string Format(const std::string& pattern) const;
    /// Calendar fields of `unix` shifted by `offset` seconds.
    static DateTime FromUnix(int64_t unix, int64_t offset = 0);
    /// Unix seconds of a calendar moment read with the given offset.
    static int64_t ToUnix(int year, int month, int day, int hour, int minute, int second, int64_t offset = 0);
};

/// Source of real and wall time. Virtual clocks move only when the frame moves them (or a test does).
class Clocks {
public:
    struct Settings {
        bool virtualTime = true;
        double frameStep = 1.0 / 60.0;      // seconds per frame on the virtual clock
        int64_t unixStartMs = 1767225600000;  // 2026-01-01 00:00:00 UTC on the virtual clock
        int64_t timeZoneOffset = 0;         // seconds east of UTC on the virtual clock
        double maxDelta = 1.0 / 3.0;        // longest real frame counted (a stall does not jump the game)
    };

    explicit Clocks(Settings s);
    Clocks() : Clocks(Settings{}) {}

    /// Moves the clocks by one frame; returns the unscaled delta.
    double AdvanceFrame();
    /// Jumps real and wall time forward without running frames (a player away for a while).
    void Skip(double seconds);

    double realTime() const { return real_; }
    int64_t UnixMilliseconds() const;
    int64_t TimeZoneOffset() const;
    void SetUnixMilliseconds(int64_t ms);
    void SetTimeZoneOffset(int64_t seconds);
    bool IsVirtual() const { return settings_.virtualTime; }
    const Settings& settings() const { return settings_; }
    void SetFrameStep(double s) { settings_.frameStep = s; }

private:
    Settings settings_;
    double real_ = 0;          // seconds since start
    double lastSystem_ = 0;    // system monotonic seconds at the last frame (real mode)
    int64_t unixBaseMs_ = 0;   // wall time at real_ == unixBaseReal_
    double unixBaseReal_ = 0;
};

/// Game-facing time values of the current frame.
class Time {
public:
    static float time();                 // game seconds since start (scaled)
    static double timeAsDouble();
    static float deltaTime();            // game seconds of this frame (0 while paused)
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static double realtimeAsDouble();
    static float fixedDeltaTime();       // 0.02
    static float fixedTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int frameCount();

    static int64_t UnixSeconds();
    static int64_t UnixMilliseconds();
    /// Local calendar time (the device's time zone; injectable in tests).
    static DateTime LocalNow();
    static DateTime UtcNow();
    static int64_t TimeZoneOffset();
};

}  // namespace engine
