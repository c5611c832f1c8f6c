#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

// One row object of a data table. Every value is taken as text and then parsed, so "12" and 12 read alike.
class TableRow final {
public:
    TableRow(const nlohmann::json& row, std::string file, size_t index);

    // A decimal integer; a missing or malformed value is a DataTableError naming file, row and member.
    int Int(std::string_view member) const;
    // A decimal number with a point (or an integer); errors as for Int.
    float Float(std::string_view member) const;
    // The value as text; a missing member reads "".
    std::string Text(std::string_view member) const;
    // A decimal integer, or 0 when the member is missing or malformed.
    int TolerantInt(std::string_view member) const;

private:
    [[noreturn]] void Fail(std::string_view member, std::string_view problem) const;

    const nlohmann::json& _row;
    std::string _file;
    size_t _index;
};
