/*
 * Builds the roster of bosses from their map objects. Most builders follow one path: a Look
 * describes the figure, Body assembles the common parts and remembers the object, the builder adds
 * and fills in the boss's own component, and Wire connects its name and death callback. Body must
 * come first because Muzzle looks up a child that it creates. Register wraps the boss builders so
 * that the shot templates they name are registered before each build.
 */
#include "bosses/BossRoster.h"

#include <optional>
#include <string>

#include "bosses/AIBoss5.h"
#include "bosses/AIBossDesert.h"
#include "bosses/AIBossForest5.h"
#include "bosses/AIBossFrog.h"
#include "bosses/AIBossWinter.h"
#include "bosses/Boss100End.h"
#include "bosses/BossIsland.h"
#include "bosses/BossLevel100.h"
#include "bosses/BossLevel140.h"
#include "bosses/BossLevelRefs.h"
#include "bosses/BossShot.h"
#include "bosses/BossWiring.h"
#include "bosses/SpikeBossIsland.h"
#include "enemies/EnemyTemplates.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/anim/SkeletonView.h"
#include "engine/physics/Body.h"
#include "engine/physics/DiscCollider.h"
#include "engine/physics/RectCollider.h"
#include "engine/tiled/TiledProperty.h"
#include "kit/DamageOnTouch.h"
#include "kit/Health.h"
#include "kit/KitLayers.h"
#include "kit/PlatformController.h"
#include "level/LevelBuildContext.h"
#include "level/LevelObjectFactory.h"

