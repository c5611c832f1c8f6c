#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/tiled/TiledRequirement.h"

namespace qe {

class TiledProjectTypes;

struct TiledLoadOptions {
    using FileReader = std::function<std::optional<std::string>(const std::filesystem::path&)>;

    // The project's custom types (not owned): they fill in class defaults and check property types.
    const TiledProjectTypes* types = nullptr;
    // The classes an object may have; when empty, the object classes of `types`; with neither, any class.
    std::vector<std::string> knownClasses;
    std::vector<TiledRequirement> required;
    // Replace group layers by their children (names, offsets, opacity, visibility and properties combined).
    bool flattenGroups = false;
    // External tilesets must lie inside this folder; empty means the map's own folder.
    std::filesystem::path tilesetRoot;
    // Reads external tilesets (and the map for LoadFile); empty means SDL's file streams.
    FileReader readFile;
};

}  // namespace qe
