/*
 * Turns boss-related map objects into scene objects. Register gives the level factory one builder
 * per map class, and for classes that point at other objects a check that returns an error text
 * when a pointer is bad. Builders that others refer to store their result in BossLevelRefs under
 * the map id; later builders fetch it from there, so a boss, wall or hazard point has to be built
 * before the manager, trigger or introduction that uses it. Shots and hazards are passed to the
 * components as template names, bound by RegisterTemplates.
 */
#include "bosses/BossLevelObjects.h"

#include <optional>
#include <string>

#include "bosses/AIBossForest.h"
#include "bosses/ArenaWallVisual.h"
#include "bosses/Boss20Tut.h"
#include "bosses/BossBurstVisual.h"
#include "bosses/BossLevelRefs.h"
#include "bosses/BossRoster.h"
#include "bosses/BossShot.h"
#include "bosses/BossWiring.h"
#include "bosses/CameraBoss.h"
#include "bosses/CameraLockWave.h"
#include "bosses/ManagerTrigger.h"
#include "bosses/MapBossManager.h"
#include "bosses/TriggerBoss.h"
#include "enemies/HealthBarCustom.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/anim/SkeletonView.h"
#include "engine/physics/DiscCollider.h"
#include "engine/physics/RectCollider.h"
#include "engine/tiled/TiledProperty.h"
#include "kit/CameraController.h"
#include "kit/DamageOnTouch.h"
#include "kit/Health.h"
#include "kit/KitLayers.h"
#include "kit/PlatformController.h"
#include "level/LevelBuildContext.h"
#include "level/LevelManagerCustom.h"
#include "level/LevelObjectFactory.h"