namespace {
using Result = std::optional<std::string>;
using Kind = BossShotVisual::Kind;

// Decides the physics Body gives a boss. Walks gets a PlatformController and no rigid body of its
// own here; Falls gets a rigid body with normal gravity; Flies gets a kinematic one with gravity
// 0.
enum class Moves { Walks, Falls, Flies };

// The fixed description of one boss. The size is that of the sensor box, and the muzzle is a
// position local to the boss. Since flip comes last and has a default, most builders leave it out.
struct Look {
    const char* skeleton;
    float artScale;
    qe::Vec2 size;
    qe::Vec2 muzzle;
    Moves moves;
    const char* title;
    bool flip = false;  // the figure faces right at scale 1
};

// The position is local to the parent, so a parent's scale, including a mirrored x, applies to it
// as well.
qe::SceneObject& Child(qe::SceneObject& parent, const char* name, qe::Vec2 at) {
    qe::SceneObject& o = parent.GetWorld().CreateObject(name, &parent);
    o.GetTransform().pos = {at.x, at.y, 0};
    return o;
}

// A boss body: its sensor box (touch damage, zones), a solid box to stand on when it has a rigid body, its
// health, its figure and its muzzle. The boss component is added by the caller.
qe::SceneObject& Body(LevelBuildContext& c, const qe::TiledObject& o, const Look& look, qe::Vec2 at) {
    // The caller picks the origin: walking and falling bosses stand on the foot of their map
    // rectangle, flying ones are put at its centre.
    qe::SceneObject& boss = c.Create(o.className, at, 0.3f);
    boss.SetTag("Enemies");
    boss.SetLayer(kit::Layers::Enemies);
    qe::SceneObject& model = Child(boss, "Model", {0, 0});
    // Flip mirrors the model alone. An art scale of 1.1 becomes -1.1 in x, while the boxes and the
    // muzzle stay where they are until the boss itself is mirrored.
    model.GetTransform().scale = {look.flip ? -look.artScale : look.artScale, look.artScale, 1};
    auto& view = model.Add<qe::SkeletonView>();
    view.SetSkeleton(qe::SkeletonLibrary::Load(look.skeleton));
    view.drawOrder = 22;
    view.Play("Idle", true);
    // Being a trigger, this box detects contact but holds nothing up. It is raised by half its
    // height so that it starts at the origin.
    boss.Add<qe::RectCollider>(look.size, qe::Vec2{0, look.size.y * 0.5f}).SetTrigger(true);
    if (look.moves == Moves::Walks) boss.Add<kit::PlatformController>();
    if (look.moves != Moves::Walks) {
        // The solid box is a separate child, since the boss's own collider is a trigger. It is 80%
        // of the sensor's size, and an offset of 0.4 of the height keeps its base at the origin.
        // For the frog, 3.8 by 3.4 becomes 3.04 by 2.72, centred at 1.36.
        qe::SceneObject& feet = Child(boss, "Feet", {0, 0});
        feet.SetLayer(kit::Layers::Enemies);
        feet.Add<qe::RectCollider>(look.size * 0.8f, qe::Vec2{0, look.size.y * 0.4f});
        auto& body = boss.Add<qe::Body>();
        // A kinematic body is moved by code and not by forces, so a flying boss neither falls nor
        // gets pushed.
        body.SetKinematic(look.moves == Moves::Flies);
        body.SetGravityScale(look.moves == Moves::Flies ? 0 : 1);
    }
    BossLevelRefs::AddHealthAndTouch(boss, o);
    // Muzzle finds this child by name, so the two strings must stay the same.
    Child(boss, "positionBullet", look.muzzle);
    BossLevelRefs::Remember(c, o, boss);
    return boss;
}

// A template because Dead is called on the concrete boss type. The component must already be on
// the boss, and the callback tests its Ref before using it.
template <class Boss>
void Wire(qe::SceneObject& boss, Boss& component, const char* title) {
    auto& wiring = boss.Add<BossWiring>();
    wiring.bossName = title;
    qe::Ref<Boss> self(&component);
    wiring.dead = [self] {
        if (self) self->Dead();
    };
}

// Works only on an object that Body has made, as that is where the child comes from.
qe::Ref<qe::SceneObject> Muzzle(qe::SceneObject& boss) {
    return qe::Ref<qe::SceneObject>(boss.FindChild("positionBullet"));
}

Result BuildIsland(LevelBuildContext& c, const qe::TiledObject& o) {
    // It shoots along its scale's sign: drawn facing right, it stands mirrored to face the arena on its left.
    const Look look{"Skeletons/BossIsland", 1.1f, {4.5f, 5}, {2.6f, 2.6f}, Moves::Walks, "KING OF THE REEF", true};
    qe::SceneObject& boss = Body(c, o, look, c.Foot(o));
    // The two mirrorings cancel for the figure: -1 times -1.1 gives 1.1. The muzzle is mirrored
    // only once, so its local x of 2.6 ends up 2.6 units to the left of the boss.
    boss.GetTransform().scale.x = -1;
    auto& island = boss.Add<BossIsland>();
    island.bullet = "Bosses/ReefShot";
    island.spikeSkill = "Bosses/ReefSpike";
    // These are template names, so each must match one bound in RegisterTemplates.
    island.listFB = {"Bosses/Rock", "Bosses/Rock", "Bosses/Boulder"};
    island.positionBullet = Muzzle(boss);
    island.summonX = static_cast<float>(o.properties.Float("summonX"));
    island.summonY = static_cast<float>(o.properties.Float("summonY"));
    island.spikeStartX = static_cast<float>(o.properties.Float("spikeStartX"));
    island.spikeY = static_cast<float>(o.properties.Float("spikeY"));
    // The left hand is a figure of its own beside the body.
    qe::SceneObject& hand = c.Create("leftHand", c.Foot(o) + qe::Vec2{-4.2f, 0.2f}, 0.25f);
    // The hand is created at level scope and not as a child of the boss, so the boss's mirrored
    // scale does not touch it. Its place is worked out from the same foot position instead.
    hand.SetLayer(kit::Layers::Enemies);
    hand.Add<qe::SkeletonView>().SetSkeleton(qe::SkeletonLibrary::Load("Skeletons/BossHand"));
    hand.Get<qe::SkeletonView>()->drawOrder = 23;
    hand.Get<qe::SkeletonView>()->Play("Idle", true);
    hand.GetTransform().scale = {1.1f, 1.1f, 1};
    // This box is not made a trigger, so it is solid. Half its height as offset rests it on the
    // hand's origin.
    Child(hand, "Feet", {0, 0}).Add<qe::RectCollider>(qe::Vec2{1.6f, 1.6f}, qe::Vec2{0, 0.8f});
    // The body reaches the hand only through this Ref, as the two share no parent link.
    island.leftHand = qe::Ref<qe::SceneObject>(&hand);
    Wire(boss, island, look.title);
    return std::nullopt;
}

Result BuildForest5(LevelBuildContext& c, const qe::TiledObject& o) {
    const Look look{"Skeletons/BossForest5", 1.0f, {2.8f, 4.2f}, {-1.5f, 2.5f}, Moves::Walks, "THE HOLLOW SHADE"};
    qe::SceneObject& boss = Body(c, o, look, c.Foot(o));
    // The scale is set on the boss, so it shrinks the children too: the muzzle at (-1.5, 2.5) ends
    // up at (-1.2, 2.0) from the origin.
    boss.GetTransform().scale = {0.8f, 0.8f, 0.8f};
    Wire(boss, boss.Add<AIBossForest5>(), look.title);
    return std::nullopt;
}

// A walking boss with one shot template and no extra children, which makes it the plainest example
// of the common path.
Result BuildDesert(LevelBuildContext& c, const qe::TiledObject& o) {
    const Look look{"Skeletons/BossDesert", 1.0f, {3.2f, 3.8f}, {-2.0f, 3.1f}, Moves::Walks, "DUNE STALKER"};
    qe::SceneObject& boss = Body(c, o, look, c.Foot(o));
    auto& desert = boss.Add<AIBossDesert>();
    desert.bullet = "Bosses/SandShot";
    desert.positionBullet = Muzzle(boss);
    Wire(boss, desert, look.title);
    return std::nullopt;
}

Result BuildFrog(LevelBuildContext& c, const qe::TiledObject& o) {
    const Look look{"Skeletons/BossFrog", 1.0f, {3.8f, 3.4f}, {-2.2f, 2.6f}, Moves::Falls, "QUEEN TOAD"};
    qe::SceneObject& boss = Body(c, o, look, c.Foot(o));
    auto& frog = boss.Add<AIBossFrog>();
    // This template name belongs to EnemyTemplates and is not among those bound further down.
    frog.frogChild = EnemyTemplates::kFrogJump;
    frog.positionBullet = Muzzle(boss);
    frog.countFrogChild = static_cast<int>(o.properties.Int("countFrogChild"));
    Wire(boss, frog, look.title);
    return std::nullopt;
}

Result BuildWinter(LevelBuildContext& c, const qe::TiledObject& o) {
    const Look look{"Skeletons/BossWinter", 1.0f, {3.2f, 4.0f}, {-1.8f, 2.4f}, Moves::Falls, "FROSTHOWL"};
    qe::SceneObject& boss = Body(c, o, look, c.Foot(o));
    auto& winter = boss.Add<AIBossWinter>();
    winter.bullet = "Bosses/SnowBubble";
    // One wave template serves both directions; only the two spawn points, 2 units to either side
    // and half a unit up, tell left from right.
    winter.skill1Left = winter.skill1Right = "Bosses/IceWave";
    winter.positionBullet = Muzzle(boss);
    winter.posSkil1Left = qe::Ref<qe::SceneObject>(&Child(boss, "posSkil1Left", {-2, 0.5f}));
    winter.posSkill1Right = qe::Ref<qe::SceneObject>(&Child(boss, "posSkill1Right", {2, 0.5f}));
    Wire(boss, winter, look.title);
    return std::nullopt;
}

// Placed by the centre of its map rectangle because it flies. The boxes still rise from that
// point, so the body reaches 2.8 units above it.
Result BuildBoss5(LevelBuildContext& c, const qe::TiledObject& o) {
    const Look look{"Skeletons/Boss5", 1.0f, {3.0f, 2.8f}, {-1.6f, 2.0f}, Moves::Flies, "EMBER WYRM"};
    qe::SceneObject& boss = Body(c, o, look, c.Center(o));
    auto& drake = boss.Add<AIBoss5>();
    drake.bullet = "Bosses/FireBall";
    drake.positionBullet = Muzzle(boss);
    drake.DistanceAttack = static_cast<float>(o.properties.Float("DistanceAttack"));
    Wire(boss, drake, look.title);
    return std::nullopt;
}
// The first stage points at the second, so the second must have the smaller id and be built first.
// Otherwise Pointed would have nothing to return in BuildBoss100.
Result CheckStage(const LevelBuildContext& c, const qe::TiledObject& o) {
    return BossLevelRefs::Check(c, o, "boss2", "Boss100End");
}

// Builds what both stages share and returns the component, so that each builder can add its own
// links. Here boss1 is the stage's own object.
template <class Boss>
Boss& Stage(LevelBuildContext& c, const qe::TiledObject& o, const char* skeleton, const char* title) {
    const Look look{skeleton, 1.0f, {3.2f, 3.0f}, {-1.8f, 1.6f}, Moves::Flies, title};
    qe::SceneObject& boss = Body(c, o, look, c.Center(o));
    auto& stage = boss.template Add<Boss>();
    stage.bullet = "Bosses/ShadeShot";
    stage.positionBullet = Muzzle(boss);
    stage.boss1 = qe::Ref<qe::SceneObject>(&boss);
    Wire(boss, stage, title);
    return stage;
}

Result BuildBoss100End(LevelBuildContext& c, const qe::TiledObject& o) {
    auto& stage = Stage<Boss100End>(c, o, "Skeletons/Boss100End", "THE SHADE UNBOUND");
    // The extra muzzle becomes a child of the boss object, reached through the component's owner.
    stage.posShot2 = qe::Ref<qe::SceneObject>(&Child(stage.Owner(), "posShot2", {-1.4f, 0.6f}));
    // The second stage waits off stage until the first one's revival brings it out.
    stage.Owner().SetLive(false);
    return std::nullopt;
}

Result BuildBoss100(LevelBuildContext& c, const qe::TiledObject& o) {
    auto& stage = Stage<BossLevel100>(c, o, "Skeletons/Boss100", "THE SHADE");
    // Body remembered the second stage before it was switched off, so it can be found here
    // although it is not live.
    stage.boss2 = BossLevelRefs::Pointed(c, o, "boss2");
    // The second stage also needs a Ref to itself, and its own builder does not set one. It is
    // filled in here, provided the target really carries a Boss100End.
    if (stage.boss2)
        if (auto* second = stage.boss2->Get<Boss100End>()) second->boss2 = stage.boss2;
    return std::nullopt;
}

Result BuildBoss140(LevelBuildContext& c, const qe::TiledObject& o) {
    // Facing left is scale -1 for this one (its sight ray looks left unless scale x is 1), so what sits before
    // it is placed at positive local x.
    const Look look{"Skeletons/Boss140", 1.0f, {3.2f, 4.2f}, {1.9f, 2.8f}, Moves::Walks, "IRONHIDE", true};
    qe::SceneObject& boss = Body(c, o, look, c.Foot(o));
    auto& brute = boss.Add<BossLevel140>();
    brute.bullet = "Bosses/FireBall";
    // Left and right share one template, as with the winter boss, so the spawn points carry the
    // difference.
    brute.skill1Left = brute.skill1Right = "Bosses/GroundWave";
    brute.positionBullet = Muzzle(boss);
    // The signs look swapped because they are local. At scale x -1, local 2 lies 2 units to the
    // boss's left and local -2 lies 2 units to its right.
    brute.posSkil1Left = qe::Ref<qe::SceneObject>(&Child(boss, "posSkil1Left", {2, 0.4f}));
    brute.posSkill1Right = qe::Ref<qe::SceneObject>(&Child(boss, "posSkill1Right", {-2, 0.4f}));
    // The map's value replaces the component's default of 10.
    brute.ViewDistance = static_cast<float>(o.properties.Float("ViewDistance"));
    // Lifts the sight ray off the floor to 1.2 units; the layer set below limits it to the player.
    brute.MoveOnSightRayOffset = {0, 1.2f, 0};
    brute.MoveOnSightLayer = qe::LayerSet{kit::Layers::Player};
    // The melee strike: a hit box before its fists, shown half a second into the swing.
    qe::SceneObject& strike = Child(boss, "meleeAttack", {2.4f, 1.6f});
    strike.SetLayer(kit::Layers::Enemies);
    strike.Add<qe::RectCollider>(qe::Vec2{2.2f, 2.4f}).SetTrigger(true);
    // The strike has its own damage, fixed at 25, apart from the touch damage that the map sets
    // for the body.
    auto& hit = strike.Add<kit::DamageOnTouch>();
    hit.DamageCaused = 25;
    hit.TargetLayerMask = qe::LayerSet{kit::Layers::Player};
    hit.DamageCausedKnockbackForce = {10, 8};
    strike.Add<BossShotVisual>().kind = Kind::Slash;
    // Kept off between swings; while live, the box would hurt the player on mere contact.
    strike.SetLive(false);
    brute.meleeAttack = qe::Ref<qe::SceneObject>(&strike);
    Wire(boss, brute, look.title);
    return std::nullopt;
}

// Where a boss turns: a zone tagged "LevelBounds" at the arena's edges (the winter boss's walls, the
// level-100 boss's floor and ceiling).
Result BuildBoundsZone(LevelBuildContext& c, const qe::TiledObject& o) {
    // The zone is placed by its centre, so its collider needs no upward offset, unlike those
    // placed by the foot.
    const qe::Vec2 size = c.Size(o);
    qe::SceneObject& zone = c.Create("BossBoundsZone", c.Center(o), 0);
    zone.SetTag("LevelBounds");
    zone.SetLayer(kit::Layers::Triggers);
    zone.Add<qe::RectCollider>(size).SetTrigger(true);
    return std::nullopt;
}

// A ground skill runs along the floor; it breaks on the first wall in its way.
void Wave(qe::SceneObject& o, Kind kind) { MakeBossShot(o, kind, 0.55f, 15, 0, 3.5f); }

// Assembled piece by piece instead of through MakeBossShot, as it is a tall column and not a round
// shot. The box is 9 units high and its offset of 4.5 puts the base at the origin.
void Spike(qe::SceneObject& o) {
    o.SetTag("Bullet");
    o.SetLayer(kit::Layers::Projectiles);
    o.Add<qe::RectCollider>(qe::Vec2{1.8f, 9}, qe::Vec2{0, 4.5f}).SetTrigger(true);
    auto& touch = o.Add<kit::DamageOnTouch>();
    touch.DamageCaused = 15;
    touch.TargetLayerMask = qe::LayerSet{kit::Layers::Player};
    touch.DamageCausedKnockbackForce = {3, 12};
    auto& life = o.Add<BossShot>();
    life.lifetime = 2.6f;
    // The column starts at its origin and would meet the ground there, so ground contact must not
    // stop it. Its lifetime of 2.6 is what limits it.
    life.stopsOnGround = false;
    o.Add<BossShotVisual>().kind = Kind::Spike;
    o.Add<SpikeBossIsland>();
}
}  // namespace

