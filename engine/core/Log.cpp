/*
 * Filters log lines by level and passes the survivors to stderr and to the registered sinks. One
 * shared state, created on first use and guarded by its mutex, holds the sinks, the threshold and
 * the console switch. Write copies what it needs under that lock and delivers after releasing it.
 * LogCapture is itself a sink that stores entries under a mutex of its own, so the threshold also
 * limits what it records.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <exception>
#include <map>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    LogLevel minimum = LogLevel::Info;
    bool console = true;
};
LogState& State() {
    static LogState* s = new LogState();  // never destroyed: logging may happen during static teardown
    return *s;
}
}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "?";
}

std::string Log::Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        // The test needs the unsigned value: where char is signed, a UTF-8 byte of 0x80 or above
        // would be negative and get escaped. A tab becomes the four characters \x09.
        if (c >= 0x20 && c != 0x7f) {
            out += ch;
            continue;
        }
        char buf[5];
        std::snprintf(buf, sizeof buf, "\\x%02x", c);
        out += buf;
    }
    return out;
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::vector<Sink> sinks;
    bool console;
    {
        std::lock_guard lock(s.mutex);
        if (level < s.minimum) return;
        console = s.console;
        // Copying lets a sink call back into Log, because the non-recursive mutex is released
        // before delivery. Map order makes sinks run in the order they were added.
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    }
    LogEntry entry{level, std::string(text)};
    if (console) std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.text.c_str());
    for (auto& sink : sinks) sink(entry);
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minimum = level;
}

void Log::SetConsole(bool on) {
    std::lock_guard lock(State().mutex);
    State().console = on;
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Ids count up from 1 and are not handed out again after removal, so an old id cannot remove a
    // newer sink.
    int id = s.nextId++;
    s.sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

void Debug::LogException(std::string_view where, const std::exception& e) {
    std::string line(where);
    line += ": ";
    line += e.what();
    engine::Log::Write(LogLevel::Exception, line);
}

LogCapture::LogCapture() {
    sinkId_ = Log::AddSink([this](const LogEntry& e) {
        std::lock_guard lock(mutex_);
        entries_.push_back(e);
    });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

// Returns a copy, so the caller can walk it while other threads go on logging.
std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

// An empty needle matches every entry, which leaves the level as the only filter.
int LogCapture::Count(std::string_view needle, LogLevel level) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& e : entries_)
        if (e.level >= level && e.text.find(needle) != std::string::npos) ++n;
    return n;
}

int LogCapture::ErrorCount() const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& e : entries_)
        if (e.level >= LogLevel::Error) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

std::string LogCapture::Dump() const {
    std::lock_guard lock(mutex_);
    std::string out;
    for (auto& e : entries_) {
        out += "[";
        out += Log::LevelName(e.level);
        out += "] ";
        out += e.text;
        out += "\n";
    }
    return out;
}

}  // namespace engine
