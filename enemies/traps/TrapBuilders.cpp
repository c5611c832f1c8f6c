/*
 * Turns the hazard objects of a map into scene objects. Register hands the factory each class name
 * with the properties it reads and a build function. A builder creates the object, picks its layer
 * and tag, adds colliders and touch damage, then copies map properties into the component through
 * a field table. Pillar and DeadLine also register checks of their own, which report a bad map
 * object as an error, and their builders count on those rules.
 */
#include "enemies/traps/TrapBuilders.h"

#include "enemies/traps/BoxBreak.h"
#include "enemies/traps/BoxFalling.h"
#include "enemies/traps/BoxJump.h"
#include "enemies/traps/DeadLine.h"
#include "enemies/traps/FurnitureFalling.h"
#include "enemies/traps/Lazer.h"
#include "enemies/traps/LazerGiant.h"
#include "enemies/traps/MovingLoop.h"
#include "enemies/traps/Pillar.h"
#include "enemies/traps/SpiderLine.h"
#include "enemies/traps/StoneFall.h"
#include "enemies/traps/StoneMoving.h"
#include "enemies/traps/TrapParts.h"
#include "enemies/traps/TrapVisual.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/DiscCollider.h"
#include "engine/physics/RectCollider.h"
#include "kit/Animator.h"
#include "kit/DamageOnTouch.h"
#include "kit/KitLayers.h"
#include "kit/MovingPlatform.h"
#include "level/LevelBuildContext.h"
#include "level/LevelObjectFactory.h"

