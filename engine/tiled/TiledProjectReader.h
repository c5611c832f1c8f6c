#pragma once
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tiled/TiledParseContext.h"
#include "engine/tiled/TiledProjectTypes.h"
#include "engine/tiled/TiledPropertyParser.h"

namespace qe {

// Reads the `propertyTypes` of a project file. Classes are resolved depth first so that a member's class
// already holds its own defaults; throws TiledError (TiledProjectTypes catches it).
class TiledProjectReader final {
public:
    explicit TiledProjectReader(std::string file) : _context(std::move(file)), _parser(_context, &_types) {}

    TiledProjectTypes Read(std::string_view json);

private:
    enum class State { Unseen, Resolving, Done };

    void Declare(const nlohmann::json& entry);
    std::vector<std::string> Strings(const nlohmann::json& entry, const char* key) const;
    // `depth` counts the classes whose members led here.
    void Resolve(const std::string& name, int depth);
    TiledProperty ReadMember(const std::string& owner, const nlohmann::json& member, int depth);
    static nlohmann::json EmptyValue(TiledPropertyKind kind);

    TiledParseContext _context;
    TiledProjectTypes _types;
    TiledPropertyParser _parser;
    std::map<std::string, nlohmann::json> _members;
    std::map<std::string, State> _state;
};

}  // namespace qe
