#include "engine/tiled/TiledParseContext.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "engine/tiled/TiledError.h"

namespace qe {

void TiledParseContext::Fail(std::string_view what) const {
    std::string message = _file + ": ";
    if (!_where.empty()) message += _where + ": ";
    if (_objectId) message += "object " + std::to_string(*_objectId) + ": ";
    message += what;
    throw TiledError{_file, _objectId, std::move(message)};
}

int TiledParseContext::Int(const nlohmann::json& node, const char* key, int fallback) const {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    if (!it->is_number_integer()) Fail(std::string("'") + key + "' must be an integer");
    const int64_t value = it->get<int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        Fail(std::string("'") + key + "' is out of range");
    return static_cast<int>(value);
}

double TiledParseContext::Number(const nlohmann::json& node, const char* key, double fallback) const {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    if (!it->is_number()) Fail(std::string("'") + key + "' must be a number");
    return it->get<double>();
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
    return &*it;
}

std::string TiledParseContext::ClassName(const nlohmann::json& node) const {
    std::string name = String(node, "type");
    if (name.empty()) name = String(node, "class");
    return name;
}

}  // namespace qe