namespace {
using Result = std::optional<std::string>;

void Remember(const LevelBuildContext& c, const qe::TiledObject& o, qe::SceneObject& object) {
    BossLevelRefs::Remember(c, o, object);
}
qe::Ref<qe::SceneObject> Pointed(const LevelBuildContext& c, const qe::TiledObject& o, const char* property) {
    return BossLevelRefs::Pointed(c, o, property);
}
Result CheckPointer(const LevelBuildContext& c, const qe::TiledObject& o, const char* property, const char* cls) {
    return BossLevelRefs::Check(c, o, property, cls);
}

// These names tie two places together: RegisterTemplates stores a template under each, and
// BuildForest and BuildManager hand the same name to the component that uses it.
constexpr const char* kSeedShot = "Bosses/SeedShot";
constexpr const char* kThornDrop = "Bosses/ThornDrop";

// Lays out a small cluster under the template's root: x runs -1.2, 0, 1.2 and y runs 0, 0.8, 0, so
// the middle thorn sits higher than its neighbours.
void ThornDrop(qe::SceneObject& root) {
    for (int i = 0; i < 3; ++i) {
        qe::SceneObject& thorn = root.GetWorld().CreateObject("Thorn", &root);
        thorn.GetTransform().pos = {static_cast<float>(i - 1) * 1.2f, static_cast<float>(i % 2) * 0.8f, 0};
        MakeBossShot(thorn, BossShotVisual::Kind::Thorn, 0.3f, 10, 14, 3.5f);
        // Each thorn is switched off as soon as it is made, and nothing in this template switches
        // it on again.
        thorn.SetLive(false);
    }
}

// The object's origin is the foot of the map rectangle, so the collider is shifted up by half its
// height. A wall 6 units high gets its box centred at local y 3, reaching from 0 to 6. The other
// zones placed by Foot use the same shift.
Result BuildWall(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::Vec2 size = c.Size(o);
    qe::SceneObject& wall = c.Create("ArenaWall", c.Foot(o), 0.2f);
    wall.SetLayer(kit::Layers::Platforms);
    wall.SetTag("Ground");
    wall.Add<qe::RectCollider>(size, qe::Vec2{0, size.y * 0.5f});
    wall.Add<ArenaWallVisual>().size = size;
    // Without startsClosed the wall is built but not live. It is remembered either way, so a
    // manager or introduction can still point at it.
    wall.SetLive(o.properties.Bool("startsClosed"));
    Remember(c, o, wall);
    return std::nullopt;
}

// The forest boss hangs under an anchor five units above its feet: its introduction drops it to local y -5.
Result BuildForest(LevelBuildContext& c, const qe::TiledObject& o) {
    // Register has already done this once; repeating it here means the seed shot's name is bound
    // whenever a forest boss is built.
    BossLevelObjects::RegisterTemplates();
    const qe::Vec2 foot = c.Foot(o);
    // With the foot at y 2 the anchor stands at y 7. The boss starts at local y 0, and local y -5
    // brings it back to 2.
    qe::SceneObject& anchor = c.Create("BossAnchor", foot + qe::Vec2{0, 5}, 0);
    qe::SceneObject& boss = c.world.CreateObject("AIBossForest", &anchor);
    boss.GetTransform().pos = {0, 0, 0.3f};
    // The boss starts at a tenth of its size, and this function does not scale it up. Positions of
    // its children, such as the muzzle, are in the boss's local units and shrink with it.
    boss.GetTransform().scale = {0.1f, 0.1f, 0.1f};
    boss.SetTag("Enemies");
    boss.SetLayer(kit::Layers::Enemies);
    // A trigger box for contact only. Its offset of 4.6 is half of 9.2, which puts its lower edge
    // at the boss's origin.
    boss.Add<qe::RectCollider>(qe::Vec2{6.4f, 9.2f}, qe::Vec2{0, 4.6f}).SetTrigger(true);
    boss.Add<kit::PlatformController>();
    BossLevelRefs::AddHealthAndTouch(boss, o);
    // The bar that follows it about; the boss sets how high it floats.
    auto& bar = boss.Add<HealthBarCustom>();
    bar.Size = {2.6f, 0.3f};
    bar.BackgroundPadding = {0.05f, 0.05f};
    bar.background = qe::Color{0.12f, 0.1f, 0.14f, 0.85f};
    qe::SceneObject& model = c.world.CreateObject("Model", &boss);
    auto& look = model.Add<qe::SkeletonView>();
    look.SetSkeleton(qe::SkeletonLibrary::Load("Skeletons/BossForest"));
    look.drawOrder = 22;
    look.Play("Idle", true);
    qe::SceneObject& muzzle = c.world.CreateObject("positionBullet", &boss);
    muzzle.GetTransform().pos = {-1.4f, 6.1f, 0};
    auto& forest = boss.Add<AIBossForest>();
    forest.bullet = kSeedShot;
    forest.positionBullet = qe::Ref<qe::SceneObject>(&muzzle);
    forest.animSet.Run = "Move";
    forest.animSet.Death = "Death";
    auto& wiring = boss.Add<BossWiring>();
    wiring.bossName = o.properties.String("title");
    // The callback keeps a Ref and tests it before calling Dead, so it does not depend on a raw
    // pointer to the component.
    qe::Ref<AIBossForest> self(&forest);
    wiring.dead = [self] {
        if (self) self->Dead();
    };
    // A hidden boss is fully assembled and only then switched off; it is still remembered, so the
    // objects that point at it find it.
    boss.SetLive(!o.properties.Bool("hidden"));
    Remember(c, o, boss);
    return std::nullopt;
}

// Reports the first bad pointer and stops. None of the four is optional, and BuildManager relies
// on that: it dereferences the arena without testing it.
Result CheckManager(const LevelBuildContext& c, const qe::TiledObject& o) {
    // Only the first entry spells out std::pair; it fixes the element type that the bare braces
    // after it convert to.
    for (const auto& [property, cls] :
         {std::pair{"boss", "AIBossForest"}, {"coll1", "ArenaWall"}, {"coll2", "ArenaWall"}, {"arena", "BossArena"}})
        if (Result error = CheckPointer(c, o, property, cls)) return error;
    return std::nullopt;
}

Result BuildManager(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::Vec2 size = c.Size(o);
    qe::SceneObject& zone = c.Create("MapBossManager", c.Foot(o), 0);
    zone.SetLayer(kit::Layers::Triggers);
    zone.Add<qe::RectCollider>(size, qe::Vec2{0, size.y * 0.5f}).SetTrigger(true);
    auto& manager = zone.Add<MapBossManager>();
    // The arena is looked up in the map and not through Pointed, because the BossArena builder
    // makes no scene object and remembers nothing.
    const qe::TiledObject* arena = c.map.FindObject(o.properties.ObjectId("arena"));
    // The manager takes a centre and half extents: an arena of 20 by 12 units gives 10 and 6, with
    // a fixed 5 in depth.
    const qe::Vec2 center = c.Center(*arena), half = c.Size(*arena) * 0.5f;
    manager.levelBoundCenter = {center.x, center.y, 0};
    manager.levelBoundExtend = {half.x, half.y, 5};
    manager.coll1 = Pointed(c, o, "coll1");
    manager.coll2 = Pointed(c, o, "coll2");
    manager.boss = Pointed(c, o, "boss");
    manager.bullet = kThornDrop;
    // This reads the registry, not the map, so it collects just the hazard points whose builder
    // has already run.
    manager.listPos = BossLevelRefs::AllOf(c, "BossHazardPoint");
    return std::nullopt;
}

// A bare position marker without collider or visual. Remembering it is what lets BuildManager
// gather it into listPos.
Result BuildHazardPoint(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& point = c.Create("BossHazardPoint", c.ToWorld(o.x, o.y), 0);
    Remember(c, o, point);
    return std::nullopt;
}

Result BuildTrigger(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::Vec2 size = c.Size(o);
    qe::SceneObject& zone = c.Create("TriggerBoss", c.Foot(o), 0);
    zone.SetLayer(kit::Layers::Triggers);
    zone.Add<qe::RectCollider>(size, qe::Vec2{0, size.y * 0.5f}).SetTrigger(true);
    zone.Add<TriggerBoss>().boss = Pointed(c, o, "boss");
    return std::nullopt;
}

// Accepts two families of class names by prefix, which Check cannot do in one call, so the class
// test comes first.
Result CheckBossPointer(const LevelBuildContext& c, const qe::TiledObject& o) {
    if (!BossLevelRefs::IsMapObjectOf(c, o.properties.ObjectId("boss"), "AIBoss") &&
        !BossLevelRefs::IsMapObjectOf(c, o.properties.ObjectId("boss"), "Boss"))
        return c.ErrorAt(o, o.className + " needs 'boss' to point at a boss");
    // The target exists by now, so its class name can be read. Passing that very name makes
    // Check's class test succeed and leaves its order test to decide: the boss must have a smaller
    // id than this object.
    return BossLevelRefs::Check(c, o, "boss", c.map.FindObject(o.properties.ObjectId("boss"))->className.c_str());
}

Result BuildCameraBoss(LevelBuildContext& c, const qe::TiledObject& o) {
    c.Create("CameraBoss", c.ToWorld(o.x, o.y), 0).Add<CameraBoss>();
    return std::nullopt;
}

// The story's lock needs the scene's CameraLockWave; the first story object makes it.
void EnsureLock(LevelBuildContext& c) {
    if (!c.root.FindBelow<CameraLockWave>(true)) c.Create("CameraLockWave", {0, 0}).Add<CameraLockWave>();
}

// The lock is made before the zone, so a CameraLockWave is in the level by the time ManagerTrigger
// is added.
Result BuildStoryTrigger(LevelBuildContext& c, const qe::TiledObject& o) {
    EnsureLock(c);
    const qe::Vec2 size = c.Size(o);
    qe::SceneObject& zone = c.Create("ManagerTrigger", c.Foot(o), 0);
    zone.SetLayer(kit::Layers::Triggers);
    zone.Add<qe::RectCollider>(size, qe::Vec2{0, size.y * 0.5f}).SetTrigger(true);
    zone.Add<ManagerTrigger>();
    return std::nullopt;
}

// The boss and both walls are required and must come earlier in the map. TriggerDialog is plain
// text, not a pointer, so it is not checked here.
Result CheckIntro(const LevelBuildContext& c, const qe::TiledObject& o) {
    for (const auto& [property, cls] :
         {std::pair{"Boss20", "AIBossForest"}, {"BoundL", "ArenaWall"}, {"BoundR", "ArenaWall"}})
        if (Result error = CheckPointer(c, o, property, cls)) return error;
    return std::nullopt;
}

// The decoy is the boss's own figure, dark and dormant, standing where the boss will land.
qe::SceneObject& Decoy(LevelBuildContext& c, qe::Vec2 at) {
    qe::SceneObject& fake = c.Create("BossFake", at, 0.3f);
    fake.GetTransform().scale = {0.5f, 0.5f, 1};
    auto& look = fake.Add<qe::SkeletonView>();
    look.SetSkeleton(qe::SkeletonLibrary::Load("Skeletons/BossForest"));
    look.drawOrder = 22;
    look.tint = qe::Color{0.45f, 0.5f, 0.42f, 1};
    look.timeScale = 0.4f;
    look.Play("Idle", true);
    // The decoy stays off until something else brings it out; BuildIntro keeps the Ref to it in
    // BossFake.
    fake.SetLive(false);
    return fake;
}

Result BuildIntro(LevelBuildContext& c, const qe::TiledObject& o) {
    EnsureLock(c);
    // The burst template is registered before its name is stored in Explo.
    BossBurstVisual::RegisterTemplate();
    qe::SceneObject& holder = c.Create("Boss20Tut", c.ToWorld(o.x, o.y), 0);
    auto& intro = holder.Add<Boss20Tut>();
    intro.Boss20 = Pointed(c, o, "Boss20");
    intro.BoundL = Pointed(c, o, "BoundL");
    intro.BoundR = Pointed(c, o, "BoundR");
    intro.Explo = BossBurstVisual::kTemplate;
    intro.TriggerDialog = o.properties.String("TriggerDialog");
    // Position() is used because the boss's own pos is relative to its anchor. A boss whose foot
    // is at y 2 hangs at y 7 here, and subtracting the anchor's 5 units puts the decoy back at y
    // 2. If the Ref is empty, BossFake is left unset.
    if (intro.Boss20) {
        const qe::Vec3 boss = intro.Boss20->GetTransform().Position();
        intro.BossFake = qe::Ref<qe::SceneObject>(&Decoy(c, {boss.x, boss.y - 5}));
    }
    return std::nullopt;
}

// Builder for classes that matter only as rectangles in the map. It succeeds without creating
// anything, which suits BossArena, read directly by BuildManager.
Result Nothing(LevelBuildContext&, const qe::TiledObject&) { return std::nullopt; }
}  // namespace