// Each name here is used as plain text by a builder above, so a renamed template has to be changed
// there too. It runs before each wrapped build, so it must bear being called repeatedly.
void BossRoster::RegisterTemplates() {
    BossShot::RegisterTemplates();
    qe::Resources::RegisterTemplate("Bosses/ReefShot",
                                    [](qe::SceneObject& o) { MakeBossShot(o, Kind::Thorn, 0.35f, 10); });
    qe::Resources::RegisterTemplate("Bosses/Rock",
                                    [](qe::SceneObject& o) { MakeBossShot(o, Kind::Sand, 0.55f, 15, 14); });
    qe::Resources::RegisterTemplate("Bosses/Boulder",
                                    [](qe::SceneObject& o) { MakeBossShot(o, Kind::Sand, 0.8f, 20, 12); });
    qe::Resources::RegisterTemplate("Bosses/ReefSpike", Spike);
    qe::Resources::RegisterTemplate("Bosses/SandShot",
                                    [](qe::SceneObject& o) { MakeBossShot(o, Kind::Sand, 0.3f, 10); });
    qe::Resources::RegisterTemplate("Bosses/SnowBubble",
                                    [](qe::SceneObject& o) { MakeBossShot(o, Kind::Snow, 0.4f, 10); });
    // The ice wave and the ground wave further down share every value and differ only in how they
    // look.
    qe::Resources::RegisterTemplate("Bosses/IceWave", [](qe::SceneObject& o) { Wave(o, Kind::Snow); });
    qe::Resources::RegisterTemplate("Bosses/FireBall",
                                    [](qe::SceneObject& o) { MakeBossShot(o, Kind::Fire, 0.4f, 15); });
    qe::Resources::RegisterTemplate("Bosses/ShadeShot",
                                    [](qe::SceneObject& o) { MakeBossShot(o, Kind::Thorn, 0.35f, 10); });
    qe::Resources::RegisterTemplate("Bosses/GroundWave", [](qe::SceneObject& o) { Wave(o, Kind::Fire); });
}

