#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

// Reads the shipped JSON tables. A missing file or a text that is not JSON is a DataTableError naming it.
class TableFile final {
public:
    // The parsed text of the resource ("Json/Booster"), whatever its top level.
    static nlohmann::json Load(std::string_view resource);
    // The same for a text already read; `resource` names it in the error.
    static nlohmann::json Parse(std::string_view text, std::string_view resource);
    // The top-level object, or nothing when the top level is not an object.
    static std::optional<nlohmann::json> LoadObject(std::string_view resource);
    // The rows of a table whose whole text is an array of row objects.
    static nlohmann::json LoadArray(std::string_view resource);
    // A parsed table that must be an array of row objects.
    static const nlohmann::json& ArrayRows(const nlohmann::json& table, std::string_view resource);
    // The rows under "data" of a table object; none when there is no "data". Rows must be objects.
    static const nlohmann::json& DataRows(const nlohmann::json& table, std::string_view resource);

    [[noreturn]] static void Fail(std::string_view resource, std::string_view problem);
};
