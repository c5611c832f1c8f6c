/*
 * Turns the map objects of the level folder's classes into scene objects or into values of the
 * build context. Register ties a class name to its declared properties, a builder and, for some, a
 * check. The field tables serve twice: Properties describes them for the registry, and Apply
 * copies the map's values into the new component. Checks see the context as const and only report
 * errors; the builders then rely on what their checks established and do not test it again.
 */
#include "level/LevelObjectBuilders.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/ConvexCollider.h"
#include "engine/physics/RectCollider.h"
#include "engine/physics/WorldShape.h"
#include "engine/tiled/TiledProperty.h"
#include "kit/Checkpoint.h"
#include "kit/KitLayers.h"
#include "kit/MovingPlatform.h"
#include "level/CheckPointPlus.h"
#include "level/DecorVisual.h"
#include "level/FlagVisual.h"
#include "level/GoalVisual.h"
#include "level/LevelBuildContext.h"
#include "level/LevelObjectFactory.h"
#include "level/PlatformVisual.h"
#include "level/SlopeVisual.h"
#include "level/VictoryPoint.h"
#include "level/WaterVisual.h"

namespace {
using Result = std::optional<std::string>;

// Raises each axis on its own: a 0.5 by 4 object with a minimum of 1 by 2.5 becomes 1 by 4.
qe::Vec2 AtLeast(qe::Vec2 size, qe::Vec2 minimum) { return {std::max(size.x, minimum.x), std::max(size.y, minimum.y)}; }

using PlatformFields = LevelObjectFields<kit::MovingPlatform>;
// Loop is a bool in the map but an enum in the component: true gives CycleOptions::Loop, false
// gives BackAndForth.
const PlatformFields kPlatformFields{
    PlatformFields::Float("Speed", &kit::MovingPlatform::MovementSpeed),
    PlatformFields::Choice("Loop", &kit::MovingPlatform::cycleOption, kit::CycleOptions::Loop,
                           kit::CycleOptions::BackAndForth),
};

using VictoryFields = LevelObjectFields<VictoryPoint>;
const VictoryFields kVictoryFields{
    VictoryFields::Enum("currentPoint", "TypePoint", &VictoryPoint::currentPoint,
                        {{"Victory", TypePoint::Victory}, {"Dead", TypePoint::Dead}}),
};

using DecorFields = LevelObjectFields<DecorVisual>;
using Decor = DecorVisual::Kind;
// The names on the left are the texts matched against the map's value. A text that matches none
// leaves the field as it was, so a new kind needs an entry here as well as in the project's
// DecorKind.
const DecorFields kDecorFields{
    DecorFields::Enum("kind", "DecorKind", &DecorVisual::kind,
                      {{"Tree", Decor::Tree},
                       {"Bush", Decor::Bush},
                       {"Rock", Decor::Rock},
                       {"Flower", Decor::Flower},
                       {"Fence", Decor::Fence},
                       {"Sign", Decor::Sign},
                       {"Mushroom", Decor::Mushroom},
                       {"Grass", Decor::Grass},
                       {"Lantern", Decor::Lantern},
                       {"Reeds", Decor::Reeds},
                       {"Crystal", Decor::Crystal},
                       {"Stalagmite", Decor::Stalagmite},
                       {"Vine", Decor::Vine},
                       {"Log", Decor::Log}}),
    DecorFields::String("text", &DecorVisual::text),
    DecorFields::Float("scale", &DecorVisual::scale),
    DecorFields::Bool("flip", &DecorVisual::flip),
    DecorFields::Bool("front", &DecorVisual::front),
};

// Creates no scene object, only notes the position; with several Spawn objects the one built last
// wins.
Result BuildSpawn(LevelBuildContext& c, const qe::TiledObject& o) {
    c.spawn = o.shape == qe::TiledShape::Point ? c.ToWorld(o.x, o.y) : c.Foot(o);
    return std::nullopt;
}

Result BuildCheckpoint(LevelBuildContext& c, const qe::TiledObject& o) {
    // The minimum keeps the sensor usable when the map object is a point or very small.
    const qe::Vec2 size = AtLeast(c.Size(o), {1, 2.5f});
    qe::SceneObject& flag = c.Create("Checkpoint " + std::to_string(o.properties.Int("id")), c.Foot(o), 0.5f);
    flag.SetLayer(kit::Layers::Triggers);
    // The flag's origin is at its foot, so the sensor is raised by half its height: 1.25 for a
    // height of 2.5.
    LevelBuildContext::AddSensor(flag, size, {0, size.y * 0.5f});
    auto& checkpoint = flag.Add<CheckPointPlus>();
    checkpoint.id = static_cast<int>(o.properties.Int("id"));
    checkpoint.isNormal = o.properties.Bool("isNormal");
    checkpoint.isTutArena = o.properties.Bool("isTutArena");
    flag.Add<FlagVisual>();
    return std::nullopt;
}

// An id of 0 stands for an unset Path and gives null, which CheckPlatform turns into an error.
const qe::TiledObject* PathOf(const LevelBuildContext& c, const qe::TiledObject& o) {
    const int id = o.properties.ObjectId("Path");
    return id ? c.map.FindObject(id) : nullptr;
}

// BuildPlatform dereferences the path without a test, so this check has to pass first. Two points
// are the least that give the platform somewhere to go, and the size must be positive on both axes
// because the collider and the visual are built from it.
Result CheckPlatform(const LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::TiledObject* path = PathOf(c, o);
    if (!path) return c.ErrorAt(o, "MovingPlatform needs its Path property to point at a Path object");
    if (path->className != "Path" || path->points.size() < 2)
        return c.ErrorAt(o, "Path object " + std::to_string(path->id) + " is not a polyline of class Path");
    if (c.Size(o).x <= 0 || c.Size(o).y <= 0) return c.ErrorAt(o, "MovingPlatform must be a rectangle");
    return std::nullopt;
}

Result BuildPlatform(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::TiledObject* path = PathOf(c, o);
    const qe::Vec2 size = c.Size(o);
    // The waypoints are measured from this centre: with the centre at (10, 5), a path point at
    // world (13, 5) is stored as (3, 0).
    const qe::Vec2 start = c.Center(o);
    const bool oneWay = o.properties.Bool("OneWay");
    qe::SceneObject& platform = c.Create("MovingPlatform", start, 0.1f);
    // The layer and the collider's one-way setting come from the same flag and have to agree.
    platform.SetLayer(oneWay ? kit::Layers::MovingOneWayPlatforms : kit::Layers::MovingPlatforms);
    platform.SetTag("Ground");
    platform.Add<qe::RectCollider>(size).SetOneWay(oneWay);
    auto& mover = platform.Add<kit::MovingPlatform>();
    kPlatformFields.Apply(mover, o.properties);
    // Waypoints are relative to where the platform is drawn; it moves to the first one and goes from there.
    for (const qe::Vec2& p : path->points)
        mover.PathElements.push_back(c.ToWorld(path->x + p.x, path->y + p.y) - start);
    platform.Add<PlatformVisual>().size = size;
    return std::nullopt;
}

Result BuildVictory(LevelBuildContext& c, const qe::TiledObject& o) {
    // The trigger is at least 1.5 wide and 3 high, whatever was drawn in the map, and like the
    // checkpoint's it stands on the object's foot.
    const qe::Vec2 size = AtLeast(c.Size(o), {1.5f, 3});
    qe::SceneObject& goal = c.Create("VictoryPoint", c.Foot(o), 0.5f);
    goal.SetLayer(kit::Layers::Triggers);
    LevelBuildContext::AddSensor(goal, size, {0, size.y * 0.5f});
    kVictoryFields.Apply(goal.Add<VictoryPoint>(), o.properties);
    goal.Add<GoalVisual>();
    return std::nullopt;
}

// Stores the rectangle as its two corners: centre (10, 5) and size (20, 10) give (0, 0) and (20,
// 10). No object is created, and a later LevelBounds replaces an earlier one.
Result BuildBounds(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::Vec2 center = c.Center(o), half = c.Size(o) * 0.5f;
    c.bounds = kit::LevelBounds{center - half, center + half};
    return std::nullopt;
}

// A decoration is drawn at its scale; a huge one would cover (and cost) far more than any screen.
Result CheckDecor(const LevelBuildContext& c, const qe::TiledObject& o) {
    const double scale = o.properties.Float("scale", 1);
    // Written as a negated range so that NaN, which fails both comparisons, is rejected as well.
    if (!(scale >= 0.05 && scale <= 20)) return c.ErrorAt(o, "'scale' must lie between 0.05 and 20");
    return std::nullopt;
}

Result BuildDecor(LevelBuildContext& c, const qe::TiledObject& o) {
    // A point object marks the spot itself; any other shape is placed by its foot.
    const qe::Vec2 at = o.shape == qe::TiledShape::Point ? c.ToWorld(o.x, o.y) : c.Foot(o);
    qe::SceneObject& decor = c.Create("Decor", at, 1);
    auto& look = decor.Add<DecorVisual>();
    kDecorFields.Apply(look, o.properties);
    // The theme comes from the level, not from the object's properties, so Apply does not set it.
    look.theme = c.theme;
    return std::nullopt;
}

// Each corner goes through ToWorld before the origin is subtracted, so the offsets are in world
// units and in the world's axis directions. The check, the collider and the visual all use this
// same conversion.
std::vector<qe::Vec2> PolygonOf(const LevelBuildContext& c, const qe::TiledObject& o) {
    std::vector<qe::Vec2> points;
    const qe::Vec2 origin = c.ToWorld(o.x, o.y);
    for (const qe::Vec2& p : o.points) points.push_back(c.ToWorld(o.x + p.x, o.y + p.y) - origin);
    return points;
}

Result CheckSlope(const LevelBuildContext& c, const qe::TiledObject& o) {
    if (o.shape != qe::TiledShape::Polygon) return c.ErrorAt(o, "Slope must be a polygon");
    const auto points = PolygonOf(c, o);
    // The message spells out the limits, so its 12 has to change together with kMaxVertices.
    if (points.size() < 3 || points.size() > static_cast<size_t>(qe::WorldShape::kMaxVertices))
        return c.ErrorAt(o, "Slope needs 3 to 12 corners");
    return std::nullopt;
}

Result BuildSlope(LevelBuildContext& c, const qe::TiledObject& o) {
    const auto points = PolygonOf(c, o);
    qe::SceneObject& slope = c.Create("Slope", c.ToWorld(o.x, o.y), 0);
    slope.SetLayer(kit::Layers::Platforms);
    slope.SetTag("Ground");
    // CheckSlope tests only the shape and the number of corners; a polygon that is not convex
    // shows up here, when the collider throws. The slope object exists by then and is destroyed,
    // because a builder that returns an error must leave nothing behind.
    try {
        slope.Add<qe::ConvexCollider>(points);
    } catch (const std::invalid_argument&) {
        slope.Destroy();
        return c.ErrorAt(o, "Slope must be convex");
    }
    slope.Add<SlopeVisual>().points = points;
    return std::nullopt;
}

// The size is tested as well as the shape, since a rectangle with no width or height would leave
// nothing to draw.
Result CheckWater(const LevelBuildContext& c, const qe::TiledObject& o) {
    if (o.shape != qe::TiledShape::Rectangle || c.Size(o).x <= 0 || c.Size(o).y <= 0)
        return c.ErrorAt(o, "Water must be a rectangle");
    return std::nullopt;
}

// Water only shows: a pit's fall is a DeadLine or the touch damage its author puts in it.
Result BuildWater(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& water = c.Create("Water", c.Foot(o), 0.4f);
    auto& look = water.Add<WaterVisual>();
    look.size = c.Size(o);
    look.theme = c.theme;
    return std::nullopt;
}

// Path objects build nothing themselves; BuildPlatform reads their points through PathOf. The
// class still needs a builder, because the factory reports a class without one as unknown.
Result Nothing(LevelBuildContext&, const qe::TiledObject&) { return std::nullopt; }

// Takes the list by value, so the caller's table stays as it is while the copy grows.
std::vector<LevelObjectProperty> Plus(std::vector<LevelObjectProperty> fields,
                                      std::initializer_list<LevelObjectProperty> more) {
    fields.insert(fields.end(), more);
    return fields;
}

}  // namespace

