#pragma once

namespace qe {
class SceneObject;
}
class DialogFeature;
class WorldMapManager;

// Lays out what floats over the map: the currency counters along the top, the menu buttons down both
// sides and the heroes, boosters and PLAY buttons along the bottom; and the map's dialogs.
class MapHud final {
public:
    static void Build(qe::SceneObject& canvas, WorldMapManager& map, DialogFeature& feature);
    static void BuildDialogs(qe::SceneObject& dialogCanvas, WorldMapManager& map);
};
