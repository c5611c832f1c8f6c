#pragma once
#include <optional>
#include <string>

#include "engine/Math.h"
#include "engine/tiled/TiledMap.h"
#include "kit/LevelBounds.h"
#include "level/LevelTheme.h"

namespace qe {
class RectCollider;
class SceneObject;
class World;
}  // namespace qe

// What the builders of one level share while a map becomes scene objects. Map pixels have y down and the
// origin top-left; the world has one unit per tile, y up and the origin at the map's bottom-left corner.
struct LevelBuildContext {
    qe::World& world;
    qe::SceneObject& root;
    const qe::TiledMap& map;
    std::optional<qe::Vec2> spawn;
    std::optional<kit::LevelBounds> bounds;
    LevelTheme theme = LevelTheme::Meadow;

    float TileWidth() const { return map.tileWidth > 0 ? static_cast<float>(map.tileWidth) : 1.0f; }
    float TileHeight() const { return map.tileHeight > 0 ? static_cast<float>(map.tileHeight) : 1.0f; }
    qe::Vec2 ToWorld(float px, float py) const {
        return {px / TileWidth(), static_cast<float>(map.height) - py / TileHeight()};
    }
    // An object's box in world units: centre and size (a point has no size).
    qe::Vec2 Center(const qe::TiledObject& o) const;
    qe::Vec2 Size(const qe::TiledObject& o) const { return {o.width / TileWidth(), o.height / TileHeight()}; }
    // Middle of the bottom edge, where things standing on the ground have their origin.
    qe::Vec2 Foot(const qe::TiledObject& o) const;
    // "levels/level01.tmj: object 12: <what>", the form of every load error.
    std::string ErrorAt(const qe::TiledObject& o, const std::string& what) const;
    qe::SceneObject& Create(const std::string& name, qe::Vec2 position, float z = 0) const;
    // Where a point object is, or the centre of any other shape.
    qe::Vec2 PointOrCenter(const qe::TiledObject& o) const;

    // A trigger box on the object, `offset` from its origin.
    static qe::RectCollider& AddSensor(qe::SceneObject& object, qe::Vec2 size, qe::Vec2 offset);
};