// The entries are in the order name, properties, builder, check, and an empty check accepts any
// object. Properties() creates fresh components to read their initial values, so the declared
// defaults follow the component's code.
void LevelObjectBuilders::Register() {
    using Kind = qe::TiledPropertyKind;
    LevelObjectFactory::Register({"Spawn", {}, BuildSpawn, {}});
    LevelObjectFactory::Register({"CheckPointPlus",
                                  {LevelObjectProperty::ReadByBuilder("id", Kind::Int),
                                   LevelObjectProperty::ReadByBuilder("isNormal", Kind::Bool),
                                   LevelObjectProperty::ReadByBuilder("isTutArena", Kind::Bool)},
                                  BuildCheckpoint,
                                  {}});
    // Path and OneWay are declared beside the field table because BuildPlatform reads them itself;
    // left out, the audit would report them as project members that no builder reads.
    LevelObjectFactory::Register(
        {"MovingPlatform",
         Plus(kPlatformFields.Properties(), {LevelObjectProperty::ReadByBuilder("Path", Kind::Object),
                                             LevelObjectProperty::ReadByBuilder("OneWay", Kind::Bool)}),
         BuildPlatform, CheckPlatform});
    LevelObjectFactory::Register({"Path", {}, Nothing, {}});
    LevelObjectFactory::Register({"VictoryPoint", kVictoryFields.Properties(), BuildVictory, {}});
    LevelObjectFactory::Register({"LevelBounds", {}, BuildBounds, {}});
    LevelObjectFactory::Register({"Decor", kDecorFields.Properties(), BuildDecor, CheckDecor});
    LevelObjectFactory::Register({"Slope", {}, BuildSlope, CheckSlope});
    LevelObjectFactory::Register({"Water", {}, BuildWater, CheckWater});
}
