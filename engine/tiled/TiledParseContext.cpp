/*
 * Reads typed fields out of JSON nodes and turns what does not fit into a TiledError that says
 * where the parse stands. The optional readers look a key up, return the fallback when it is
 * absent, and call Fail when the value has the wrong type or range. Fail puts the file, place and
 * object id held by the context in front of the reason, so these must be set before the node they
 * describe is read.
 */
#include "engine/tiled/TiledParseContext.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "engine/tiled/TiledError.h"
#include "engine/tiled/TiledLimits.h"

namespace qe {

// With file a.tmj, place "layer 'Ground'" and object id 7, the message reads "a.tmj: layer
// 'Ground': object 7: " and then the reason.
void TiledParseContext::Fail(std::string_view what) const {
    std::string message = _file + ": ";
    if (!_where.empty()) message += _where + ": ";
    if (_objectId) message += "object " + std::to_string(*_objectId) + ": ";
    message += what;
    throw TiledError{_file, _objectId, std::move(message)};
}

void TiledParseContext::Spend(size_t& total, size_t amount, size_t limit, std::string_view what) const {
    // Subtracting avoids computing total + amount, which could wrap; the first test keeps limit -
    // amount from going below zero. With limit 100 and total 90, an amount of 10 passes and 11
    // fails.
    if (amount > limit || total > limit - amount)
        Fail("holds more than " + std::to_string(limit) + " " + std::string(what) + " (the most a map may have)");
    total += amount;
}

int TiledParseContext::Int(const nlohmann::json& node, const char* key, int fallback) const {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    // A JSON 3.0 is floating point to the library and fails here, as does null; the fallback is
    // for an absent key.
    if (!it->is_number_integer()) Fail(std::string("'") + key + "' must be an integer");
    // An unsigned number past the int64 range would wrap when read as signed.
    const bool fits = it->is_number_unsigned() ? it->get<uint64_t>() <= uint64_t{std::numeric_limits<int>::max()}
                                               : it->get<int64_t>() >= std::numeric_limits<int>::min() &&
                                                     it->get<int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) Fail(std::string("'") + key + "' is out of range");
    return static_cast<int>(it->get<int64_t>());
}

double TiledParseContext::Number(const nlohmann::json& node, const char* key, double fallback) const {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    if (!it->is_number()) Fail(std::string("'") + key + "' must be a number");
    const double value = it->get<double>();
    // The negated <= also catches NaN, which compares false with everything.
    if (!(std::fabs(value) <= TiledLimits::kMaxMagnitude)) Fail(std::string("'") + key + "' is out of range");
    return value;
}

bool TiledParseContext::Bool(const nlohmann::json& node, const char* key, bool fallback) const {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    if (!it->is_boolean()) Fail(std::string("'") + key + "' must be true or false");
    return it->get<bool>();
}

std::string TiledParseContext::String(const nlohmann::json& node, const char* key, std::string_view fallback) const {
    auto it = node.find(key);
    if (it == node.end()) return std::string(fallback);
    if (!it->is_string()) Fail(std::string("'") + key + "' must be a string");
    return it->get<std::string>();
}

int TiledParseContext::RequireInt(const nlohmann::json& node, const char* key) const {
    if (!node.contains(key)) Fail(std::string("'") + key + "' is missing");
    return Int(node, key, 0);
}

std::string TiledParseContext::RequireString(const nlohmann::json& node, const char* key) const {
    if (!node.contains(key)) Fail(std::string("'") + key + "' is missing");
    return String(node, key);
}

const nlohmann::json* TiledParseContext::Array(const nlohmann::json& node, const char* key) const {
    auto it = node.find(key);
    if (it == node.end()) return nullptr;
    if (!it->is_array()) Fail(std::string("'") + key + "' must be an array");
    // Points into `node`, so it is valid while that JSON lives unchanged.
    return &*it;
}

std::string TiledParseContext::ClassName(const nlohmann::json& node) const {
    std::string name = String(node, "type");
    if (name.empty()) name = String(node, "class");
    return name;
}

}  // namespace qe
