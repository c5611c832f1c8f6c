#include "services/RemoteConfigDocument.h"

#include <nlohmann/json.hpp>

#include <cmath>

std::optional<RemoteConfigDocument::Values> RemoteConfigDocument::Parse(std::string_view text, std::string& error) {
    // Nested values are refused while parsing, so a hostile document cannot build deep trees.
    bool nested = false;
    const auto flatOnly = [&nested](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > 1) nested = true;
        return !nested;
    };
    nlohmann::json document = nlohmann::json::parse(text, flatOnly, false);
    if (document.is_discarded()) {
        error = nested ? "a member holds an object or a list" : "not JSON";
        return std::nullopt;
    }
    if (!document.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : document.items()) {
        if (!value.is_number() || !std::isfinite(value.get<double>())) {
            error = "member \"" + key + "\" is not a number";
            return std::nullopt;
        }
        values[key] = value.get<double>();
    }
    return values;
}