void BossRoster::Register() {
    // Wraps a builder so that the templates are registered first and its result is passed on
    // unchanged. The inner function captures the builder by value, because it is kept by the
    // factory long after this call has returned.
    auto withTemplates = [](LevelObjectFactory::Builder build) {
        return [build](LevelBuildContext& c, const qe::TiledObject& o) {
            RegisterTemplates();
            return build(c, o);
        };
    };
    // Health and touchDamage recur for each boss because AddHealthAndTouch reads them; the rest
    // are read by the boss's own builder. Titles are not listed, since the roster fixes them in
    // code.
    LevelObjectFactory::Register({"BossIsland",
                                  {LevelObjectProperty::ReadByBuilder("health", qe::TiledPropertyKind::Float),
                                   LevelObjectProperty::ReadByBuilder("touchDamage", qe::TiledPropertyKind::Float),
                                   LevelObjectProperty::ReadByBuilder("summonX", qe::TiledPropertyKind::Float),
                                   LevelObjectProperty::ReadByBuilder("summonY", qe::TiledPropertyKind::Float),
                                   LevelObjectProperty::ReadByBuilder("spikeStartX", qe::TiledPropertyKind::Float),
                                   LevelObjectProperty::ReadByBuilder("spikeY", qe::TiledPropertyKind::Float)},
                                  withTemplates(BuildIsland),
                                  {}});
    LevelObjectFactory::Register({"AIBossForest5",
                                  {LevelObjectProperty::ReadByBuilder("health", qe::TiledPropertyKind::Float),
                                   LevelObjectProperty::ReadByBuilder("touchDamage", qe::TiledPropertyKind::Float)},
                                  withTemplates(BuildForest5),
                                  {}});
    LevelObjectFactory::Register({"AIBossDesert",
                                  {LevelObjectProperty::ReadByBuilder("health", qe::TiledPropertyKind::Float),
                                   LevelObjectProperty::ReadByBuilder("touchDamage", qe::TiledPropertyKind::Float)},
                                  withTemplates(BuildDesert),
                                  {}});
    LevelObjectFactory::Register({"AIBossFrog",
                                  {LevelObjectProperty::ReadByBuilder("health", qe::TiledPropertyKind::Float),
                                   LevelObjectProperty::ReadByBuilder("touchDamage", qe::TiledPropertyKind::Float),
                                   LevelObjectProperty::ReadByBuilder("countFrogChild", qe::TiledPropertyKind::Int)},
                                  withTemplates(BuildFrog),
                                  {}});
    LevelObjectFactory::Register({"AIBossWinter",
                                  {LevelObjectProperty::ReadByBuilder("health", qe::TiledPropertyKind::Float),
                                   LevelObjectProperty::ReadByBuilder("touchDamage", qe::TiledPropertyKind::Float)},
                                  withTemplates(BuildWinter),
                                  {}});
    LevelObjectFactory::Register({"AIBoss5",
                                  {LevelObjectProperty::ReadByBuilder("health", qe::TiledPropertyKind::Float),
                                   LevelObjectProperty::ReadByBuilder("touchDamage", qe::TiledPropertyKind::Float),
                                   LevelObjectProperty::ReadByBuilder("DistanceAttack", qe::TiledPropertyKind::Float)},
                                  withTemplates(BuildBoss5),
                                  {}});
    LevelObjectFactory::Register({"Boss100End",
                                  {LevelObjectProperty::ReadByBuilder("health", qe::TiledPropertyKind::Float),
                                   LevelObjectProperty::ReadByBuilder("touchDamage", qe::TiledPropertyKind::Float)},
                                  withTemplates(BuildBoss100End),
                                  {}});
    LevelObjectFactory::Register({"BossLevel100",
                                  {LevelObjectProperty::ReadByBuilder("health", qe::TiledPropertyKind::Float),
                                   LevelObjectProperty::ReadByBuilder("touchDamage", qe::TiledPropertyKind::Float),
                                   LevelObjectProperty::ReadByBuilder("boss2", qe::TiledPropertyKind::Object)},
                                  withTemplates(BuildBoss100),
                                  {}});
    // Guards the link between the two stages: the map object named by boss2 must be a Boss100End
    // that comes earlier.
    LevelObjectFactory::RegisterCheck("BossLevel100", CheckStage);
    LevelObjectFactory::Register({"BossLevel140",
                                  {LevelObjectProperty::ReadByBuilder("health", qe::TiledPropertyKind::Float),
                                   LevelObjectProperty::ReadByBuilder("touchDamage", qe::TiledPropertyKind::Float),
                                   LevelObjectProperty::ReadByBuilder("ViewDistance", qe::TiledPropertyKind::Float)},
                                  withTemplates(BuildBoss140),
                                  {}});
    // Registered without the wrapper, because a bounds zone uses no templates.
    LevelObjectFactory::Register({"BossBoundsZone", {}, BuildBoundsZone, {}});
}
