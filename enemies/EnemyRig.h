#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"
#include "level/LevelObjectFields.h"

struct LevelBuildContext;
namespace qe {
class SceneObject;
struct TiledObject;
}  // namespace qe
class HealthCustom;

// The parts every enemy is made of: its object (tag "Enemies", its box), health with its scaling, touch
// damage, sleep distance and its skeleton; walkers also get a character that runs and patrols.
namespace EnemyRig {
struct Shape {
    qe::Vec2 box{0.9f, 1.0f};
    std::string skeleton;
    float modelScale = 1;
    bool walker = false;
    bool flyer = false;
    bool artFacesRight = false;  // the skeleton is drawn looking right (its model is mirrored)
};
// The map properties every enemy reads (walkers also read their patrol's), with the fields they land in.
std::vector<LevelObjectProperty> Properties(bool walker);
qe::SceneObject& Build(LevelBuildContext& c, const qe::TiledObject& o, const std::string& name, const Shape& shape);
// The same parts on an object made elsewhere (a template spawned in play): `o` gives its properties, and
// whatever it leaves out keeps the components' own defaults.
qe::SceneObject& Dress(qe::SceneObject& enemy, const qe::TiledObject& o, const Shape& shape);
// A child trigger that hurts the hero, live from the start or not.
qe::SceneObject& HitBox(qe::SceneObject& enemy, const std::string& name, qe::Vec2 size, qe::Vec2 offset, bool live);
// A child point things are thrown from.
qe::SceneObject& Muzzle(qe::SceneObject& enemy, qe::Vec2 offset);
}  // namespace EnemyRig