// The hazards: what crushes, falls, rolls, crumbles, burns and hurts.
namespace {
using namespace TrapParts;

using PillarFields = LevelObjectFields<Pillar>;
// Each table ties map property names to members and is used twice: Apply copies the values in a
// builder, and Properties lists the names in Register. A field added here is therefore both
// declared and copied.
const PillarFields kPillarFields{PillarFields::Int("NumberOfRays", &Pillar::NumberOfRays)};
using StoneFallFields = LevelObjectFields<StoneFall>;
// `radius` is left out on purpose of the map's control: the builder works it out from the object's
// size.
const StoneFallFields kStoneFallFields{StoneFallFields::Float("distance", &StoneFall::distance)};
using StoneMovingFields = LevelObjectFields<StoneMoving>;
const StoneMovingFields kStoneMovingFields{
    StoneMovingFields::Float("delayFalling", &StoneMoving::delayFalling),
    StoneMovingFields::Bool("fallingBehind", &StoneMoving::fallingBehind),
    StoneMovingFields::Float("numberScale", &StoneMoving::numberScale),
    StoneMovingFields::Float("rollSpeed", &StoneMoving::rollSpeed),
    StoneMovingFields::Float("distance", &StoneMoving::distance),
};
using FurnitureFields = LevelObjectFields<FurnitureFalling>;
const FurnitureFields kFurnitureFields{FurnitureFields::Float("delayFalling", &FurnitureFalling::delayFalling)};
using BoxFallingFields = LevelObjectFields<BoxFalling>;
const BoxFallingFields kBoxFallingFields{BoxFallingFields::Float("timeDelay", &BoxFalling::timeDelay)};
using BoxBreakFields = LevelObjectFields<BoxBreak>;
const BoxBreakFields kBoxBreakFields{BoxBreakFields::Int("NumberOfAllowedHits", &BoxBreak::NumberOfAllowedHits),
                                     BoxBreakFields::Bool("isSpawnItem", &BoxBreak::isSpawnItem)};
using LazerFields = LevelObjectFields<Lazer>;
const LazerFields kLazerFields{LazerFields::Float("onSeconds", &Lazer::onSeconds),
                               LazerFields::Float("offSeconds", &Lazer::offSeconds)};

Result CheckPillar(const LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::TiledProperty* rays = o.properties.Find("NumberOfRays");
    // Only a count given in the map is tested; without one the component's default of 5 stands.
    // Two rays are the fewest that reach both ends of the line.
    if (rays && rays->Integer() < 2) return c.ErrorAt(o, "Pillar needs at least 2 rays");
    // The pillar insets its rays by 0.5 on both sides, so below a width of 1 the start of the line
    // would pass its end.
    if (c.Size(o).x < 1.0f) return c.ErrorAt(o, "Pillar must be at least a tile wide");
    const qe::TiledObject* path = Referenced(c, o, "Path");
    // Path is optional, and a pillar without one stands still. One that is given must resolve to
    // an object with at least two points, or there would be nowhere to move.
    if (o.properties.ObjectId("Path") && (!path || path->points.size() < 2))
        return c.ErrorAt(o, "Pillar's Path must be a polyline of class Path");
    return std::nullopt;
}

Result BuildPillar(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::Vec2 size = c.Size(o), at = c.Center(o);
    qe::SceneObject& pillar = c.Create("Pillar", at, 0.2f);
    // StoneFall lands when it touches a collider with this tag, so a pillar can stop a falling
    // stone.
    pillar.SetTag("Ground");
    pillar.Add<qe::RectCollider>(size);
    // Only a pillar with a path gets a mover and the moving platforms layer; without one it counts
    // as fixed ground, and Speed is not read.
    if (const qe::TiledObject* path = Referenced(c, o, "Path")) {
        pillar.SetLayer(kit::Layers::MovingPlatforms);
        auto& mover = pillar.Add<kit::MovingPlatform>();
        mover.MovementSpeed = F(o, "Speed");
        mover.pauseAtEnds = 0.6f;
        mover.PathElements = PathPoints(c, *path, at);
    } else {
        pillar.SetLayer(kit::Layers::Platforms);
    }
    kPillarFields.Apply(pillar.Add<Pillar>(), o.properties);
    Look(pillar, Kind::Pillar, size);
    return std::nullopt;
}

qe::SceneObject& Falling(LevelBuildContext& c, const qe::TiledObject& o, const char* name, Kind kind, float radius,
                         float damage) {
    qe::SceneObject& thing = c.Create(name, Point(c, o), 0.15f);
    thing.SetLayer(kit::Layers::Triggers);
    auto& body = thing.Add<qe::Body>();
    body.SetGravityScale(0);
    Hurts(thing, {radius * 1.8f, radius * 1.8f}, {}, damage);
    Look(thing, kind, {radius * 2, radius * 2});
    return thing;
}

Result BuildStoneFall(LevelBuildContext& c, const qe::TiledObject& o) {
    // Half the object's width, but at least 0.4: a width of 1.2 gives 0.6, and a width of 0.5
    // still gives 0.4.
    const float r = std::max(0.4f, c.Size(o).x * 0.5f);
    qe::SceneObject& stone = Falling(c, o, "StoneFall", Kind::Stone, r, F(o, "damage"));
    auto& fall = stone.Add<StoneFall>();
    kStoneFallFields.Apply(fall, o.properties);
    // Has to match the size built above, since the stone looks for ground from its centre and adds
    // this radius to the ray. Gravity stays at the 0 set by Falling, which StoneFall needs in
    // order to wait.
    fall.radius = r;
    return std::nullopt;
}

Result BuildStoneMoving(LevelBuildContext& c, const qe::TiledObject& o) {
    const float r = std::max(0.5f, c.Size(o).x * 0.5f);
    qe::SceneObject& stone = Falling(c, o, "StoneMoving", Kind::Stone, r, F(o, "damage"));
    // Solid feet so that it rolls along the ground instead of through it.
    qe::SceneObject& feet = Child(stone, "Feet");
    feet.SetLayer(kit::Layers::Triggers);
    // With r 0.5 the disc's radius is 0.45, the same reach as half the side of the hurt box.
    feet.Add<qe::DiscCollider>(r * 0.9f);
    auto* body = stone.Get<qe::Body>();
    body->SetGravityScale(2);
    // Being kinematic holds the stone in place although its gravity is already set.
    // StoneMoving::Release clears this, and the gravity of 2 then takes hold.
    body->SetKinematic(true);
    kStoneMovingFields.Apply(stone.Add<StoneMoving>(), o.properties);
    return std::nullopt;
}

Result BuildFurniture(LevelBuildContext& c, const qe::TiledObject& o) {
    // The lamp's radius is fixed at 0.6, so the size drawn in the map has no effect.
    qe::SceneObject& lamp = Falling(c, o, "FurnitureFalling", Kind::Chandelier, 0.6f, F(o, "damage"));
    qe::SceneObject& feet = Child(lamp, "Feet");
    feet.SetLayer(kit::Layers::Triggers);
    // Nearly as wide as the hurt box, which is 0.6 x 1.8 = 1.08 across, but flat.
    feet.Add<qe::RectCollider>(qe::Vec2{1.1f, 0.2f});
    auto* body = lamp.Get<qe::Body>();
    body->SetGravityScale(2);
    // Held up in the same way as the rolling stone: gravity is set but has no effect while the
    // body is kinematic.
    body->SetKinematic(true);
    kFurnitureFields.Apply(lamp.Add<FurnitureFalling>(), o.properties);
    return std::nullopt;
}

// A crate the hero can stand on: solid on the platforms layer.
qe::SceneObject& SolidBox(LevelBuildContext& c, const qe::TiledObject& o, const char* name, Kind kind) {
    // Anything drawn smaller than a tile is brought up to 1 by 1, for the collider and the look
    // alike.
    const qe::Vec2 size = AtLeast(c.Size(o), {1, 1});
    qe::SceneObject& box = c.Create(name, c.Center(o), 0.15f);
    box.SetLayer(kit::Layers::Platforms);
    box.SetTag("Ground");
    box.Add<qe::RectCollider>(size);
    Look(box, kind, size);
    return box;
}

Result BuildBoxFalling(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& box = SolidBox(c, o, "BoxFalling", Kind::Crate);
    // The body starts weightless, so the crate stays up until its gravity is changed.
    box.Add<qe::Body>().SetGravityScale(0);
    kBoxFallingFields.Apply(box.Add<BoxFalling>(), o.properties);
    return std::nullopt;
}

Result BuildBoxJump(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::Vec2 size = AtLeast(c.Size(o), {1, 1});
    qe::SceneObject& block = c.Create("BoxJump", c.Center(o), 0.15f);
    block.SetLayer(kit::Layers::Platforms);
    block.SetTag("Ground");
    // Kept by reference because the block gets two rectangle colliders. For a block 1 high, the
    // sensor is centred at 0.55 and spans 0.45 to 0.65, so it straddles the top at 0.5.
    auto& solid = block.Add<qe::RectCollider>(size);
    // Stepping on it is felt by a thin sensor along its whole top: a rider resting on its very edge (the
    // neighbour of the block he stands on, in a row of them) sets it off too, or it would hold him up for good.
    block.Add<qe::RectCollider>(qe::Vec2{size.x, 0.2f}, qe::Vec2{0, size.y * 0.5f + 0.05f}).SetTrigger(true);
    block.Add<kit::Animator>();
    // Names the solid collider outright, since a lookup by type could not tell it from the sensor.
    block.Add<BoxJump>().solid = qe::Ref<qe::Collider>(&solid);
    Look(block, Kind::Crumble, size);
    return std::nullopt;
}

Result BuildBoxBreak(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& box = SolidBox(c, o, "BoxBreak", Kind::Crate);
    // Repeats the size SolidBox worked out, because that returns only the object. The two minimums
    // must stay equal for the sensor to fit the crate.
    const qe::Vec2 size = AtLeast(c.Size(o), {1, 1});
    // The sensor stands out 0.05 at each side and 0.1 above and below, so something stopped by the
    // solid crate can still overlap it.
    box.Add<qe::RectCollider>(size + qe::Vec2{0.1f, 0.2f}).SetTrigger(true);
    kBoxBreakFields.Apply(box.Add<BoxBreak>(), o.properties);
    return std::nullopt;
}

Result CheckDeadLine(const LevelBuildContext& c, const qe::TiledObject& o) {
    // The damage check comes first and its error is passed on as it is; only then is the return
    // point looked at.
    if (auto bad = CheckDamage(c, o)) return bad;
    if (!Referenced(c, o, "pointRevert"))
        return c.ErrorAt(o, "DeadLine needs pointRevert: the point a fallen hero returns to");
    return std::nullopt;
}

Result BuildDeadLine(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::Vec2 size = AtLeast(c.Size(o), {1, 0.5f});
    qe::SceneObject& line = c.Create("DeadLine", c.Center(o));
    line.SetLayer(kit::Layers::Triggers);
    Hurts(line, size, {}, F(o, "damage")).invincibilityDuration = 0;
    line.Get<kit::DamageOnTouch>()->DamageCausedKnockbackForce = {};
    const qe::TiledObject* revert = Referenced(c, o, "pointRevert");
    // The reference is used without a test, so CheckDeadLine must have accepted the object first.
    const qe::Vec2 back = Point(c, *revert);
    line.Add<DeadLine>().pointRevert = {back.x, back.y, 0};
    // Drawn 0.3 high whatever the height of the hurt area, which is at least 0.5.
    Look(line, Kind::Hazard, {size.x, 0.3f});
    return std::nullopt;
}

Result BuildLazer(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::Vec2 size = AtLeast(c.Size(o), {0.6f, 1.5f});
    qe::SceneObject& post = c.Create("Lazer", c.Foot(o), 0.3f);
    // The hurt area sits on a child, so `laze` can refer to the beam alone and not to the post.
    qe::SceneObject& beam = Child(post, "Beam");
    beam.SetLayer(kit::Layers::Triggers);
    // The beam stops 0.35 short of both ends of the post: at the least height of 1.5 it is 0.8
    // tall and spans 0.35 to 1.15 above the foot. That minimum also keeps its height above zero.
    Hurts(beam, {0.3f, size.y - 0.7f}, {0, size.y * 0.5f}, F(o, "damage"));
    auto& gate = post.Add<Lazer>();
    gate.laze = qe::Ref<qe::SceneObject>(&beam);
    kLazerFields.Apply(gate, o.properties);
    Look(post, Kind::LaserPost, size);
    return std::nullopt;
}

Result BuildLazerGiant(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::Vec2 size = AtLeast(c.Size(o), {0.5f, 4});
    const qe::Vec2 foot = c.Foot(o);
    // The origin is moved half a width to the right of the foot. With foot x 10 and width 4 it
    // lies at 12, and the hurt strip, 0.5 wide and centred 0.25 to the left, covers 11.5 to 12.
    qe::SceneObject& wall = c.Create("LazerGiant", {foot.x + size.x * 0.5f, foot.y}, 0.3f);
    wall.SetLayer(kit::Layers::Triggers);
    Hurts(wall, {0.5f, size.y}, {-0.25f, size.y * 0.5f}, F(o, "damage"));
    // Unlike the small laser, `laze` is the object itself, as the hurt area sits directly on the
    // wall.
    wall.Add<LazerGiant>().laze = qe::Ref<qe::SceneObject>(&wall);
    Look(wall, Kind::LaserWall, size).drawOrder = 65;
    return std::nullopt;
}

Result BuildSpider(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& spider = c.Create("SpiderLine", Point(c, o), 0.3f);
    spider.SetLayer(kit::Layers::Triggers);
    Hurts(spider, {0.6f, 0.5f}, {}, F(o, "damage"));
    spider.Add<SpiderLine>();
    // The loop wants a height to reach, so the drop is taken from the spider's own y: from y 8
    // with a drop of 3 it moves between 8 and 5, and the thread grows to 3 long.
    spider.Add<MovingLoop>().valueY = spider.GetTransform().pos.y - F(o, "drop");
    Look(spider, Kind::Spider, {1, 1});
    return std::nullopt;
}

Result BuildSpikes(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::Vec2 size = AtLeast(c.Size(o), {0.6f, 0.4f});
    qe::SceneObject& spikes = c.Create("Spikes", c.Foot(o), 0.2f);
    spikes.SetLayer(kit::Layers::Triggers);
    // The hurt area is smaller than the picture and starts at the foot: spikes 1 by 1 hurt over a
    // width of 0.9 and up to 0.8, so brushing the tips or the outer edges does no harm.
    Hurts(spikes, {size.x * 0.9f, size.y * 0.8f}, {0, size.y * 0.4f}, F(o, "DamageCaused"));
    Look(spikes, Kind::Hazard, size);
    return std::nullopt;
}

}  // namespace

