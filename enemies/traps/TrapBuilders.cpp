#include "enemies/traps/TrapBuilders.h"

#include <sstream>

#include "enemies/traps/BoxBreak.h"
#include "enemies/traps/BoxFalling.h"
#include "enemies/traps/BoxJump.h"
#include "enemies/traps/DeadLine.h"
#include "enemies/traps/Door.h"
#include "enemies/traps/DoorKey.h"
#include "enemies/traps/FurnitureFalling.h"
#include "enemies/traps/Lazer.h"
#include "enemies/traps/LazerGiant.h"
#include "enemies/traps/LevelSignals.h"
#include "enemies/traps/LightAuto.h"
#include "enemies/traps/MagicDoor.h"
#include "enemies/traps/ManagerTerrain.h"
#include "enemies/traps/MovingLoop.h"
#include "enemies/traps/MovingPlatformResetPosition.h"
#include "enemies/traps/Pillar.h"
#include "enemies/traps/PlatformBlink.h"
#include "enemies/traps/PlatformControl.h"
#include "enemies/traps/PlatformHidden.h"
#include "enemies/traps/PlatformPingPong.h"
#include "enemies/traps/PositionPlatform.h"
#include "enemies/traps/Rotate.h"
#include "enemies/traps/SpiderLine.h"
#include "enemies/traps/StoneFall.h"
#include "enemies/traps/StoneMoving.h"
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
#include "level/DecorVisual.h"
#include "level/LevelBuildContext.h"
#include "level/LevelObjectFactory.h"
#include "level/PlatformVisual.h"

