#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace qe {

// Plain-line diagnostics: a debug line, a message or a warning, nothing more. Thread-safe. Debug lines
// reach stderr only when $QUORREL_DEBUG_LOG is set (a sink, such as a test's capture, gets them all).
enum class LogLevel { Debug, Message, Warning };

class Log final {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view line);
    static void Message(std::string_view line);
    static void Warning(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    // Replaces where lines go (stderr by default); an empty sink restores the default.
    static void SetSink(Sink sink);
};

// Collects every line written while it lives; tests use it to check what was logged.
class LogCapture final {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    bool Contains(std::string_view fragment) const;
    size_t Count(std::string_view fragment) const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

}  // namespace qe
