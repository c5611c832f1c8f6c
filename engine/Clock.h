#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qe {

// A local calendar moment to the second. Stored moments use ToText(), which Parse() reads back exactly.
struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    auto operator<=>(const DateTime&) const = default;

    // "2026-12-23 13:05:09"
    std::string ToText() const;
    static std::optional<DateTime> Parse(std::string_view text);

    // Seconds since 1970-01-01 00:00:00 of the same (local) calendar; no time zone arithmetic.
    int64_t ToSeconds() const;
    static DateTime FromSeconds(int64_t seconds);

    DateTime AddSeconds(int64_t seconds) const { return FromSeconds(ToSeconds() + seconds); }
    DateTime AddDays(int days) const { return AddSeconds(int64_t{days} * 86400); }
    DateTime Date() const { return {year, month, day, 0, 0, 0}; }
    int DayOfWeek() const;  // 0 = Sunday
    bool IsValid() const;
};

// The local clock. Tests replace the source to move time.
class Clock final {
public:
    using Source = std::function<DateTime()>;
    static DateTime Now();
    static void SetSource(Source source);  // empty restores the system clock
    static DateTime SystemNow();
};

// Sets the clock to a fixed moment while it lives; Advance moves it on.
class FakeClock final {
public:
    explicit FakeClock(DateTime start);
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;
    void Set(DateTime now) { _now = now; }
    void Advance(int64_t seconds) { _now = _now.AddSeconds(seconds); }
    DateTime Now() const { return _now; }

private:
    DateTime _now;
};

}  // namespace qe
