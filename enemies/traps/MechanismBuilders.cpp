/*
 * Builds the level's mechanisms from objects drawn in the map. RegisterMechanisms ties each class
 * name to the properties it accepts and to a builder; a builder creates the scene object, adds its
 * colliders, visuals and behaviour, and copies the author's properties onto the behaviour. The
 * field tables at the top serve both sides, giving the accepted properties at registration and
 * applying them at build time. Builders return nullopt on success.
 */
#include "enemies/traps/TrapBuilders.h"

#include <sstream>

#include "enemies/traps/Door.h"
#include "enemies/traps/DoorKey.h"
#include "enemies/traps/LevelSignals.h"
#include "enemies/traps/LightAuto.h"
#include "enemies/traps/MagicDoor.h"
#include "enemies/traps/ManagerTerrain.h"
#include "enemies/traps/MovingLoop.h"
#include "enemies/traps/MovingPlatformResetPosition.h"
#include "enemies/traps/PlatformBlink.h"
#include "enemies/traps/PlatformControl.h"
#include "enemies/traps/PlatformHidden.h"
#include "enemies/traps/PlatformPingPong.h"
#include "enemies/traps/PositionPlatform.h"
#include "enemies/traps/Rotate.h"
#include "enemies/traps/TrapParts.h"
#include "engine/physics/DiscCollider.h"
#include "kit/Animator.h"
#include "kit/MovingPlatform.h"
#include "level/DecorVisual.h"
#include "level/PlatformVisual.h"

