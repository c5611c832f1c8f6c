#pragma once
#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qe {

// How much a JSON text from outside may hold. Deep nesting is refused while parsing, before it can overflow
// the stack of anything that walks or prints the tree; the value count bounds the memory the tree takes.
struct JsonLimits {
    size_t maxBytes = 8u << 20;
    int maxDepth = 64;
    size_t maxValues = 2'000'000;
};

// Parses without throwing. Nothing, with the reason in `error`, for text that is not JSON, that holds a number
// no double can hold, or that goes past a limit.
template <class Json = nlohmann::json>
std::optional<Json> ParseBoundedJson(std::string_view text, const JsonLimits& limits, std::string* error = nullptr) {
    auto fail = [&](std::string why) -> std::optional<Json> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (text.size() > limits.maxBytes)
        return fail("is " + std::to_string(text.size()) + " bytes, more than the " + std::to_string(limits.maxBytes) +
                    " allowed");
    // Thrown from the parser's callback so that a refused text is not read to its end.
    struct LimitReached {};
    bool tooDeep = false;
    bool tooMany = false;
    size_t values = 0;
    const auto watch = [&](int depth, typename Json::parse_event_t event, Json&) {
        using Event = typename Json::parse_event_t;
        const bool opens = event == Event::object_start || event == Event::array_start;
        // The opening bracket of a container at depth d makes its members d + 1 deep.
        if (opens && depth >= limits.maxDepth) tooDeep = true;
        if ((opens || event == Event::value) && ++values > limits.maxValues) tooMany = true;
        if (tooDeep || tooMany) throw LimitReached{};
        return true;
    };
    Json parsed;
    try {
        parsed = Json::parse(text.begin(), text.end(), watch, false);
    } catch (const LimitReached&) {
    } catch (const std::exception& problem) {
        return fail(std::string("does not parse: ") + problem.what());
    }
    if (tooDeep) return fail("nests values more than " + std::to_string(limits.maxDepth) + " deep");
    if (tooMany) return fail("holds more than " + std::to_string(limits.maxValues) + " values");
    if (parsed.is_discarded()) return fail("is not JSON (or holds a number out of range)");
    return parsed;
}

}  // namespace qe
