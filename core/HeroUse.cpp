/*
 * Converts the hero roster between a list of records and its saved text, with a strict and a
 * forgiving way back. Parse accepts the whole text or nothing; Recover tries Parse first and goes
 * through the records one by one only when that fails. Both cut the text into views of the
 * caller's buffer with the same helpers, so the buffer has to stay alive during the call.
 */
#include "core/HeroUse.h"

#include <charconv>

#include "core/UtilsLocal.h"

namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Keeps empty pieces: "1||0" gives three with an empty middle one, and an empty text gives one
// empty piece. Callers rely on this to count fields exactly.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const size_t at = text.find(separator);
        pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + 1);
    }
}

// from_chars refuses a leading plus, so one is removed first and "+5" gives 5. The number must use
// up the whole text: "5x" fails, and so does a value too large for an int.
std::optional<int> ParseInt(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Far more heroes than the game has; past this a damaged text is noise, and it is kept whole anyway.
constexpr size_t kMaxRecovered = 1000;

}  // namespace

std::string HeroUse::ToText(const std::vector<HeroUse>& heroes) {
    std::string text;
    for (const HeroUse& hero : heroes) {
        text += std::to_string(hero.Id) + UtilsLocal::WordSeparate + std::to_string(hero.Level) +
                UtilsLocal::WordSeparate + std::to_string(hero.Unlock) + UtilsLocal::LineSeparate;
    }
    return text;
}

std::optional<std::vector<HeroUse>> HeroUse::Parse(std::string_view text) {
    text = Trim(text);
    // The closing separator is required, so a text cut off inside its last record is refused. An
    // empty text is refused too, although ToText writes one for an empty list.
    if (text.empty() || text.back() != UtilsLocal::LineSeparate) return std::nullopt;
    // The last separator ends a record. Left in place, it would make Split add an empty piece, and
    // the field count below would refuse a good text.
    text.remove_suffix(1);
    std::vector<HeroUse> heroes;
    for (std::string_view record : Split(text, UtilsLocal::LineSeparate)) {
        const auto fields = Split(record, UtilsLocal::WordSeparate);
        if (fields.size() != 3) return std::nullopt;
        const auto id = ParseInt(Trim(fields[0]));
        const auto level = ParseInt(Trim(fields[1]));
        const auto unlock = ParseInt(Trim(fields[2]));
        if (!id || !level || !unlock) return std::nullopt;
        heroes.push_back({*id, *level, *unlock});
    }
    return heroes;
}

std::vector<HeroUse> HeroUse::Recover(std::string_view text, std::vector<std::string>& damaged) {
    if (auto whole = Parse(text)) return std::move(*whole);
    text = Trim(text);
    // Unlike in Parse, the closing separator may be missing: "1|2|1#2|1" still gives two entries,
    // the second with Unlock 0 and "hero 2.Unlock" in `damaged`.
    if (!text.empty() && text.back() == UtilsLocal::LineSeparate) text.remove_suffix(1);
    std::vector<HeroUse> heroes;
    if (text.empty()) return heroes;
    // The roster is by position (entry n is hero n + 1), so a damaged entry keeps its place: the fields that
    // read are kept and the others take a new hero's values.
    for (std::string_view record : Split(text, UtilsLocal::LineSeparate)) {
        const size_t index = heroes.size();
        if (index == kMaxRecovered) {
            damaged.push_back("the entries after hero " + std::to_string(kMaxRecovered));
            break;
        }
        const std::string name = "hero " + std::to_string(index + 1);
        const auto fields = Split(record, UtilsLocal::WordSeparate);
        // A wrong count is noted but does not drop the entry: missing fields are replaced one by
        // one below, and extra ones are ignored.
        if (fields.size() != 3) damaged.push_back(name + ": " + std::to_string(fields.size()) + " fields");
        // Hero 1 is owned from the start, as on a first launch.
        HeroUse hero{static_cast<int>(index + 1), 1, index == 0 ? 1 : 0};
        const char* names[] = {"Id", "Level", "Unlock"};
        // Same order as `names` and as the fields in the text; the three must change together.
        int* targets[] = {&hero.Id, &hero.Level, &hero.Unlock};
        for (size_t f = 0; f < 3; ++f) {
            const auto value = f < fields.size() ? ParseInt(Trim(fields[f])) : std::nullopt;
            if (value)
                *targets[f] = *value;
            else
                damaged.push_back(name + "." + names[f]);
        }
        heroes.push_back(hero);
    }
    return heroes;
}
