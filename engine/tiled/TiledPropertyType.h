#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/tiled/TiledProperties.h"

namespace qe {

enum class TiledTypeKind { Class, Enum };

// A custom type of the Tiled project: a class with members and their defaults, or an enum.
struct TiledPropertyType {
    std::string name;
    TiledTypeKind kind = TiledTypeKind::Class;
    // Class: every member with its default, nested classes filled in from their own types.
    TiledProperties members;
    // What the class may be used as ("object", "tile", "property", ...); empty means anything (Tiled 1.8).
    std::vector<std::string> useAs;
    // Enum: the value names; stored in maps as the name, or as the index when `storesInt`.
    std::vector<std::string> values;
    bool storesInt = false;
    // A flags enum stores a comma-separated list of names, or a bit mask.
    bool valuesAsFlags = false;

    bool UsableAsObject() const;
    // The index of an enum value's name, or -1.
    int IndexOf(std::string_view value) const;
};

}  // namespace qe
