/*
 * Converts the boxes of map objects into world positions and creates scene objects under the
 * level's root. The position helpers allow for the two corners from which map objects are measured
 * and leave the flip of the y axis to ToWorld.
 */
#include "level/LevelBuildContext.h"

#include "engine/SceneObject.h"
#include "engine/World.h"

qe::Vec2 LevelBuildContext::Center(const qe::TiledObject& o) const {
    // A tile object hangs from its bottom-left corner; every other shape from its top-left.
    if (!o.tile.Empty()) return ToWorld(o.x + o.width * 0.5f, o.y - o.height * 0.5f);
    return ToWorld(o.x + o.width * 0.5f, o.y + o.height * 0.5f);
}

qe::Vec2 LevelBuildContext::Foot(const qe::TiledObject& o) const {
    // For a tile object y is already the bottom edge, so no height is added.
    if (!o.tile.Empty()) return ToWorld(o.x + o.width * 0.5f, o.y);
    return ToWorld(o.x + o.width * 0.5f, o.y + o.height);
}

std::string LevelBuildContext::ErrorAt(const qe::TiledObject& o, const std::string& what) const {
    return map.file + ": object " + std::to_string(o.id) + ": " + what;
}

qe::SceneObject& LevelBuildContext::Create(const std::string& name, qe::Vec2 position, float z) const {
    qe::SceneObject& object = world.CreateObject(name, &root);
    object.GetTransform().pos = {position.x, position.y, z};
    return object;
}