// Binds each name to a function that fills in an empty object. It runs from Register and again for
// each forest boss built.
void BossLevelObjects::RegisterTemplates() {
    BossShot::RegisterTemplates();
    qe::Resources::RegisterTemplate(kSeedShot,
                                    [](qe::SceneObject& o) { MakeBossShot(o, BossShotVisual::Kind::Seed, 0.3f, 10); });
    qe::Resources::RegisterTemplate(kThornDrop, ThornDrop);
}

// The property names listed with each class are the same strings its builder reads, so renaming
// one means changing both places.
void BossLevelObjects::Register() {
    RegisterTemplates();
    BossRoster::Register();
    LevelObjectFactory::Register({"ArenaWall",
                                  {LevelObjectProperty::ReadByBuilder("startsClosed", qe::TiledPropertyKind::Bool)},
                                  BuildWall,
                                  {}});
    LevelObjectFactory::Register({"BossArena", {}, Nothing, {}});
    LevelObjectFactory::Register({"BossHazardPoint", {}, BuildHazardPoint, {}});
    LevelObjectFactory::Register({"AIBossForest",
                                  {LevelObjectProperty::ReadByBuilder("health", qe::TiledPropertyKind::Float),
                                   LevelObjectProperty::ReadByBuilder("touchDamage", qe::TiledPropertyKind::Float),
                                   LevelObjectProperty::ReadByBuilder("title", qe::TiledPropertyKind::String),
                                   LevelObjectProperty::ReadByBuilder("hidden", qe::TiledPropertyKind::Bool)},
                                  BuildForest,
                                  {}});
    LevelObjectFactory::Register({"MapBossManager",
                                  {LevelObjectProperty::ReadByBuilder("arena", qe::TiledPropertyKind::Object),
                                   LevelObjectProperty::ReadByBuilder("coll1", qe::TiledPropertyKind::Object),
                                   LevelObjectProperty::ReadByBuilder("coll2", qe::TiledPropertyKind::Object),
                                   LevelObjectProperty::ReadByBuilder("boss", qe::TiledPropertyKind::Object)},
                                  BuildManager,
                                  {}});
    // The check is registered under the same class name as the builder; BuildManager needs it
    // because of its untested arena lookup.
    LevelObjectFactory::RegisterCheck("MapBossManager", CheckManager);
    LevelObjectFactory::Register(
        {"TriggerBoss", {LevelObjectProperty::ReadByBuilder("boss", qe::TiledPropertyKind::Object)}, BuildTrigger, {}});
    LevelObjectFactory::RegisterCheck("TriggerBoss", CheckBossPointer);
    LevelObjectFactory::Register({"CameraBoss", {}, BuildCameraBoss, {}});
    LevelObjectFactory::Register({"ManagerTrigger", {}, BuildStoryTrigger, {}});
    LevelObjectFactory::Register({"Boss20Tut",
                                  {LevelObjectProperty::ReadByBuilder("Boss20", qe::TiledPropertyKind::Object),
                                   LevelObjectProperty::ReadByBuilder("BoundL", qe::TiledPropertyKind::Object),
                                   LevelObjectProperty::ReadByBuilder("BoundR", qe::TiledPropertyKind::Object),
                                   LevelObjectProperty::ReadByBuilder("TriggerDialog", qe::TiledPropertyKind::String)},
                                  BuildIntro,
                                  {}});
    LevelObjectFactory::RegisterCheck("Boss20Tut", CheckIntro);
}
