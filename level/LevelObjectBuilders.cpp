#include "level/LevelObjectBuilders.h"

#include <algorithm>

#include "bosses/BossLevelObjects.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/ConvexCollider.h"
#include "engine/physics/DiscCollider.h"
#include "engine/physics/RectCollider.h"
#include "engine/physics/WorldShape.h"
#include "engine/tiled/TiledProperty.h"
#include "kit/Animator.h"
#include "kit/Checkpoint.h"
#include "kit/KitLayers.h"
#include "kit/MovingPlatform.h"
#include "level/DecorVisual.h"
#include "level/FlagVisual.h"
#include "level/GoalVisual.h"
#include "level/LevelBuildContext.h"
#include "level/LevelObjectFactory.h"
#include "level/PickupVisual.h"
#include "level/PlatformVisual.h"
#include "level/SlopeVisual.h"
#include "level/SpringVisual.h"
#include "level/VictoryPoint.h"
#include "player/Coin.h"
#include "player/JumperCustom.h"
#include "player/StarItem.h"

namespace {
using Result = std::optional<std::string>;

qe::RectCollider& Trigger(qe::SceneObject& o, qe::Vec2 size, qe::Vec2 offset) {
    auto& c = o.Add<qe::RectCollider>(size, offset);
    c.SetTrigger(true);
    return c;
}

qe::Vec2 AtLeast(qe::Vec2 size, qe::Vec2 minimum) { return {std::max(size.x, minimum.x), std::max(size.y, minimum.y)}; }

Result BuildSpawn(LevelBuildContext& c, const qe::TiledObject& o) {
    c.spawn = o.shape == qe::TiledShape::Point ? c.ToWorld(o.x, o.y) : c.Foot(o);
    return std::nullopt;
}

Result BuildCheckpoint(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::Vec2 size = AtLeast(c.Size(o), {1, 2.5f});
    qe::SceneObject& flag = c.Create("Checkpoint " + std::to_string(o.properties.Int("id")), c.Foot(o), 0.5f);
    flag.SetLayer(kit::Layers::Triggers);
    Trigger(flag, size, {0, size.y * 0.5f});
    flag.Add<kit::Checkpoint>();
    flag.Add<FlagVisual>();
    return std::nullopt;
}

template <class Item>
Item& Pickup(LevelBuildContext& c, const qe::TiledObject& o, const char* name, PickupVisual::Kind kind) {
    const qe::Vec2 at = o.shape == qe::TiledShape::Point ? c.ToWorld(o.x, o.y) : c.Center(o);
    qe::SceneObject& item = c.Create(name, at, 0.2f);
    item.SetTag("Item");
    item.SetLayer(kit::Layers::Items);
    item.Add<qe::DiscCollider>(0.4f).SetTrigger(true);
    item.Add<PickupVisual>().kind = kind;
    return item.Add<Item>();
}

Result BuildCoin(LevelBuildContext& c, const qe::TiledObject& o) {
    Coin& coin = Pickup<Coin>(c, o, "Coin", PickupVisual::Kind::Coin);
    coin.PointsToAdd = static_cast<int>(o.properties.Int("PointsToAdd", 10));
    coin.typeItem = o.properties.String("typeItem", "Coin") == "Bullet" ? TypeItem::Bullet : TypeItem::Coin;
    coin.pickEffect = "Effects/CoinSparkle";
    return std::nullopt;
}

Result BuildStar(LevelBuildContext& c, const qe::TiledObject& o) {
    StarItem& star = Pickup<StarItem>(c, o, "Star", PickupVisual::Kind::Star);
    star.starstoAdd = static_cast<int>(o.properties.Int("starstoAdd", 1));
    star.pickEffect = "Effects/CoinSparkle";
    return std::nullopt;
}

Result BuildJumper(LevelBuildContext& c, const qe::TiledObject& o) {
    const float width = std::max(1.0f, c.Size(o).x);
    qe::SceneObject& pad = c.Create("Spring", c.Foot(o), 0.3f);
    pad.SetLayer(kit::Layers::Triggers);
    Trigger(pad, {width * 0.8f, 0.5f}, {0, 0.25f});
    pad.Add<kit::Animator>();
    pad.Add<JumperCustom>().JumpPlatformBoost = static_cast<float>(o.properties.Float("JumpPlatformBoost", 40));
    pad.Add<SpringVisual>().width = width;
    return std::nullopt;
}

const qe::TiledObject* PathOf(const LevelBuildContext& c, const qe::TiledObject& o) {
    const int id = o.properties.ObjectId("Path");
    return id ? c.map.FindObject(id) : nullptr;
}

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
    const qe::Vec2 start = c.Center(o);
    const bool oneWay = o.properties.Bool("OneWay", true);
    qe::SceneObject& platform = c.Create("MovingPlatform", start, 0.1f);
    platform.SetLayer(oneWay ? kit::Layers::MovingOneWayPlatforms : kit::Layers::MovingPlatforms);
    platform.SetTag("Ground");
    platform.Add<qe::RectCollider>(size).SetOneWay(oneWay);
    auto& mover = platform.Add<kit::MovingPlatform>();
    mover.MovementSpeed = static_cast<float>(o.properties.Float("Speed", 2));
    mover.cycleOption = o.properties.Bool("Loop") ? kit::CycleOptions::Loop : kit::CycleOptions::BackAndForth;
    // Waypoints are relative to where the platform is drawn; it moves to the first one and goes from there.
    for (const qe::Vec2& p : path->points)
        mover.PathElements.push_back(c.ToWorld(path->x + p.x, path->y + p.y) - start);
    platform.Add<PlatformVisual>().size = size;
    return std::nullopt;
}

