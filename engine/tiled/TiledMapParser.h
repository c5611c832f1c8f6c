#pragma once
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/tiled/TiledLoadOptions.h"
#include "engine/tiled/TiledMap.h"
#include "engine/tiled/TiledParseContext.h"
#include "engine/tiled/TiledPropertyParser.h"

namespace qe {

// Reads a whole map document: header, tilesets and the layer tree. Throws TiledError (TiledLoader catches it).
class TiledMapParser final {
public:
    TiledMapParser(std::string name, std::filesystem::path file, const TiledLoadOptions& options);

    // A map in either of Tiled's forms (see TiledFormat).
    TiledMap Parse(std::string_view text);

private:
    void ReadHeader(const nlohmann::json& root);
    void ReadTilesets(const nlohmann::json& root);
    // `depth` counts the groups around the list; past TiledLimits::kMaxGroupDepth the map is refused.
    std::vector<TiledLayer> ReadLayers(const nlohmann::json* list, const std::string& path, int depth);
    TiledLayer ReadLayer(const nlohmann::json& node, const std::string& path, int depth);
    // Fails for a map or layer larger than TiledLimits allows, before anything is allocated for it.
    void CheckSize(int width, int height, const char* what) const;
    void ReadTileLayer(TiledLayer& layer, const nlohmann::json& node);
    void ReadObjectLayer(TiledLayer& layer, const nlohmann::json& node);
    void CheckCells(const TiledLayer& layer) const;

    TiledParseContext _context;
    TiledPropertyParser _properties;
    const TiledLoadOptions& _options;
    std::filesystem::path _file;
    TiledMap _map;
};

}  // namespace qe
