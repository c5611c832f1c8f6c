/*
 * Reads members of one JSON row as text, int or float. Numeric reads go through Text, which
 * flattens the JSON value to a string, and then through ParseNumber, which accepts a value only
 * when the whole trimmed text parses. Int and Float report a bad member through Fail, while
 * TolerantInt turns the same failure into 0.
 */
#include "core/TableRow.h"

#include <charconv>
#include <optional>

#include "core/DataTableError.h"
#include "engine/Log.h"

namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// from_chars takes no leading plus sign, so one is dropped first. Requiring the end pointer to
// reach the end of the text rejects "12abc", and "3.5" as an int; a value too large for T also
// gives nullopt.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string AsText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    return value.dump();
}

}  // namespace

// The row is kept by reference, so the JSON must outlive this object.
TableRow::TableRow(const nlohmann::json& row, std::string file, size_t index)
    : _row(row), _file(std::move(file)), _index(index) {}

std::string TableRow::Text(std::string_view member) const {
    const auto it = _row.find(member);
    return it == _row.end() ? std::string() : AsText(*it);
}

int TableRow::Int(std::string_view member) const {
    // Text gives an empty string for both a missing member and a null one, so absence is tested
    // first to get its own message.
    if (!_row.contains(member)) Fail(member, "is missing");
    const std::string text = Text(member);
    if (const auto value = ParseNumber<int>(text)) return *value;
    Fail(member, "is not an integer: '" + text + "'");
}

float TableRow::Float(std::string_view member) const {
    if (!_row.contains(member)) Fail(member, "is missing");
    const std::string text = Text(member);
    if (const auto value = ParseNumber<float>(text)) return *value;
    Fail(member, "is not a number: '" + text + "'");
}

int TableRow::TolerantInt(std::string_view member) const { return ParseNumber<int>(Text(member)).value_or(0); }

void TableRow::Fail(std::string_view member, std::string_view problem) const {
    const std::string message = "Data table '" + _file + "', row " + std::to_string(_index) + ": member '" +
                                std::string(member) + "' " + std::string(problem);
    qe::Log::Warning(message);
    throw DataTableError(message);
}
