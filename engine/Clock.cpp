/*
 * Converts between calendar fields and a count of seconds from 1970, and supplies the current
 * local moment. The arithmetic goes through a day number: DaysFromCivil packs a date into one
 * integer and CivilFromDays unpacks it, so adding time, finding weekdays and checking dates need
 * no month tables. Now asks a replaceable source shared by the whole program and falls back to the
 * system clock while that source is empty. FakeClock fills the source when built and empties it
 * when destroyed.
 */
#include "engine/Clock.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace qe {
namespace {

Clock::Source& CurrentSource() {
    static Clock::Source source;
    return source;
}

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last: 1970-01-01 becomes day 306 of
    // year 1969, and the result is 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    // Integer division truncates toward zero, so a negative year is shifted first to round the
    // 400-year era down.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Taking out the leap days first lets the division by 365 give the right year, even on a leap
    // year's last day.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

bool ReadNumber(std::string_view text, size_t pos, size_t len, int& out) {
    if (pos + len > text.size()) return false;
    const char* first = text.data() + pos;
    auto [ptr, ec] = std::from_chars(first, first + len, out);
    // The whole field must be consumed, so "1x" fails although from_chars reads the 1.
    return ec == std::errc{} && ptr == first + len;
}

}  // namespace

std::string DateTime::ToText() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    DateTime t;
    if (!ReadNumber(text, 0, 4, t.year) || !ReadNumber(text, 5, 2, t.month) || !ReadNumber(text, 8, 2, t.day) ||
        !ReadNumber(text, 11, 2, t.hour) || !ReadNumber(text, 14, 2, t.minute) || !ReadNumber(text, 17, 2, t.second))
        return std::nullopt;
    if (!t.IsValid()) return std::nullopt;
    return t;
}

bool DateTime::IsValid() const {
    if (month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59)
        return false;
    int y, m, d;
    // A day past the month's end comes back as another date: April 31 returns as May 1 and is
    // rejected.
    CivilFromDays(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)), y, m, d);
    return y == year && m == month && d == day;
}

int64_t DateTime::ToSeconds() const {
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 + hour * 3600 +
           minute * 60 + second;
}

DateTime DateTime::FromSeconds(int64_t seconds) {
    int64_t days = seconds / 86400;
    int64_t rest = seconds % 86400;
    // The remainder takes the sign of the dividend: -1 second gives rest -1, which becomes 86399
    // on day -1, or 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    DateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

int DateTime::DayOfWeek() const {
    const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // The inner steps bring negative days into 0..6: day -1 gives 6, then (6 + 4) % 7 = 3, a
    // Wednesday.
    return static_cast<int>(((days % 7 + 7) % 7 + 4) % 7);  // 1970-01-01 was a Thursday
}

DateTime Clock::SystemNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

DateTime Clock::Now() {
    auto& source = CurrentSource();
    return source ? source() : SystemNow();
}

void Clock::SetSource(Source source) { CurrentSource() = std::move(source); }

FakeClock::FakeClock(DateTime start) : _now(start) {
    // The source reads _now through this object's address, so Set and Advance show in the next
    // Clock::Now.
    Clock::SetSource([this] { return _now; });
}

FakeClock::~FakeClock() { Clock::SetSource({}); }

}  // namespace qe
