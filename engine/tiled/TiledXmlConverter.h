#pragma once
#include <nlohmann/json_fwd.hpp>

#include <string_view>

#include "engine/tiled/TiledXmlDocument.h"

namespace qe {

// Rewrites a Tiled XML map or tileset as the document Tiled's JSON form holds for it, so that both forms go
// through one reader with one set of checks. Attribute values Tiled writes as numbers or flags become JSON
// numbers and booleans; a value that is not one stays text, and the reader then refuses it by name.
class TiledXmlConverter final {
public:
    static nlohmann::json Document(const TiledXmlElement& root);

private:
    static nlohmann::json Map(const TiledXmlElement& map);
    static nlohmann::json Tileset(const TiledXmlElement& tileset);
    static nlohmann::json Tile(const TiledXmlElement& tile);
    static nlohmann::json Layer(const TiledXmlElement& layer);
    static void TileData(nlohmann::json& layer, const TiledXmlElement& data);
    static nlohmann::json Object(const TiledXmlElement& object);
    static nlohmann::json Points(std::string_view text);
    static nlohmann::json Properties(const TiledXmlElement& properties);
    static nlohmann::json PropertyValue(const TiledXmlElement& property, std::string_view type);
    // Copies the attributes, typed as the JSON form types them.
    static void Attributes(nlohmann::json& node, const TiledXmlElement& element);
    static bool IsLayer(std::string_view name);
};

}  // namespace qe