// The mechanisms: platforms that blink, hide, ride and reset, switches, doors and keys, lamps and signs.
namespace {
using namespace TrapParts;

using SwitchFields = LevelObjectFields<PlatformControl>;
// Each entry ties a property's name in the map to the member it fills. Renaming one here changes
// both what is accepted and what is read, so existing maps must follow.
const SwitchFields kSwitchFields{SwitchFields::String("signal", &PlatformControl::signal),
                                 SwitchFields::String("control", &PlatformControl::controlName),
                                 SwitchFields::Float("stepSeconds", &PlatformControl::stepSeconds)};
using PingPongFields = LevelObjectFields<PlatformPingPong>;
const PingPongFields kPingPongFields{PingPongFields::Float("timeMove", &PlatformPingPong::timeMove)};
using MoverFields = LevelObjectFields<kit::MovingPlatform>;
// A switched ping-pong platform waits for its switch.
const MoverFields kPingPongMoverFields{MoverFields::Choice("onSwitch", &kit::MovingPlatform::canMove, false, true)};
// "Loop" is a yes or no in the map and picks between two cycle options: Loop when true, OnlyOnce
// when false.
const MoverFields kResetMoverFields{
    MoverFields::Float("Speed", &kit::MovingPlatform::MovementSpeed),
    MoverFields::Choice("Loop", &kit::MovingPlatform::cycleOption, kit::CycleOptions::Loop,
                        kit::CycleOptions::OnlyOnce),
};
using LoopFields = LevelObjectFields<MovingLoop>;
const LoopFields kLoopFields{LoopFields::Float("valueY", &MovingLoop::valueY)};
using DoorFields = LevelObjectFields<Door>;
const DoorFields kDoorFields{DoorFields::String("opensWith", &Door::opensWith)};
using KeyFields = LevelObjectFields<DoorKey>;
const KeyFields kKeyFields{KeyFields::String("opens", &DoorKey::opens)};
using RotateFields = LevelObjectFields<Rotate>;
const RotateFields kRotateFields{RotateFields::Float("degreesPerSecond", &Rotate::degreesPerSecond)};

Result BuildBlink(LevelBuildContext& c, const qe::TiledObject& o) {
    // The lower bound keeps a carelessly thin rectangle wide and thick enough to stand on.
    const qe::Vec2 size = AtLeast(c.Size(o), {1, 0.4f});
    qe::SceneObject& plat = c.Create("PlatformBlink", c.Center(o), 0.12f);
    plat.SetLayer(kit::Layers::OneWayPlatforms);
    plat.SetTag("Ground");
    // The one-way layer and the collider's one-way flag go together; change both or neither.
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
    // Each cover is centred a quarter of the width from the middle and is 0.55 of it wide, so the
    // two overlap and leave no gap. For a nook 4 wide they sit at -1 and 1 and are 2.2 wide,
    // spanning -2.1 to 0.1 and -0.1 to 2.1.
    left.GetTransform().pos = {-size.x * 0.25f, 0, 0};
    Look(left, Kind::Cover, {size.x * 0.55f, size.y}).drawOrder = 70;
    qe::SceneObject& right = Child(nook, "Cover2");
    right.GetTransform().pos = {size.x * 0.25f, 0, 0};
    Look(right, Kind::Cover, {size.x * 0.55f, size.y}).drawOrder = 70;
    // The behaviour was added before the covers existed, so it gets its references to them last.
    hidden.plat1 = qe::Ref<qe::SceneObject>(&left);
    hidden.plat2 = qe::Ref<qe::SceneObject>(&right);
    return std::nullopt;
}

Result BuildSwitch(LevelBuildContext& c, const qe::TiledObject& o) {
    // Switches, doors and keys each clear the signals, so the run starts without old names
    // whichever of them is built first. Nothing may raise a signal while the level is still being
    // built, or the next of these builders would wipe it.
    LevelSignals::Clear();
    qe::SceneObject& lever = c.Create(NameOf(o, "PlatformControl"), c.Foot(o), 0.2f);
    lever.SetLayer(kit::Layers::Triggers);
    // The object's origin is at its foot, so the sensor is lifted by half its height and covers 0
    // to 1.4 above the ground.
    lever.Add<qe::RectCollider>(qe::Vec2{1, 1.4f}, qe::Vec2{0, 0.7f}).SetTrigger(true);
    kSwitchFields.Apply(lever.Add<PlatformControl>(), o.properties);
    Look(lever, Kind::Switch, {1, 1});
    return std::nullopt;
}

// Shared start of the two riding platforms: it adds a MovingPlatform with its default settings,
// and the caller then sets how it moves.
qe::SceneObject& PathPlatform(LevelBuildContext& c, const qe::TiledObject& o, const char* name) {
    const qe::Vec2 size = AtLeast(c.Size(o), {1, 0.4f});
    const bool oneWay = o.properties.Bool("OneWay");
    qe::SceneObject& plat = c.Create(NameOf(o, name), c.Center(o), 0.1f);
    // The layer and the collider's flag both follow the same property, so they cannot disagree.
    plat.SetLayer(oneWay ? kit::Layers::MovingOneWayPlatforms : kit::Layers::MovingPlatforms);
    plat.SetTag("Ground");
    plat.Add<qe::RectCollider>(size).SetOneWay(oneWay);
    plat.Add<kit::MovingPlatform>();
    plat.Add<PlatformVisual>().size = size;
    return plat;
}

Result BuildPingPong(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& plat = PathPlatform(c, o, "PlatformPingPong");
    // The behaviour takes an absolute height: a platform centred at 5 with a rise of 3 gets 8.
    auto& pingPong = plat.Add<PlatformPingPong>();
    // Authors give the rise in tiles from where the platform is drawn.
    pingPong.posMove = c.Center(o).y + F(o, "posMove");
    kPingPongFields.Apply(pingPong, o.properties);
    // With "onSwitch" set the platform starts with `canMove` false, so it stands still until
    // something sets that to true.
    kPingPongMoverFields.Apply(*plat.Get<kit::MovingPlatform>(), o.properties);
    return std::nullopt;
}

Result CheckResetPlatform(const LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::TiledObject* path = Referenced(c, o, "Path");
    // A route needs two points at least, and the author is told which object lacks one.
    if (!path || path->points.size() < 2)
        return c.ErrorAt(o, "MovingPlatformResetPosition needs its Path property to point at a polyline of class Path");
    return std::nullopt;
}

Result BuildResetPlatform(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& plat = PathPlatform(c, o, "MovingPlatformResetPosition");
    auto* mover = plat.Get<kit::MovingPlatform>();
    // The path is dereferenced without a test, so CheckResetPlatform must have accepted the object
    // first. The two are registered together for that reason.
    mover->PathElements = PathPoints(c, *Referenced(c, o, "Path"), c.Center(o));
    kResetMoverFields.Apply(*mover, o.properties);
    plat.Add<MovingPlatformResetPosition>();
    return std::nullopt;
}

Result BuildMovingLoop(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& sign = c.Create("MovingLoop", Point(c, o), 0.6f);
    // The sign is drawn and moved on a child, while the parent keeps the point the author placed.
    qe::SceneObject& bob = Child(sign, "Sign");
    auto& look = bob.Add<DecorVisual>();
    look.kind = DecorVisual::Kind::Sign;
    look.text = o.properties.String("text");
    kLoopFields.Apply(bob.Add<MovingLoop>(), o.properties);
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

Result BuildDoor(LevelBuildContext& c, const qe::TiledObject& o) {
    LevelSignals::Clear();
    const qe::Vec2 size = AtLeast(c.Size(o), {1, 2});
    qe::SceneObject& door = c.Create(NameOf(o, "Door"), c.Foot(o), 0.3f);
    door.SetLayer(kit::Layers::Platforms);
    // The solid box that blocks the way; Door switches it off half a second after opening begins.
    door.Add<qe::RectCollider>(size, qe::Vec2{0, size.y * 0.5f});
    // The sensor is 0.6 wider than the solid box, so it reaches 0.3 out on each side: a door 1
    // wide senses over 1.6. Without that margin a hero stopped at the solid box might not touch
    // it.
    door.Add<qe::RectCollider>(size + qe::Vec2{0.6f, 0}, qe::Vec2{0, size.y * 0.5f}).SetTrigger(true);
    // Door sends its "Open" trigger to this animator.
    door.Add<kit::Animator>();
    kDoorFields.Apply(door.Add<Door>(), o.properties);
    Look(door, Kind::Door, size);
    return std::nullopt;
}

Result BuildKey(LevelBuildContext& c, const qe::TiledObject& o) {
    LevelSignals::Clear();
    qe::SceneObject& key = c.Create("DoorKey", Point(c, o), 0.2f);
    key.SetTag("Item");
    key.SetLayer(kit::Layers::Items);
    // A trigger, so the hero can walk through the key instead of being stopped by it.
    key.Add<qe::DiscCollider>(0.45f).SetTrigger(true);
    kKeyFields.Apply(key.Add<DoorKey>(), o.properties);
    Look(key, Kind::Key, {1, 1});
    return std::nullopt;
}

Result BuildMagicDoor(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::Vec2 size = AtLeast(c.Size(o), {1, 2});
    // The object's name is the door's address: MagicDoor looks up its exit by it and finds the
    // partner by it. An author must name the pair "Door1" and "Door2", or "Door3" and "Door4"; the
    // fallback name leads nowhere.
    qe::SceneObject& portal = c.Create(NameOf(o, "MagicDoor"), c.Foot(o), 0.4f);
    portal.SetLayer(kit::Layers::Triggers);
    // Smaller than the picture, so the hero has to step into the portal: a door 1 by 2 gets a
    // sensor 0.6 by 1.2, from 0.4 to 1.6 above the foot.
    portal.Add<qe::RectCollider>(size * 0.6f, qe::Vec2{0, size.y * 0.5f}).SetTrigger(true);
    portal.Add<MagicDoor>();
    Look(portal, Kind::Portal, size);
    return std::nullopt;
}

Result BuildLamp(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& lamp = c.Create("LightAuto", c.Foot(o), 0.7f);
    qe::SceneObject& light = Child(lamp, "Light");
    // The light is an object of its own, so switching it off leaves the lamp and its routine live.
    lamp.Add<LightAuto>().light = qe::Ref<qe::SceneObject>(&light);
    // The drawn height counts from 2.5 up, while the width stays 0.5 whatever the author drew.
    Look(lamp, Kind::Lamp, {0.5f, AtLeast(c.Size(o), {0.5f, 2.5f}).y});
    return std::nullopt;
}

Result BuildRotate(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& sign = c.Create("Rotate", c.Foot(o), 0.7f);
    kRotateFields.Apply(sign.Add<Rotate>(), o.properties);
    Look(sign, Kind::Spinner, {0.7f, 2});
    return std::nullopt;
}

Result BuildTerrain(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::Vec2 size = c.Size(o);
    const qe::Vec2 foot = c.Foot(o);
    // Moves from the middle of the bottom edge to the top left corner: an area 10 by 2 with its
    // foot at (5, 0) puts the edge at (0, 2).
    qe::SceneObject& edge = c.Create("ManagerTerrain", {foot.x - size.x * 0.5f, foot.y + size.y}, 0.05f);
    auto& terrain = edge.Add<ManagerTerrain>();
    std::istringstream list(o.properties.String("listSpriteTop"));
    std::string item;
    // Empty items are skipped and do not hold a place: "a,,b" gives a at 0 and b at 1. Spaces are
    // kept as part of a name.
    while (std::getline(list, item, ','))
        if (!item.empty()) terrain.listSpriteTop.push_back(item);
    Look(edge, Kind::GroundTop, {size.x, 0.24f});
    return std::nullopt;
}

}  // namespace

void TrapBuilders::RegisterMechanisms() {
    // PathPlatform reads this by hand, outside the field tables, so both platforms built on it
    // must list it themselves. The same goes for "posMove", "Path", "text" and "listSpriteTop"
    // below.
    const LevelObjectProperty oneWay = Read("OneWay", PropertyKind::Bool);
    Trap("PlatformBlink", {}, BuildBlink);
    Trap("PlatformHidden", {}, BuildHidden);
    Trap("PlatformControl", kSwitchFields.Properties(), BuildSwitch);
    Trap("PlatformPingPong",
         Plus(kPingPongFields.Properties(),
              {kPingPongMoverFields.Properties(), {Read("posMove", PropertyKind::Float), oneWay}}),
         BuildPingPong);
    // Registered directly, because this one also brings a check of its path.
    LevelObjectFactory::Register({"MovingPlatformResetPosition",
                                  Plus(kResetMoverFields.Properties(), {{Read("Path", PropertyKind::Object), oneWay}}),
                                  BuildResetPlatform, CheckResetPlatform});
    Trap("MovingLoop", Plus(kLoopFields.Properties(), {{Read("text", PropertyKind::String)}}), BuildMovingLoop);
    Trap("PositionPlatform", {}, BuildPositionPlatform);
    Trap("Door", kDoorFields.Properties(), BuildDoor);
    Trap("DoorKey", kKeyFields.Properties(), BuildKey);
    Trap("MagicDoor", {}, BuildMagicDoor);
    Trap("LightAuto", {}, BuildLamp);
    Trap("Rotate", kRotateFields.Properties(), BuildRotate);
    Trap("ManagerTerrain", {Read("listSpriteTop", PropertyKind::String)}, BuildTerrain);
}
