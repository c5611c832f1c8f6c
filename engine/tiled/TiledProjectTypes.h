#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tiled/TiledPropertyType.h"
#include "engine/tiled/TiledResult.h"

namespace qe {

// The custom types declared by a Tiled project file (its `propertyTypes`).
class TiledProjectTypes final {
public:
    static TiledResult<TiledProjectTypes> Parse(std::string_view json, std::string_view fileName);
    static TiledResult<TiledProjectTypes> LoadFile(const std::filesystem::path& file);
    // "levels/quorrel.tiled-project" under the assets folder.
    static TiledResult<TiledProjectTypes> LoadAsset(std::string_view relativeFile);

    const TiledPropertyType* Find(std::string_view name) const;
    const TiledPropertyType* FindClass(std::string_view name) const;
    const TiledPropertyType* FindEnum(std::string_view name) const;
    // The classes usable as object classes, sorted.
    std::vector<std::string> ObjectClassNames() const;
    const std::vector<TiledPropertyType>& Types() const { return _types; }

    // Adds or replaces a type whose members are already resolved.
    void Add(TiledPropertyType type);

private:
    std::vector<TiledPropertyType> _types;
};

}  // namespace qe