namespace {
using Result = std::optional<std::string>;
using Kind = TrapVisual::Kind;

float F(const qe::TiledObject& o, const char* name, double fallback) {
    return static_cast<float>(o.properties.Float(name, fallback));
}

qe::Vec2 AtLeast(qe::Vec2 v, qe::Vec2 least) { return {std::max(v.x, least.x), std::max(v.y, least.y)}; }
qe::Vec2 Point(const LevelBuildContext& c, const qe::TiledObject& o) {
    return o.shape == qe::TiledShape::Point ? c.ToWorld(o.x, o.y) : c.Center(o);
}
std::string NameOf(const qe::TiledObject& o, const char* fallback) { return o.name.empty() ? fallback : o.name; }

TrapVisual& Look(qe::SceneObject& object, Kind kind, qe::Vec2 size) {
    auto& look = object.Add<TrapVisual>();
    look.kind = kind;
    look.size = size;
    return look;
}

// A sensor that hurts the hero: its damage is the trap's `damage` property.
kit::DamageOnTouch& Hurts(qe::SceneObject& object, qe::Vec2 size, qe::Vec2 offset, float damage) {
    object.Add<qe::RectCollider>(size, offset).SetTrigger(true);
    auto& touch = object.Add<kit::DamageOnTouch>();
    touch.TargetLayerMask = qe::LayerSet{kit::Layers::Player};
    touch.DamageCaused = damage;
    touch.DamageCausedKnockbackForce = {5, 8};
    return touch;
}

qe::SceneObject& Child(qe::SceneObject& parent, const char* name) {
    return parent.GetWorld().CreateObject(name, &parent);
}

Result CheckDamage(const LevelBuildContext& c, const qe::TiledObject& o) {
    if (o.properties.Float("damage", 0) < 0) return c.ErrorAt(o, o.className + " has a negative damage");
    return std::nullopt;
}

const qe::TiledObject* Referenced(const LevelBuildContext& c, const qe::TiledObject& o, const char* name) {
    const int id = o.properties.ObjectId(name);
    return id ? c.map.FindObject(id) : nullptr;
}

std::vector<qe::Vec2> PathPoints(const LevelBuildContext& c, const qe::TiledObject& path, qe::Vec2 start) {
    std::vector<qe::Vec2> points;
    for (const qe::Vec2& p : path.points) points.push_back(c.ToWorld(path.x + p.x, path.y + p.y) - start);
    return points;
}

Result CheckPillar(const LevelBuildContext& c, const qe::TiledObject& o) {
    if (o.properties.Int("NumberOfRays", 5) < 2) return c.ErrorAt(o, "Pillar needs at least 2 rays");
    if (c.Size(o).x < 1.0f) return c.ErrorAt(o, "Pillar must be at least a tile wide");
    const qe::TiledObject* path = Referenced(c, o, "Path");
    if (o.properties.ObjectId("Path") && (!path || path->points.size() < 2))
        return c.ErrorAt(o, "Pillar's Path must be a polyline of class Path");
    return std::nullopt;
}

Result BuildPillar(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::Vec2 size = c.Size(o), at = c.Center(o);
    qe::SceneObject& pillar = c.Create("Pillar", at, 0.2f);
    pillar.SetTag("Ground");
    pillar.Add<qe::RectCollider>(size);
    if (const qe::TiledObject* path = Referenced(c, o, "Path")) {
        pillar.SetLayer(kit::Layers::MovingPlatforms);
        auto& mover = pillar.Add<kit::MovingPlatform>();
        mover.MovementSpeed = F(o, "Speed", 3);
        mover.pauseAtEnds = 0.6f;
        mover.PathElements = PathPoints(c, *path, at);
    } else {
        pillar.SetLayer(kit::Layers::Platforms);
    }
    auto& crush = pillar.Add<Pillar>();
    crush.NumberOfRays = static_cast<int>(o.properties.Int("NumberOfRays", 5));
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
    const float r = std::max(0.4f, c.Size(o).x * 0.5f);
    qe::SceneObject& stone = Falling(c, o, "StoneFall", Kind::Stone, r, F(o, "damage", 100));
    auto& fall = stone.Add<StoneFall>();
    fall.distance = F(o, "distance", 4);
    fall.radius = r;
    return std::nullopt;
}

Result BuildStoneMoving(LevelBuildContext& c, const qe::TiledObject& o) {
    const float r = std::max(0.5f, c.Size(o).x * 0.5f);
    qe::SceneObject& stone = Falling(c, o, "StoneMoving", Kind::Stone, r, F(o, "damage", 30));
    // Solid feet so that it rolls along the ground instead of through it.
    qe::SceneObject& feet = Child(stone, "Feet");
    feet.SetLayer(kit::Layers::Triggers);
    feet.Add<qe::DiscCollider>(r * 0.9f);
    auto* body = stone.Get<qe::Body>();
    body->SetGravityScale(2);
    body->SetKinematic(true);
    auto& roll = stone.Add<StoneMoving>();
    roll.delayFalling = F(o, "delayFalling", 0.5);
    roll.fallingBehind = o.properties.Bool("fallingBehind", false);
    roll.numberScale = F(o, "numberScale", 1.5);
    roll.rollSpeed = F(o, "rollSpeed", 5);
    roll.distance = F(o, "distance", 12);
    return std::nullopt;
}

Result BuildFurniture(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& lamp = Falling(c, o, "FurnitureFalling", Kind::Chandelier, 0.6f, F(o, "damage", 30));
    qe::SceneObject& feet = Child(lamp, "Feet");
    feet.SetLayer(kit::Layers::Triggers);
    feet.Add<qe::RectCollider>(qe::Vec2{1.1f, 0.2f});
    auto* body = lamp.Get<qe::Body>();
    body->SetGravityScale(2);
    body->SetKinematic(true);
    lamp.Add<FurnitureFalling>().delayFalling = F(o, "delayFalling", 2);
    return std::nullopt;
}

// A crate the hero can stand on: solid on the platforms layer.
qe::SceneObject& SolidBox(LevelBuildContext& c, const qe::TiledObject& o, const char* name, Kind kind) {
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
    box.Add<qe::Body>().SetGravityScale(0);
    box.Add<BoxFalling>().timeDelay = F(o, "timeDelay", 1);
    return std::nullopt;
}

Result BuildBoxJump(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::Vec2 size = AtLeast(c.Size(o), {1, 1});
    qe::SceneObject& block = c.Create("BoxJump", c.Center(o), 0.15f);
    block.SetLayer(kit::Layers::Platforms);
    block.SetTag("Ground");
    auto& solid = block.Add<qe::RectCollider>(size);
    // Stepping on it is felt by a thin sensor along its top.
    block.Add<qe::RectCollider>(qe::Vec2{size.x * 0.9f, 0.2f}, qe::Vec2{0, size.y * 0.5f + 0.05f}).SetTrigger(true);
    block.Add<kit::Animator>();
    block.Add<BoxJump>().solid = qe::Ref<qe::Collider>(&solid);
    Look(block, Kind::Crumble, size);
    return std::nullopt;
}

Result BuildBoxBreak(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& box = SolidBox(c, o, "BoxBreak", Kind::Crate);
    const qe::Vec2 size = AtLeast(c.Size(o), {1, 1});
    box.Add<qe::RectCollider>(size + qe::Vec2{0.1f, 0.2f}).SetTrigger(true);
    auto& breakable = box.Add<BoxBreak>();
    breakable.NumberOfAllowedHits = static_cast<int>(o.properties.Int("NumberOfAllowedHits", 1));
    breakable.isSpawnItem = o.properties.Bool("isSpawnItem", true);
    return std::nullopt;
}

Result BuildBlink(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::Vec2 size = AtLeast(c.Size(o), {1, 0.4f});
    qe::SceneObject& plat = c.Create("PlatformBlink", c.Center(o), 0.12f);
    plat.SetLayer(kit::Layers::OneWayPlatforms);
    plat.SetTag("Ground");
    plat.Add<qe::RectCollider>(size).SetOneWay(true);
    Look(plat, Kind::Blink, size);
    plat.Add<PlatformBlink>();
    return std::nullopt;
}

Result BuildHidden(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::Vec2 size = c.Size(o);
    qe::SceneObject& nook = c.Create("PlatformHidden", c.Center(o), -0.8f);
    nook.SetLayer(kit::Layers::Triggers);
    nook.Add<qe::RectCollider>(size).SetTrigger(true);
    auto& hidden = nook.Add<PlatformHidden>();
    qe::SceneObject& left = Child(nook, "Cover1");
    left.GetTransform().pos = {-size.x * 0.25f, 0, 0};
    Look(left, Kind::Cover, {size.x * 0.55f, size.y}).orderInLayer = 70;
    qe::SceneObject& right = Child(nook, "Cover2");
    right.GetTransform().pos = {size.x * 0.25f, 0, 0};
    Look(right, Kind::Cover, {size.x * 0.55f, size.y}).orderInLayer = 70;
    hidden.plat1 = qe::Ref<qe::SceneObject>(&left);
    hidden.plat2 = qe::Ref<qe::SceneObject>(&right);
    return std::nullopt;
}

Result BuildSwitch(LevelBuildContext& c, const qe::TiledObject& o) {
    LevelSignals::Clear();
    qe::SceneObject& lever = c.Create(NameOf(o, "PlatformControl"), c.Foot(o), 0.2f);
    lever.SetLayer(kit::Layers::Triggers);
    lever.Add<qe::RectCollider>(qe::Vec2{1, 1.4f}, qe::Vec2{0, 0.7f}).SetTrigger(true);
    auto& control = lever.Add<PlatformControl>();
    control.signal = o.properties.String("signal");
    control.stepSeconds = F(o, "stepSeconds", 0.35);
    control.controlName = o.properties.String("control");
    Look(lever, Kind::Switch, {1, 1});
    return std::nullopt;
}

qe::SceneObject& PathPlatform(LevelBuildContext& c, const qe::TiledObject& o, const char* name) {
    const qe::Vec2 size = AtLeast(c.Size(o), {1, 0.4f});
    const bool oneWay = o.properties.Bool("OneWay", true);
    qe::SceneObject& plat = c.Create(NameOf(o, name), c.Center(o), 0.1f);
    plat.SetLayer(oneWay ? kit::Layers::MovingOneWayPlatforms : kit::Layers::MovingPlatforms);
    plat.SetTag("Ground");
    plat.Add<qe::RectCollider>(size).SetOneWay(oneWay);
    plat.Add<kit::MovingPlatform>().MovementSpeed = F(o, "Speed", 2);
    plat.Add<PlatformVisual>().size = size;
    return plat;
}

Result BuildPingPong(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& plat = PathPlatform(c, o, "PlatformPingPong");
    auto& pingPong = plat.Add<PlatformPingPong>();
    // Authors give the rise in tiles from where the platform is drawn.
    pingPong.posMove = c.Center(o).y + F(o, "posMove", 3);
    pingPong.timeMove = F(o, "timeMove", 2);
    plat.Get<kit::MovingPlatform>()->canMove = !o.properties.Bool("onSwitch", false);
    return std::nullopt;
}

Result CheckResetPlatform(const LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::TiledObject* path = Referenced(c, o, "Path");
    if (!path || path->points.size() < 2)
        return c.ErrorAt(o, "MovingPlatformResetPosition needs its Path property to point at a polyline of class Path");
    return std::nullopt;
}

Result BuildResetPlatform(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& plat = PathPlatform(c, o, "MovingPlatformResetPosition");
    auto* mover = plat.Get<kit::MovingPlatform>();
    mover->PathElements = PathPoints(c, *Referenced(c, o, "Path"), c.Center(o));
    mover->cycleOption = o.properties.Bool("Loop", false) ? kit::CycleOptions::Loop : kit::CycleOptions::OnlyOnce;
    plat.Add<MovingPlatformResetPosition>();
    return std::nullopt;
}

Result BuildMovingLoop(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& sign = c.Create("MovingLoop", Point(c, o), 0.6f);
    qe::SceneObject& bob = Child(sign, "Sign");
    auto& look = bob.Add<DecorVisual>();
    look.kind = DecorVisual::Kind::Sign;
    look.text = o.properties.String("text", "→");
    bob.Add<MovingLoop>().valueY = F(o, "valueY", 0.3);
    return std::nullopt;
}

Result BuildPositionPlatform(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::Vec2 size = AtLeast(c.Size(o), {1, 0.4f});
    qe::SceneObject& plat = c.Create("PositionPlatform", c.Center(o), 0.1f);
    plat.SetLayer(kit::Layers::OneWayPlatforms);
    plat.SetTag("Ground");
    plat.Add<qe::RectCollider>(size).SetOneWay(true);
    plat.Add<PlatformVisual>().size = size;
    plat.Add<PositionPlatform>();
    return std::nullopt;
}

Result CheckDeadLine(const LevelBuildContext& c, const qe::TiledObject& o) {
    if (auto bad = CheckDamage(c, o)) return bad;
    if (!Referenced(c, o, "pointRevert"))
        return c.ErrorAt(o, "DeadLine needs pointRevert: the point a fallen hero returns to");
    return std::nullopt;
}

Result BuildDeadLine(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::Vec2 size = AtLeast(c.Size(o), {1, 0.5f});
    qe::SceneObject& line = c.Create("DeadLine", c.Center(o));
    line.SetLayer(kit::Layers::Triggers);
    Hurts(line, size, {}, F(o, "damage", 100)).invincibilityDuration = 0;
    line.Get<kit::DamageOnTouch>()->DamageCausedKnockbackForce = {};
    const qe::TiledObject* revert = Referenced(c, o, "pointRevert");
    const qe::Vec2 back = Point(c, *revert);
    line.Add<DeadLine>().pointRevert = {back.x, back.y, 0};
    Look(line, Kind::Hazard, {size.x, 0.3f});
    return std::nullopt;
}

Result BuildDoor(LevelBuildContext& c, const qe::TiledObject& o) {
    LevelSignals::Clear();
    const qe::Vec2 size = AtLeast(c.Size(o), {1, 2});
    qe::SceneObject& door = c.Create(NameOf(o, "Door"), c.Foot(o), 0.3f);
    door.SetLayer(kit::Layers::Platforms);
    door.Add<qe::RectCollider>(size, qe::Vec2{0, size.y * 0.5f});
    door.Add<qe::RectCollider>(size + qe::Vec2{0.6f, 0}, qe::Vec2{0, size.y * 0.5f}).SetTrigger(true);
    door.Add<kit::Animator>();
    door.Add<Door>().opensWith = o.properties.String("opensWith");
    Look(door, Kind::Door, size);
    return std::nullopt;
}

Result BuildKey(LevelBuildContext& c, const qe::TiledObject& o) {
    LevelSignals::Clear();
    qe::SceneObject& key = c.Create("DoorKey", Point(c, o), 0.2f);
    key.SetTag("Item");
    key.SetLayer(kit::Layers::Items);
    key.Add<qe::DiscCollider>(0.45f).SetTrigger(true);
    key.Add<DoorKey>().opens = o.properties.String("opens", "key");
    Look(key, Kind::Key, {1, 1});
    return std::nullopt;
}

Result BuildMagicDoor(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::Vec2 size = AtLeast(c.Size(o), {1, 2});
    qe::SceneObject& portal = c.Create(NameOf(o, "MagicDoor"), c.Foot(o), 0.4f);
    portal.SetLayer(kit::Layers::Triggers);
    portal.Add<qe::RectCollider>(size * 0.6f, qe::Vec2{0, size.y * 0.5f}).SetTrigger(true);
    portal.Add<MagicDoor>();
    Look(portal, Kind::Portal, size);
    return std::nullopt;
}

Result BuildLazer(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::Vec2 size = AtLeast(c.Size(o), {0.6f, 1.5f});
    qe::SceneObject& post = c.Create("Lazer", c.Foot(o), 0.3f);
    qe::SceneObject& beam = Child(post, "Beam");
    beam.SetLayer(kit::Layers::Triggers);
    Hurts(beam, {0.3f, size.y - 0.7f}, {0, size.y * 0.5f}, F(o, "damage", 20));
    auto& gate = post.Add<Lazer>();
    gate.laze = qe::Ref<qe::SceneObject>(&beam);
    gate.onSeconds = F(o, "onSeconds", 1);
    gate.offSeconds = F(o, "offSeconds", 1);
    Look(post, Kind::LaserPost, size);
    return std::nullopt;
}

Result BuildLazerGiant(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::Vec2 size = AtLeast(c.Size(o), {0.5f, 4});
    const qe::Vec2 foot = c.Foot(o);
    qe::SceneObject& wall = c.Create("LazerGiant", {foot.x + size.x * 0.5f, foot.y}, 0.3f);
    wall.SetLayer(kit::Layers::Triggers);
    Hurts(wall, {0.5f, size.y}, {-0.25f, size.y * 0.5f}, F(o, "damage", 100));
    wall.Add<LazerGiant>().laze = qe::Ref<qe::SceneObject>(&wall);
    Look(wall, Kind::LaserWall, size).orderInLayer = 65;
    return std::nullopt;
}

Result BuildSpider(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& spider = c.Create("SpiderLine", Point(c, o), 0.3f);
    spider.SetLayer(kit::Layers::Triggers);
    Hurts(spider, {0.6f, 0.5f}, {}, F(o, "damage", 10));
    spider.Add<SpiderLine>();
    spider.Add<MovingLoop>().valueY = spider.GetTransform().pos.y - F(o, "drop", 2.5);
    Look(spider, Kind::Spider, {1, 1});
    return std::nullopt;
}

Result BuildLamp(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& lamp = c.Create("LightAuto", c.Foot(o), 0.7f);
    qe::SceneObject& light = Child(lamp, "Light");
    lamp.Add<LightAuto>().light = qe::Ref<qe::SceneObject>(&light);
    Look(lamp, Kind::Lamp, {0.5f, AtLeast(c.Size(o), {0.5f, 2.5f}).y});
    return std::nullopt;
}

Result BuildRotate(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& sign = c.Create("Rotate", c.Foot(o), 0.7f);
    sign.Add<Rotate>().degreesPerSecond = F(o, "degreesPerSecond", 100);
    Look(sign, Kind::Spinner, {0.7f, 2});
    return std::nullopt;
}

Result BuildTerrain(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::Vec2 size = c.Size(o);
    const qe::Vec2 foot = c.Foot(o);
    qe::SceneObject& edge = c.Create("ManagerTerrain", {foot.x - size.x * 0.5f, foot.y + size.y}, 0.05f);
    auto& terrain = edge.Add<ManagerTerrain>();
    std::istringstream list(o.properties.String("listSpriteTop"));
    std::string item;
    while (std::getline(list, item, ','))
        if (!item.empty()) terrain.listSpriteTop.push_back(item);
    Look(edge, Kind::GroundTop, {size.x, 0.24f});
    return std::nullopt;
}

Result BuildSpikes(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::Vec2 size = AtLeast(c.Size(o), {0.6f, 0.4f});
    qe::SceneObject& spikes = c.Create("Spikes", c.Foot(o), 0.2f);
    spikes.SetLayer(kit::Layers::Triggers);
    Hurts(spikes, {size.x * 0.9f, size.y * 0.8f}, {0, size.y * 0.4f}, F(o, "DamageCaused", 20));
    Look(spikes, Kind::Hazard, size);
    return std::nullopt;
}

void Trap(const char* name, LevelObjectFactory::Builder build) {
    LevelObjectFactory::Register(name, std::move(build));
    LevelObjectFactory::RegisterCheck(name, CheckDamage);
}

}  // namespace

