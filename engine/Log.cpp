/*
 * Sends log lines to one process-wide sink, or to stderr when none is set. One mutex covers both
 * writing and replacing the sink, and LogCapture is a sink that stores lines under its own mutex.
 */
#include "engine/Log.h"

#include <cstdio>
#include <cstdlib>

namespace qe {
namespace {

std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

}  // namespace

void Log::Debug(std::string_view line) { Write(LogLevel::Debug, line); }
void Log::Message(std::string_view line) { Write(LogLevel::Message, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }

void Log::Write(LogLevel level, std::string_view line) {
    // Held while the sink runs, so a sink must not log or call SetSink itself: the mutex is not
    // recursive.
    std::lock_guard lock(SinkMutex());
    if (auto& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    // Read once, so later changes to the variable have no effect.
    static const bool debugShown = std::getenv("QUORREL_DEBUG_LOG") != nullptr;
    if (level == LogLevel::Debug && !debugShown) return;
    std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Warning ? "warning: " : "", static_cast<int>(line.size()),
                 line.data());
}

void Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    CurrentSink() = std::move(sink);
}

LogCapture::LogCapture() {
    Log::SetSink([this](LogLevel level, std::string_view line) {
        std::lock_guard lock(_mutex);
        _lines.emplace_back(std::string(level == LogLevel::Warning ? "warning: " : "") + std::string(line));
    });
}

// Restores stderr, not an earlier sink. SetSink waits for a running write, so none reaches _lines
// afterwards.
LogCapture::~LogCapture() { Log::SetSink({}); }

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts matching lines, not occurrences within a line.
size_t LogCapture::Count(std::string_view fragment) const {
    std::lock_guard lock(_mutex);
    size_t n = 0;
    for (const auto& l : _lines)
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

}  // namespace qe