// Property lists here must name what each builder reads. Those read directly from the map object,
// such as Path, Speed and drop, are in no field table and so are added by hand.
void TrapBuilders::Register() {
    RegisterMechanisms();
    LevelObjectFactory::Register(
        {"Pillar",
         Plus(kPillarFields.Properties(), {{Read("Path", PropertyKind::Object), Read("Speed", PropertyKind::Float)}}),
         BuildPillar, CheckPillar});
    // Damage is added for the builders that read `damage`; the crates and the crumbling block do
    // not read it and leave it out.
    Trap("StoneFall", Plus(kStoneFallFields.Properties(), {{Damage()}}), BuildStoneFall);
    Trap("StoneMoving", Plus(kStoneMovingFields.Properties(), {{Damage()}}), BuildStoneMoving);
    Trap("FurnitureFalling", Plus(kFurnitureFields.Properties(), {{Damage()}}), BuildFurniture);
    Trap("BoxFalling", kBoxFallingFields.Properties(), BuildBoxFalling);
    Trap("BoxJump", {}, BuildBoxJump);
    Trap("BoxBreak", kBoxBreakFields.Properties(), BuildBoxBreak);
    LevelObjectFactory::Register(
        {"DeadLine", {Read("pointRevert", PropertyKind::Object), Damage()}, BuildDeadLine, CheckDeadLine});
    Trap("Lazer", Plus(kLazerFields.Properties(), {{Damage()}}), BuildLazer);
    Trap("LazerGiant", {Damage()}, BuildLazerGiant);
    Trap("SpiderLine", {Read("drop", PropertyKind::Float), Damage()}, BuildSpider);
    // The plain touch hazard (spikes) names its damage as the kit's touch damage does.
    Trap("DamageOnTouch", {Read("DamageCaused", PropertyKind::Float)}, BuildSpikes);
}