Result BuildVictory(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::Vec2 size = AtLeast(c.Size(o), {1.5f, 3});
    qe::SceneObject& goal = c.Create("VictoryPoint", c.Foot(o), 0.5f);
    goal.SetLayer(kit::Layers::Triggers);
    Trigger(goal, size, {0, size.y * 0.5f});
    goal.Add<VictoryPoint>().currentPoint =
        o.properties.String("currentPoint", "Victory") == "Dead" ? TypePoint::Dead : TypePoint::Victory;
    goal.Add<GoalVisual>();
    return std::nullopt;
}

Result BuildBounds(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::Vec2 center = c.Center(o), half = c.Size(o) * 0.5f;
    c.bounds = kit::LevelBounds{center - half, center + half};
    return std::nullopt;
}

// A decoration is drawn at its scale; a huge one would cover (and cost) far more than any screen.
Result CheckDecor(const LevelBuildContext& c, const qe::TiledObject& o) {
    const double scale = o.properties.Float("scale", 1);
    if (!(scale >= 0.05 && scale <= 20)) return c.ErrorAt(o, "'scale' must lie between 0.05 and 20");
    return std::nullopt;
}

Result BuildDecor(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::Vec2 at = o.shape == qe::TiledShape::Point ? c.ToWorld(o.x, o.y) : c.Foot(o);
    qe::SceneObject& decor = c.Create("Decor", at, 1);
    auto& visual = decor.Add<DecorVisual>();
    visual.kind = DecorVisual::KindNamed(o.properties.String("kind", "Bush"));
    visual.text = o.properties.String("text");
    visual.scale = static_cast<float>(o.properties.Float("scale", 1));
    visual.flip = o.properties.Bool("flip");
    visual.front = o.properties.Bool("front");
    return std::nullopt;
}

std::vector<qe::Vec2> PolygonOf(const LevelBuildContext& c, const qe::TiledObject& o) {
    std::vector<qe::Vec2> points;
    const qe::Vec2 origin = c.ToWorld(o.x, o.y);
    for (const qe::Vec2& p : o.points) points.push_back(c.ToWorld(o.x + p.x, o.y + p.y) - origin);
    return points;
}

Result CheckSlope(const LevelBuildContext& c, const qe::TiledObject& o) {
    if (o.shape != qe::TiledShape::Polygon) return c.ErrorAt(o, "Slope must be a polygon");
    const auto points = PolygonOf(c, o);
    if (points.size() < 3 || points.size() > static_cast<size_t>(qe::WorldShape::kMaxVertices))
        return c.ErrorAt(o, "Slope needs 3 to 12 corners");
    return std::nullopt;
}

Result BuildSlope(LevelBuildContext& c, const qe::TiledObject& o) {
    const auto points = PolygonOf(c, o);
    qe::SceneObject& slope = c.Create("Slope", c.ToWorld(o.x, o.y), 0);
    slope.SetLayer(kit::Layers::Platforms);
    slope.SetTag("Ground");
    try {
        slope.Add<qe::ConvexCollider>(points);
    } catch (const std::invalid_argument&) {
        slope.Destroy();
        return c.ErrorAt(o, "Slope must be convex");
    }
    slope.Add<SlopeVisual>().points = points;
    return std::nullopt;
}

Result Nothing(LevelBuildContext&, const qe::TiledObject&) { return std::nullopt; }

}  // namespace

void LevelObjectBuilders::RegisterAll() {
    static bool done = false;
    if (done) return;
    done = true;
    LevelObjectFactory::Register("Spawn", BuildSpawn);
    LevelObjectFactory::Register("CheckPointPlus", BuildCheckpoint);
    LevelObjectFactory::Register("Coin", BuildCoin);
    LevelObjectFactory::Register("StarItem", BuildStar);
    LevelObjectFactory::Register("Jumper", BuildJumper);
    LevelObjectFactory::Register("MovingPlatform", BuildPlatform);
    LevelObjectFactory::RegisterCheck("MovingPlatform", CheckPlatform);
    LevelObjectFactory::Register("Path", Nothing);
    LevelObjectFactory::Register("VictoryPoint", BuildVictory);
    LevelObjectFactory::Register("LevelBounds", BuildBounds);
    LevelObjectFactory::Register("Decor", BuildDecor);
    LevelObjectFactory::RegisterCheck("Decor", CheckDecor);
    LevelObjectFactory::Register("Slope", BuildSlope);
    LevelObjectFactory::RegisterCheck("Slope", CheckSlope);
    BossLevelObjects::Register();
}
