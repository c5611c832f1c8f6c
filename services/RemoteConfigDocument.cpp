/*
 * Parses a flat JSON object into numbers in two passes: a parser callback drops nested values and
 * remembers the first wanted key holding one, then the remaining members are checked and copied.
 * Any failure returns nothing, with the reason in `error`.
 */
#include "services/RemoteConfigDocument.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

std::optional<RemoteConfigDocument::Values> RemoteConfigDocument::Parse(std::string_view text, std::string& error,
                                                                        std::span<const std::string_view> keys) {
    const auto wanted = [&keys](const std::string& key) {
        return keys.empty() || std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    // Nested values are never kept while parsing, so a hostile document cannot build deep trees; a key the game
    // reads that holds one makes the document malformed.
    std::string nestedKey;
    std::string lastKey;
    const auto flatOnly = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (depth == 1 && event == Event::key) lastKey = parsed.get<std::string>();
        if (event != Event::object_start && event != Event::array_start) return true;
        // Depth 0 is the document's own opening bracket and must be kept; a bracket at depth 1 is
        // the value of lastKey.
        if (depth == 0) return true;
        if (depth == 1 && nestedKey.empty() && wanted(lastKey)) nestedKey = lastKey;
        return false;
    };
    if (text.size() > kMaxBytes) {
        error = "larger than " + std::to_string(kMaxBytes) + " bytes";
        return std::nullopt;
    }
    nlohmann::json document;
    try {
        // With exceptions turned off, a syntax error comes back as a discarded value; the catch
        // gives a thrown JSON exception the same form.
        document = nlohmann::json::parse(text, flatOnly, false);
    } catch (const nlohmann::json::exception&) {
        document = nlohmann::json(nlohmann::json::value_t::discarded);
    }
    // Tested first so the message can name the member: {"LevelPopup": [5] is reported as a nested
    // value although its closing brace is missing too.
    if (!nestedKey.empty()) {
        error = "member \"" + nestedKey + "\" holds an object or a list";
        return std::nullopt;
    }
    if (document.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    if (!document.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : document.items()) {
        // Members the game does not read may hold anything.
        if (!wanted(key)) continue;
        // A quoted "5" or a boolean is refused. A wanted key that is absent is no error; it is
        // just missing from the result.
        if (!value.is_number() || !std::isfinite(value.get<double>())) {
            error = "member \"" + key + "\" is not a number";
            return std::nullopt;
        }
        values[key] = value.get<double>();
    }
    return values;
}
