#pragma once
#include <filesystem>
#include <string_view>

#include "engine/tiled/TiledLoadOptions.h"
#include "engine/tiled/TiledMap.h"
#include "engine/tiled/TiledResult.h"

namespace qe {

// Loads orthogonal Tiled maps, XML (.tmx) or JSON (.tmj), with their external tilesets in either form (.tsx,
// .tsj). Never throws: a bad map gives an error naming the map and, where it applies, the object id.
class TiledLoader final {
public:
    static TiledResult<TiledMap> LoadFile(const std::filesystem::path& file, const TiledLoadOptions& options = {});
    // A map under the assets folder, e.g. "levels/Level 1.tmj"; errors name it that way.
    static TiledResult<TiledMap> LoadAsset(std::string_view relativeFile, const TiledLoadOptions& options = {});
    // `file` names the map in errors, is where external tilesets are resolved from, and by its extension
    // says which form `text` is in (see TiledFormat).
    static TiledResult<TiledMap> Parse(std::string_view text, const std::filesystem::path& file,
                                       const TiledLoadOptions& options = {});
};

}  // namespace qe
