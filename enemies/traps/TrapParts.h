#pragma once
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "enemies/traps/TrapVisual.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/RectCollider.h"
#include "engine/tiled/TiledObject.h"
#include "kit/DamageOnTouch.h"
#include "kit/KitLayers.h"
#include "level/LevelBuildContext.h"
#include "level/LevelObjectFactory.h"
#include "level/LevelObjectFields.h"

// What the trap and mechanism builders share: reading properties, the look, hurting sensors, references
// to other objects of the map.
namespace TrapParts {
using Result = std::optional<std::string>;
using Kind = TrapVisual::Kind;

using PropertyKind = qe::TiledPropertyKind;
using Properties = std::vector<LevelObjectProperty>;

// A float the builder reads itself; the project file gives its default.
inline float F(const qe::TiledObject& o, const char* name) { return static_cast<float>(o.properties.Float(name)); }
inline LevelObjectProperty Read(const char* name, PropertyKind kind) {
    return LevelObjectProperty::ReadByBuilder(name, kind);
}
// The hurt sensor's damage, which differs from trap to trap, is read by the builder.
inline LevelObjectProperty Damage() { return Read("damage", PropertyKind::Float); }

inline Properties Plus(Properties all, std::initializer_list<Properties> more) {
    for (const Properties& some : more) all.insert(all.end(), some.begin(), some.end());
    return all;
}

inline qe::Vec2 AtLeast(qe::Vec2 v, qe::Vec2 least) { return {std::max(v.x, least.x), std::max(v.y, least.y)}; }
inline qe::Vec2 Point(const LevelBuildContext& c, const qe::TiledObject& o) {
    return o.shape == qe::TiledShape::Point ? c.ToWorld(o.x, o.y) : c.Center(o);
}
inline std::string NameOf(const qe::TiledObject& o, const char* fallback) { return o.name.empty() ? fallback : o.name; }

inline TrapVisual& Look(qe::SceneObject& object, Kind kind, qe::Vec2 size) {
    auto& look = object.Add<TrapVisual>();
    look.kind = kind;
    look.size = size;
    return look;
}

// A sensor that hurts the hero: its damage is the trap's `damage` property.
inline kit::DamageOnTouch& Hurts(qe::SceneObject& object, qe::Vec2 size, qe::Vec2 offset, float damage) {
    object.Add<qe::RectCollider>(size, offset).SetTrigger(true);
    auto& touch = object.Add<kit::DamageOnTouch>();
    touch.TargetLayerMask = qe::LayerSet{kit::Layers::Player};
    touch.DamageCaused = damage;
    touch.DamageCausedKnockbackForce = {5, 8};
    return touch;
}

inline qe::SceneObject& Child(qe::SceneObject& parent, const char* name) {
    return parent.GetWorld().CreateObject(name, &parent);
}

inline Result CheckDamage(const LevelBuildContext& c, const qe::TiledObject& o) {
    if (o.properties.Float("damage") < 0) return c.ErrorAt(o, o.className + " has a negative damage");
    return std::nullopt;
}

inline const qe::TiledObject* Referenced(const LevelBuildContext& c, const qe::TiledObject& o, const char* name) {
    const int id = o.properties.ObjectId(name);
    return id ? c.map.FindObject(id) : nullptr;
}

inline std::vector<qe::Vec2> PathPoints(const LevelBuildContext& c, const qe::TiledObject& path, qe::Vec2 start) {
    std::vector<qe::Vec2> points;
    for (const qe::Vec2& p : path.points) points.push_back(c.ToWorld(path.x + p.x, path.y + p.y) - start);
    return points;
}

// A trap class whose only checked value is its damage.
inline void Trap(const char* name, Properties properties, LevelObjectFactory::Builder build) {
    LevelObjectFactory::Register({name, std::move(properties), std::move(build), CheckDamage});
}
}  // namespace TrapParts
