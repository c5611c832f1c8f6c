#pragma once
#include <nlohmann/json_fwd.hpp>

#include <filesystem>

#include "engine/tiled/TiledLoadOptions.h"
#include "engine/tiled/TiledTileset.h"

namespace qe {

class TiledParseContext;
class TiledPropertyParser;

// Reads the tilesets of a map: embedded ones, and external .tsx or .tsj files found relative to the map.
class TiledTilesetParser final {
public:
    TiledTilesetParser(TiledParseContext& context, const TiledPropertyParser& properties,
                       const TiledLoadOptions& options, std::filesystem::path mapFolder);

    TiledTileset Parse(const nlohmann::json& entry) const;

private:
    TiledTileset ReadExternal(TiledTileset tileset) const;
    // An external file must be named relative to the map and stay inside the allowed folder.
    std::filesystem::path Resolve(const std::string& source) const;
    void ReadBody(TiledTileset& tileset, const nlohmann::json& node, const std::filesystem::path& folder) const;
    void ReadTiles(TiledTileset& tileset, const nlohmann::json& node) const;

    TiledParseContext& _context;
    const TiledPropertyParser& _properties;
    const TiledLoadOptions& _options;
    std::filesystem::path _mapFolder;
    std::filesystem::path _root;
};

}  // namespace qe
