#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qe {

// What a parse is reading (the file, the object) and the field readers that fail with that in the message.
// Failing throws a TiledError, which TiledLoader and TiledProjectTypes catch at their edge.
class TiledParseContext final {
public:
    explicit TiledParseContext(std::string file) : _file(std::move(file)) {}

    const std::string& File() const { return _file; }
    std::optional<int> ObjectId() const { return _objectId; }
    void SetObjectId(std::optional<int> id) { _objectId = id; }
    // Where in the file the parse is, e.g. "layer 'Ground'"; said before the reason.
    void SetWhere(std::string where) { _where = std::move(where); }

    [[noreturn]] void Fail(std::string_view what) const;
    // Adds `amount` to a running total of the file (layers, cells, objects, points) and fails once the total
    // passes `limit`, naming `what`.
    void Spend(size_t& total, size_t amount, size_t limit, std::string_view what) const;

    // What the whole file has used so far, against the limits of TiledLimits.
    struct Totals {
        size_t layers = 0;
        size_t cells = 0;
        size_t objects = 0;
        size_t points = 0;
    };
    Totals totals;

    // Optional fields give the fallback when absent and fail when present with another JSON type. Numbers
    // beyond TiledLimits::kMaxMagnitude fail too.
    int Int(const nlohmann::json& node, const char* key, int fallback) const;
    double Number(const nlohmann::json& node, const char* key, double fallback) const;
    bool Bool(const nlohmann::json& node, const char* key, bool fallback) const;
    std::string String(const nlohmann::json& node, const char* key, std::string_view fallback = {}) const;
    int RequireInt(const nlohmann::json& node, const char* key) const;
    std::string RequireString(const nlohmann::json& node, const char* key) const;
    // The array under key, or nullptr when absent; fails when it is something else.
    const nlohmann::json* Array(const nlohmann::json& node, const char* key) const;
    // An object's or tile's class: `type`, or `class` as Tiled 1.9 wrote it.
    std::string ClassName(const nlohmann::json& node) const;

private:
    std::string _file;
    std::optional<int> _objectId;
    std::string _where;
};

}  // namespace qe
