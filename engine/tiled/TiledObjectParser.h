#pragma once
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "engine/tiled/TiledLoadOptions.h"
#include "engine/tiled/TiledObject.h"

namespace qe {

class TiledParseContext;
class TiledPropertyParser;
struct TiledMap;
struct TiledPropertyType;

// Reads the objects of object layers: shape, class, and properties completed from the tile and the class.
class TiledObjectParser final {
public:
    // `map` supplies the tilesets that tile objects take their class and properties from.
    TiledObjectParser(TiledParseContext& context, const TiledPropertyParser& properties,
                      const TiledLoadOptions& options, const TiledMap& map);

    TiledObject Parse(const nlohmann::json& node) const;

private:
    void ReadShape(TiledObject& object, const nlohmann::json& node) const;
    std::vector<Vec2> ReadPoints(const nlohmann::json& list) const;
    void ReadTile(TiledObject& object, const nlohmann::json& node) const;
    void CheckKnown(const std::string& className) const;
    void InheritTile(TiledObject& object, const TiledPropertyType* type) const;

    TiledParseContext& _context;
    const TiledPropertyParser& _properties;
    const TiledLoadOptions& _options;
    const TiledMap& _map;
    // Sorted; empty means any class is accepted.
    std::vector<std::string> _known;
};

}  // namespace qe
