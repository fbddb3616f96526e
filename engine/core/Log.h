#pragma once
// The engine log: levelled lines, a console sink, and a capture that tests install to read what was logged.
// Game code logs through `Debug`, whose line texts stay exactly as the caller wrote them.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Exception = 3 };

struct LogEntry {
    LogLevel level;
    std::string text;
};

/// Process-wide log. Thread-safe: worker threads may log, sinks run on the logging thread.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Write(LogLevel level, std::string_view text);
    /// Lines below this level are dropped before any sink (default Info).
    static void SetMinimumLevel(LogLevel level);
    /// Whether lines go to stderr (default true; the harness turns it off unless TESSEL_LOG is set).
    static void SetConsole(bool on);
    /// Adds a sink; returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    static const char* LevelName(LogLevel level);
    /// `text` with its control bytes (below 0x20, and 0x7f) written as "\xNN": a name or a value read from
    /// a file, put in a message, can then neither end the line nor steer the terminal.
    static std::string Printable(std::string_view text);
};

/// The game-facing log calls.
struct Debug {
    static void Log(std::string_view text) { engine::Log::Write(LogLevel::Info, text); }
    static void LogWarning(std::string_view text) { engine::Log::Write(LogLevel::Warning, text); }
    static void LogError(std::string_view text) { engine::Log::Write(LogLevel::Error, text); }
    static void LogException(std::string_view text) { engine::Log::Write(LogLevel::Exception, text); }
    /// Logs an exception caught at a frame-loop boundary: "<where>: <what>".
    static void LogException(std::string_view where, const std::exception& e);
};

/// Records every line written while it lives. Tests assert on its contents.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    /// Lines of at least `level` containing `needle`.
    int Count(std::string_view needle, LogLevel level = LogLevel::Info) const;
    bool Contains(std::string_view needle, LogLevel level = LogLevel::Info) const { return Count(needle, level) > 0; }
    int ErrorCount() const;
    void Clear();
    /// All lines, one per row, for failure messages.
    std::string Dump() const;

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    int sinkId_;
};

}  // namespace engine
