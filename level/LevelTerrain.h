#pragma once
#include <optional>
#include <string>

struct LevelBuildContext;

// Turns the tile layers of a map into the level's ground: a solid and a one-way collision grid and the
// terrain's drawing. A cell's collision and look come from its tile's "collision" and "material"
// properties; a layer's own "collision" property, when set, overrides the tiles'.
class LevelTerrain final {
public:
    static std::optional<std::string> Build(LevelBuildContext& context);
};
