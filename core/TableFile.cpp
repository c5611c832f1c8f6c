/*
 * Loads JSON tables and checks their outer shape before other code reads rows from them. Load
 * fetches the text and hands it to Parse; LoadObject and LoadArray build on Load, while ArrayRows
 * and DataRows check a table already parsed. Read errors and bad rows end in Fail, which logs and
 * throws, but a top level of the wrong kind makes LoadObject return nothing instead.
 */
#include "core/TableFile.h"

#include "core/DataTableError.h"
#include "engine/BoundedJson.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

// A table is a list of rows (or an object holding one) whose members are plain values: three levels are
// all a table needs, and a few more leave room for a member that holds a short list.
constexpr qe::JsonLimits kLimits{16u << 20, 8, 2'000'000};

// An empty list passes. Row numbers in the message count from 0.
void RequireObjectRows(const nlohmann::json& rows, std::string_view resource) {
    if (!rows.is_array()) TableFile::Fail(resource, "rows are not a list");
    for (size_t i = 0; i < rows.size(); ++i)
        if (!rows[i].is_object()) TableFile::Fail(resource, "row " + std::to_string(i) + " is not an object");
}

}  // namespace

nlohmann::json TableFile::Load(std::string_view resource) {
    const auto text = qe::Resources::LoadText(resource);
    if (!text) Fail(resource, "is missing or cannot be read");
    return Parse(*text, resource);
}

nlohmann::json TableFile::Parse(std::string_view text, std::string_view resource) {
    std::string why;
    std::optional<nlohmann::json> table = qe::ParseBoundedJson(text, kLimits, &why);
    if (!table) Fail(resource, "does not read: the text " + why);
    return std::move(*table);
}

std::optional<nlohmann::json> TableFile::LoadObject(std::string_view resource) {
    nlohmann::json table = Load(resource);
    if (!table.is_object()) return std::nullopt;
    return table;
}

nlohmann::json TableFile::LoadArray(std::string_view resource) {
    nlohmann::json rows = Load(resource);
    RequireObjectRows(rows, resource);
    return rows;
}

const nlohmann::json& TableFile::ArrayRows(const nlohmann::json& table, std::string_view resource) {
    RequireObjectRows(table, resource);
    return table;
}

// The result refers into `table`, so the table must outlive it.
const nlohmann::json& TableFile::DataRows(const nlohmann::json& table, std::string_view resource) {
    // Static because a reference to it is returned; a local array would be gone before the caller
    // used it.
    static const nlohmann::json none = nlohmann::json::array();
    // find also gives end() when the table is not an object, so that case yields no rows too.
    const auto it = table.find("data");
    if (it == table.end()) return none;
    RequireObjectRows(*it, resource);
    return *it;
}

// Must not return: Load and Parse dereference their optional right after the call that guards it.
void TableFile::Fail(std::string_view resource, std::string_view problem) {
    const std::string message = "Data table '" + std::string(resource) + "' " + std::string(problem);
    qe::Log::Warning(message);
    throw DataTableError(message);
}