void TrapBuilders::Register() {
    LevelObjectFactory::Register("Pillar", BuildPillar);
    LevelObjectFactory::RegisterCheck("Pillar", CheckPillar);
    Trap("StoneFall", BuildStoneFall);
    Trap("StoneMoving", BuildStoneMoving);
    Trap("FurnitureFalling", BuildFurniture);
    Trap("BoxFalling", BuildBoxFalling);
    Trap("BoxJump", BuildBoxJump);
    Trap("BoxBreak", BuildBoxBreak);
    Trap("PlatformBlink", BuildBlink);
    Trap("PlatformHidden", BuildHidden);
    Trap("PlatformControl", BuildSwitch);
    Trap("PlatformPingPong", BuildPingPong);
    LevelObjectFactory::Register("MovingPlatformResetPosition", BuildResetPlatform);
    LevelObjectFactory::RegisterCheck("MovingPlatformResetPosition", CheckResetPlatform);
    Trap("MovingLoop", BuildMovingLoop);
    Trap("PositionPlatform", BuildPositionPlatform);
    LevelObjectFactory::Register("DeadLine", BuildDeadLine);
    LevelObjectFactory::RegisterCheck("DeadLine", CheckDeadLine);
    Trap("Door", BuildDoor);
    Trap("DoorKey", BuildKey);
    Trap("MagicDoor", BuildMagicDoor);
    Trap("Lazer", BuildLazer);
    Trap("LazerGiant", BuildLazerGiant);
    Trap("SpiderLine", BuildSpider);
    Trap("LightAuto", BuildLamp);
    Trap("Rotate", BuildRotate);
    Trap("ManagerTerrain", BuildTerrain);
    Trap("DamageOnTouch", BuildSpikes);
}
