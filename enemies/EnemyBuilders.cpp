/*
 * Turns the enemies and a few props of a Tiled level into scene objects. Registration gives the
 * level factory a class name, a property list, a build function and, where needed, a check. An
 * enemy builder gets its body from EnemyRig, adds a behaviour, copies the authored properties into
 * it with a field table, then sets what the author cannot: muzzles, hit boxes and links to
 * HealthCustom. Checks and builders work in pairs: the check reports a missing path or list of
 * spots, and the builder then uses it without testing again.
 */
#include "enemies/EnemyBuilders.h"

#include <sstream>

#include "enemies/CharacterHandleWeaponMonster.h"
#include "enemies/CoinCollectByMonster.h"
#include "enemies/DistanceManager.h"
#include "enemies/EnemyFly.h"
#include "enemies/EnemyFlyPath.h"
#include "enemies/EnemyFlyShoot.h"
#include "enemies/EnemyMeleeAttack.h"
#include "enemies/EnemyModel.h"
#include "enemies/EnemyRig.h"
#include "enemies/EnemyTemplates.h"
#include "enemies/EnemyWalk.h"
#include "enemies/FrogAttack.h"
#include "enemies/FrogJump.h"
#include "enemies/HandleDistanceList.h"
#include "enemies/HealthCustom.h"
#include "enemies/MonsterSoundFX.h"
#include "enemies/PropVisual.h"
#include "enemies/RandomBullet.h"
#include "enemies/SoundMonsters.h"
#include "enemies/Squirrel.h"
#include "enemies/TortoiseThorn.h"
#include "enemies/Wizard.h"
#include "enemies/WormGun.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/DiscCollider.h"
#include "engine/physics/RectCollider.h"
#include "engine/tiled/TiledObject.h"
#include "kit/KitLayers.h"
#include "kit/Patrol.h"
#include "kit/RunAbility.h"
#include "level/LevelBuildContext.h"
#include "level/LevelObjectFactory.h"
#include "level/PickupVisual.h"
#include "player/Coin.h"

namespace {
using Result = std::optional<std::string>;
using Kind = qe::TiledPropertyKind;
using Shape = EnemyRig::Shape;

// A property that is absent counts as fine, so the default stays in force. The limit itself
// passes: with `least` 1, a value of 1 is accepted and 0 is refused.
bool Below(const qe::TiledObject& o, const char* name, double least) {
    const qe::TiledProperty* p = o.properties.Find(name);
    return p && p->Number() < least;
}

// Values an author can get wrong in the editor, checked before anything of the level is built.
Result CheckEnemy(const LevelBuildContext& c, const qe::TiledObject& o) {
    if (Below(o, "HPBase", 1)) return c.ErrorAt(o, o.className + " needs HPBase above 0");
    // With a limit of 0, zero is a legal value here and in the two checks below; -1 is refused.
    if (Below(o, "AttackBase", 0)) return c.ErrorAt(o, o.className + " has a negative AttackBase");
    if (Below(o, "NumberCoins", 0)) return c.ErrorAt(o, o.className + " has a negative NumberCoins");
    if (Below(o, "ViewDistance", 0)) return c.ErrorAt(o, o.className + " has a negative ViewDistance");
    return std::nullopt;
}

// An object without a sound name gets no SoundMonsters component at all, rather than one with an
// empty name.
void AddSound(qe::SceneObject& enemy, const qe::TiledObject& o) {
    const std::string sound = o.properties.String("sound");
    if (sound.empty()) return;
    enemy.Add<SoundMonsters>().sound = sound;
}

// Adds the optional sound and then the behaviour, and returns the behaviour by reference so that
// the builder can go on filling in its fields.
template <class T>
T& Behaviour(qe::SceneObject& enemy, const qe::TiledObject& o) {
    AddSound(enemy, o);
    return enemy.Add<T>();
}

// Each kind's body and the properties of its own behaviour; the ones every enemy shares are the rig's.
const Shape kMeleeShape{{0.9f, 1.1f}, "Skeletons/Goblin", 1, true};
using MeleeFields = LevelObjectFields<EnemyMeleeAttack>;
// The table serves twice: Register lists its properties for the factory, and BuildMelee applies
// them to the component. SpeedX and SpeedY fill the two halves of one vector, and monsterCurrent
// turns the authored word into the enum that decides between striking and shooting.
const MeleeFields kMeleeFields{
    MeleeFields::Float("ViewDistance", &EnemyMeleeAttack::ViewDistance),
    MeleeFields::Int("dirRaycast", &EnemyMeleeAttack::dirRaycast),
    MeleeFields::Float("EnableDmg", &EnemyMeleeAttack::EnableDmg),
    MeleeFields::Float("direction", &EnemyMeleeAttack::direction),
    MeleeFields::Float("walkSpeed", &EnemyMeleeAttack::walkSpeed),
    MeleeFields::Float("SpeedX", &EnemyMeleeAttack::Speed, &qe::Vec2::x),
    MeleeFields::Float("SpeedY", &EnemyMeleeAttack::Speed, &qe::Vec2::y),
    MeleeFields::Enum("monsterCurrent", "TypeMonster", &EnemyMeleeAttack::monsterCurrent,
                      {{"MonsterAttack", TypeMonster::MonsterAttack}, {"MonsterBullet", TypeMonster::MonsterBullet}}),
};

const Shape kClubShape{{1.2f, 1.6f}, "Skeletons/Ogre", 1, true};
using ClubFields = LevelObjectFields<CharacterHandleWeaponMonster>;
// The property names match the fields here, but that is not a rule: other tables map a name to a
// field called something else, so renaming a field must leave the string alone or existing levels
// lose the value.
const ClubFields kClubFields{
    ClubFields::Float("ViewDistance", &CharacterHandleWeaponMonster::ViewDistance),
    ClubFields::Int("dirRaycast", &CharacterHandleWeaponMonster::dirRaycast),
    ClubFields::String("nameAnimRun", &CharacterHandleWeaponMonster::nameAnimRun),
};

const Shape kWormShape{{1.1f, 0.9f}, "Skeletons/Worm", 1, true};
using WormFields = LevelObjectFields<WormGun>;
const WormFields kWormFields{
    WormFields::Float("ViewDistance", &WormGun::ViewDistance),
    WormFields::Int("dirRaycast", &WormGun::dirRaycast),
    WormFields::Int("numberBullet", &WormGun::numberBullet),
};

// The wizard turns itself: scale 1 looks right, as its turning to the hero expects.
const Shape kWizardShape{{0.9f, 1.6f}, "Skeletons/Wizard", 1, false, false, true};
using WizardFields = LevelObjectFields<Wizard>;
const WizardFields kWizardFields{WizardFields::Float("ViewDistance", &Wizard::ViewDistance)};

const Shape kSquirrelShape{{0.8f, 0.9f}, "Skeletons/Squirrel", 1, false};
const Shape kTortoiseShape{{1.4f, 0.8f}, "Skeletons/Tortoise", 1, false};

const Shape kFrogShape{{1.0f, 0.8f}, "Skeletons/Frog", 1, false};
using FrogFields = LevelObjectFields<FrogAttack>;
const FrogFields kFrogFields{FrogFields::Float("ViewDistance", &FrogAttack::ViewDistance)};

const Shape kFrogJumpShape{{0.7f, 0.6f}, "Skeletons/Froglet", 1, true};
using FrogJumpFields = LevelObjectFields<FrogJump>;
// The two wall velocities share one vector: the minimum is stored in x and the maximum in y.
const FrogJumpFields kFrogJumpFields{
    FrogJumpFields::Bool("isFrogChild", &FrogJump::isFrogChild),
    FrogJumpFields::Float("velocityWallMin", &FrogJump::velocityWall, &qe::Vec2::x),
    FrogJumpFields::Float("velocityWallMax", &FrogJump::velocityWall, &qe::Vec2::y),
};

const Shape kFlyShape{{0.9f, 0.8f}, "Skeletons/Bat", 1, false, true};
const Shape kFlyShootShape{{0.9f, 0.8f}, "Skeletons/Wasp", 1, false, true};
using FlyFields = LevelObjectFields<EnemyFly>;
const FlyFields kFlyFields{FlyFields::Float("Speed", &EnemyFly::Speed)};
using FlyShootFields = LevelObjectFields<EnemyFlyShoot>;
const FlyShootFields kFlyShootFields{FlyShootFields::Float("DistanceAttack", &EnemyFlyShoot::DistanceAttack)};

const Shape kFlyPathShape{{0.9f, 0.7f}, "Skeletons/Bat", 1, false, true};
using FlyPathFields = LevelObjectFields<EnemyFlyPath>;
// Speed lands in MovementSpeed, the field that EnemyFlyPath::Dead later sets to zero. Loop is not
// stored as a flag but picks one of two cycle options.
const FlyPathFields kFlyPathFields{
    FlyPathFields::Float("Speed", &EnemyFlyPath::MovementSpeed),
    FlyPathFields::Choice("Loop", &EnemyFlyPath::cycleOption, kit::CycleOptions::Loop, kit::CycleOptions::BackAndForth),
    FlyPathFields::Bool("FlipX", &EnemyFlyPath::FlipX),
    FlyPathFields::Bool("FlipY", &EnemyFlyPath::FlipY),
};

const Shape kWalkShape{{0.9f, 0.7f}, "Skeletons/Beetle", 1, true};
using WalkFields = LevelObjectFields<EnemyWalk>;
const WalkFields kWalkFields{WalkFields::Float("walkSpeed", &EnemyWalk::walkSpeed)};

using PotFields = LevelObjectFields<CoinCollectByMonster>;
// Fills InitialHealth alone; BuildPot has to copy it on to the current and maximum health.
const PotFields kPotFields{PotFields::Float("health", &CoinCollectByMonster::InitialHealth)};
using TorchFields = LevelObjectFields<DistanceManager>;
const TorchFields kTorchFields{TorchFields::Float("Distance", &DistanceManager::Distance)};
using SleepGroupFields = LevelObjectFields<HandleDistanceList>;
const SleepGroupFields kSleepGroupFields{SleepGroupFields::Float("distance", &HandleDistanceList::distance)};
using ChuckleFields = LevelObjectFields<MonsterSoundFX>;
const ChuckleFields kChuckleFields{ChuckleFields::Float("distance", &MonsterSoundFX::distance)};

Result BuildMelee(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& e = EnemyRig::Build(c, o, "EnemyMeleeAttack", kMeleeShape);
    auto& ai = Behaviour<EnemyMeleeAttack>(e, o);
    kMeleeFields.Apply(ai, o.properties);
    // At scale 1 this enemy looks left, because its dirRaycast defaults to -1, so the hit box and
    // the muzzle sit at negative x. AttackAction turns the box on for 0.1 s in a strike.
    ai.weapon = qe::Ref<qe::SceneObject>(&EnemyRig::HitBox(e, "Weapon", {1.6f, 0.9f}, {-1.1f, 0.55f}, false));
    ai.positionBullet = qe::Ref<qe::SceneObject>(&EnemyRig::Muzzle(e, {-0.5f, 0.6f}));
    // Relies on the rig having put a HealthCustom on the body. The link is a plain pointer to a
    // component of the same object.
    e.Get<HealthCustom>()->enemyAttack = &ai;
    return std::nullopt;
}

Result BuildClub(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& e = EnemyRig::Build(c, o, "CharacterHandleWeaponMonster", kClubShape);
    auto& ai = Behaviour<CharacterHandleWeaponMonster>(e, o);
    kClubFields.Apply(ai, o.properties);
    // Set after the table is applied, as a fixed value that the level cannot change.
    ai.offsetRaycast = {0, 0.8f, 0};
    ai.meleeAttack = qe::Ref<qe::SceneObject>(&EnemyRig::HitBox(e, "Club", {1.9f, 1.4f}, {-1.25f, 0.8f}, false));
    // Comes after Build so that 2 replaces whatever walking speed the rig gave; a body without the
    // ability is left as it is.
    if (auto* run = e.Get<kit::RunAbility>()) run->walkSpeed = 2;
    return std::nullopt;
}

Result BuildWorm(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& e = EnemyRig::Build(c, o, "WormGun", kWormShape);
    auto& ai = Behaviour<WormGun>(e, o);
    kWormFields.Apply(ai, o.properties);
    // The muzzle is ahead of the worm on its left, the side the other left-looking bodies also use
    // for negative x.
    ai.positionBullet = qe::Ref<qe::SceneObject>(&EnemyRig::Muzzle(e, {-0.75f, 0.5f}));
    if (auto* run = e.Get<kit::RunAbility>()) run->walkSpeed = 2;
    return std::nullopt;
}

Result BuildWizard(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& e = EnemyRig::Build(c, o, "Wizard", kWizardShape);
    auto& ai = Behaviour<Wizard>(e, o);
    kWizardFields.Apply(ai, o.properties);
    ai.animSet.Attack = "Attack";
    // The muzzle has a positive x, unlike those of the worm or the melee enemy, because the wizard
    // looks right at scale 1.
    ai.positionBullet = qe::Ref<qe::SceneObject>(&EnemyRig::Muzzle(e, {0.7f, 1.1f}));
    return std::nullopt;
}

Result BuildSquirrel(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& e = EnemyRig::Build(c, o, "Squirrel", kSquirrelShape);
    auto& ai = Behaviour<Squirrel>(e, o);
    // The squirrel has no field table, so its projectile is fixed here and a level can set only
    // what the rig offers.
    ai.bullet = "Enemies/Acorn";
    ai.positionBullet = qe::Ref<qe::SceneObject>(&EnemyRig::Muzzle(e, {-0.3f, 0.9f}));
    return std::nullopt;
}

Result BuildTortoise(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& e = EnemyRig::Build(c, o, "TortoiseThorn", kTortoiseShape);
    auto& ai = Behaviour<TortoiseThorn>(e, o);
    // Centred on the body, so the thorns hurt on both sides: 1.9 wide against a body of 1.4 leaves
    // 0.25 sticking out left and right.
    ai.thorns = qe::Ref<qe::SceneObject>(&EnemyRig::HitBox(e, "Thorns", {1.9f, 1.2f}, {0, 0.55f}, false));
    return std::nullopt;
}

Result BuildFrog(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& e = EnemyRig::Build(c, o, "FrogAttack", kFrogShape);
    auto& ai = Behaviour<FrogAttack>(e, o);
    kFrogFields.Apply(ai, o.properties);
    // Read by hand because the length shapes a hit box instead of filling a field. The box is
    // shifted by half its length plus 0.3, so its near end stays 0.3 in front of the frog whatever
    // the reach: with 2 the centre is at -1.3 and the box runs from -0.3 to -2.3.
    const auto reach = static_cast<float>(o.properties.Float("tongueLength"));
    ai.Tongue =
        qe::Ref<qe::SceneObject>(&EnemyRig::HitBox(e, "Tongue", {reach, 0.3f}, {-reach * 0.5f - 0.3f, 0.45f}, false));
    return std::nullopt;
}

// Shared by the level builder and the pooled template, so that a placed frog and a spawned one
// behave alike. Change the common setup here, not in either caller.
void DressFrogJump(qe::SceneObject& e, const qe::TiledObject& o) {
    // A hopping frog steers itself: no patrol or running of its own.
    if (auto* patrol = e.Get<kit::Patrol>()) patrol->SetPermitted(false);
    // Running is blocked as well as the patrol; either may be missing from the body, hence the
    // tests.
    if (auto* run = e.Get<kit::RunAbility>()) run->SetPermitted(false);
    auto& ai = Behaviour<FrogJump>(e, o);
    kFrogJumpFields.Apply(ai, o.properties);
    ai.animSet.Run = "Running";
}

Result BuildFrogJump(LevelBuildContext& c, const qe::TiledObject& o) {
    DressFrogJump(EnemyRig::Build(c, o, "FrogJump", kFrogJumpShape), o);
    return std::nullopt;
}

// The frog boss's offspring: a hopping frog as a level places one, with the class's own defaults.
void FrogJumpTemplate(qe::SceneObject& e) {
    // Stands in for the object a level would supply. It carries no properties, so the checks on
    // them have nothing to look at and applying the table leaves the defaults.
    qe::TiledObject o;
    o.className = "FrogJump";
    // Dress works on the object handed in, where BuildFrogJump lets Build create one.
    DressFrogJump(EnemyRig::Dress(e, o, kFrogJumpShape), o);
    // Set for spawned frogs alone; it has to follow DressFrogJump, which adds the component
    // fetched here.
    e.Get<FrogJump>()->DeathEffect = "Enemies/Burst";
}

// Builds both flyers. The shooter is the plain chaser with EnemyFlyShoot added on the same object,
// which is how EnemyFly recognises that it has to hover during an attack.
qe::SceneObject& Flyer(LevelBuildContext& c, const qe::TiledObject& o, const char* name, bool shoots) {
    qe::SceneObject& e = EnemyRig::Build(c, o, name, shoots ? kFlyShootShape : kFlyShape);
    auto& fly = Behaviour<EnemyFly>(e, o);
    kFlyFields.Apply(fly, o.properties);
    if (shoots) {
        auto& shot = e.Add<EnemyFlyShoot>();
        kFlyShootFields.Apply(shot, o.properties);
        // EnemyFlyShoot restores the chaser's speed from its own copy after a shot. With an
        // authored Speed of 5 and no copy, the flyer would be set back to the default 3. It must
        // come after kFlyFields has been applied.
        shot.Speed = fly.Speed;
        shot.positionBullet = qe::Ref<qe::SceneObject>(&EnemyRig::Muzzle(e, {0, -0.35f}));
    }
    return e;
}

Result BuildFly(LevelBuildContext& c, const qe::TiledObject& o) {
    Flyer(c, o, "EnemyFly", false);
    return std::nullopt;
}

Result BuildFlyShoot(LevelBuildContext& c, const qe::TiledObject& o) {
    Flyer(c, o, "EnemyFlyShoot", true);
    return std::nullopt;
}

// An id of 0 means the property is not set, so no lookup is made. The result is null in that case
// or when the map has no such object.
const qe::TiledObject* PathOf(const LevelBuildContext& c, const qe::TiledObject& o) {
    const int id = o.properties.ObjectId("Path");
    return id ? c.map.FindObject(id) : nullptr;
}

Result CheckFlyPath(const LevelBuildContext& c, const qe::TiledObject& o) {
    // Passing a check of its own to Enemy replaces the default one, so the common checks have to
    // be called from here.
    if (auto bad = CheckEnemy(c, o)) return bad;
    const qe::TiledObject* path = PathOf(c, o);
    // Two points are the least that make a path, and BuildFlyPath reads the first one without
    // testing.
    if (!path || path->points.size() < 2)
        return c.ErrorAt(o, "EnemyFlyPath needs its Path property to point at a polyline of class Path");
    // Digits and spaces are allowed between commas, so "3, 7" passes while "-1" and "2.5" are
    // refused. An empty list has no items and passes too.
    std::istringstream list(o.properties.String("ListFlipPoint"));
    std::string item;
    while (std::getline(list, item, ','))
        if (item.find_first_not_of(" 0123456789") != std::string::npos)
            return c.ErrorAt(o, "ListFlipPoint must be path point numbers separated by commas");
    return std::nullopt;
}

Result BuildFlyPath(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::TiledObject* path = PathOf(c, o);
    // Polyline points are relative to the path object, so its origin is added before converting to
    // world units.
    const qe::Vec2 start = c.ToWorld(path->x + path->points[0].x, path->y + path->points[0].y);
    qe::SceneObject& e = EnemyRig::Build(c, o, "EnemyFlyPath", kFlyPathShape);
    // The flyer begins at the first path point, not where its own object was drawn; only the depth
    // given by the rig is kept.
    e.GetTransform().SetPosition({start.x, start.y, e.GetTransform().Position().z});
    AddSound(e, o);
    auto& bat = e.Add<EnemyFlyPath>();
    kFlyPathFields.Apply(bat, o.properties);
    // Path elements are offsets from the start, so the first is always zero. World points (3, 2)
    // and (7, 2) become (0, 0) and (4, 0).
    for (const qe::Vec2& p : path->points) bat.PathElements.push_back(c.ToWorld(path->x + p.x, path->y + p.y) - start);
    std::istringstream list(o.properties.String("ListFlipPoint"));
    std::string item;
    // Items without a digit, such as the gap in "3,,7", are skipped, since std::stoi throws when
    // it finds no number.
    while (std::getline(list, item, ','))
        if (item.find_first_of("0123456789") != std::string::npos) bat.ListFlipPoint.push_back(std::stoi(item));
    auto* health = e.Get<HealthCustom>();
    // Both are set together: the flag marks the owner as a bat and the pointer names the
    // component, which is not an EnemyBase and has its own Dead.
    health->isBat = true;
    health->enemyBat = &bat;
    return std::nullopt;
}

Result BuildWalk(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& e = EnemyRig::Build(c, o, "EnemyWalk", kWalkShape);
    // EnemyWalk does the moving, so the patrol is held back from steering the same body.
    if (auto* patrol = e.Get<kit::Patrol>()) patrol->SetPermitted(false);
    // Drops any mirroring the rig applied, so the walker starts from a known facing before its
    // behaviour is added.
    e.GetTransform().scale.x = 1;
    kWalkFields.Apply(Behaviour<EnemyWalk>(e, o), o.properties);
    EnemyModel::Play(e, "Run");
    return std::nullopt;
}

Result BuildPot(LevelBuildContext& c, const qe::TiledObject& o) {
    // Props are put together by hand instead of by the rig, so the layer, the collider and the
    // health are set here.
    qe::SceneObject& pot = c.Create("CoinCollectByMonster", c.Foot(o), 0.3f);
    pot.SetLayer(kit::Layers::Enemies);
    // The box is 0.9 high and raised by 0.45, which puts its lower edge at the object's foot
    // point.
    pot.Add<qe::RectCollider>(qe::Vec2{0.8f, 0.9f}, qe::Vec2{0, 0.45f});
    auto& health = pot.Add<CoinCollectByMonster>();
    kPotFields.Apply(health, o.properties);
    // Must follow Apply, so that the authored value reaches all three fields: a health of 5 gives
    // initial, current and maximum 5.
    health.MaximumHealth = health.CurrentHealth = health.InitialHealth;
    health.DeathEffect = "Enemies/Burst";
    pot.Add<PropVisual>().kind = PropVisual::Kind::Pot;
    return std::nullopt;
}

Result BuildTorch(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& torch = c.Create("DistanceManager", c.Foot(o), 0.6f);
    torch.Add<PropVisual>().kind = PropVisual::Kind::Torch;
    // The flame is a child object with its own visual, so DistanceManager can refer to it apart
    // from the torch that carries it.
    qe::SceneObject& flame = torch.GetWorld().CreateObject("Flame", &torch);
    flame.Add<PropVisual>().kind = PropVisual::Kind::Flame;
    auto& near = torch.Add<DistanceManager>();
    kTorchFields.Apply(near, o.properties);
    near.particles = qe::Ref<qe::SceneObject>(&flame);
    return std::nullopt;
}

Result BuildSleepGroup(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& group = c.Create("HandleDistanceList", c.Center(o));
    auto& list = group.Add<HandleDistanceList>();
    kSleepGroupFields.Apply(list, o.properties);
    // The drawn rectangle gives the area, and the group stands at its centre, so resizing the
    // rectangle in the editor changes both.
    list.area = c.Size(o);
    return std::nullopt;
}

Result BuildChuckle(LevelBuildContext& c, const qe::TiledObject& o) {
    // A point has no extent, so its own position is used; other shapes are placed by their centre.
    qe::SceneObject& voice =
        c.Create("MonsterSoundFX", o.shape == qe::TiledShape::Point ? c.ToWorld(o.x, o.y) : c.Center(o));
    kChuckleFields.Apply(voice.Add<MonsterSoundFX>(), o.properties);
    return std::nullopt;
}

// Guards BuildKnife, which follows the same property and reads the points without a test. One
// point is enough here, unlike for a flight path.
Result CheckKnife(const LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::TiledObject* spots = c.map.FindObject(o.properties.ObjectId("spots"));
    if (!spots || spots->points.empty())
        return c.ErrorAt(o, "RandomBullet needs `spots`: a polyline of the knife's places");
    return std::nullopt;
}

Result BuildKnife(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::TiledObject* spots = c.map.FindObject(o.properties.ObjectId("spots"));
    const qe::Vec2 at = o.shape == qe::TiledShape::Point ? c.ToWorld(o.x, o.y) : c.Center(o);
    // Two objects are made at the same place: the mover, which holds the list of spots, and the
    // knife it refers to.
    qe::SceneObject& mover = c.Create("RandomBullet", at);
    auto& random = mover.Add<RandomBullet>();
    qe::SceneObject& knife = c.Create("Knife", at, 0.2f);
    knife.SetTag("Item");
    knife.SetLayer(kit::Layers::Items);
    knife.Add<qe::DiscCollider>(0.4f).SetTrigger(true);
    knife.Add<PickupVisual>().kind = PickupVisual::Kind::Coin;
    // The knife reuses the coin's pickup component and visual; typeItem is what marks it as a
    // bullet instead of a coin.
    knife.Add<Coin>().typeItem = TypeItem::Bullet;
    random.knife = qe::Ref<qe::SceneObject>(&knife);
    // The list holds the same knife as the field above, as its single entry.
    random.listKnife.push_back(random.knife);
    for (const qe::Vec2& p : spots->points) {
        // The spots are relative to the polyline's origin, like the path points, but are stored as
        // absolute world positions. Their depth of 0.2 matches the one the knife was created with.
        const qe::Vec2 w = c.ToWorld(spots->x + p.x, spots->y + p.y);
        random.listPostPickKnife.push_back({w.x, w.y, 0.2f});
    }
    return std::nullopt;
}

// Takes the first list by value and appends copies of the others in order, so the field tables it
// is fed from stay unchanged.
std::vector<LevelObjectProperty> Plus(std::vector<LevelObjectProperty> all,
                                      std::initializer_list<std::vector<LevelObjectProperty>> more) {
    for (const auto& some : more) all.insert(all.end(), some.begin(), some.end());
    return all;
}

// An enemy class: the rig's properties, its behaviour's, and the enemy check.
void Enemy(const char* name, const Shape& shape, std::vector<LevelObjectProperty> own,
           LevelObjectFactory::Builder build, LevelObjectClass::Check check = CheckEnemy) {
    // The rig's properties come first, then the class's own. The shape's walker flag goes to the
    // rig, which uses it in choosing what to offer, so the shape passed here should be the one the
    // builder uses.
    LevelObjectFactory::Register(
        {name, Plus(EnemyRig::Properties(shape.walker), {std::move(own)}), std::move(build), std::move(check)});
}

}  // namespace

// Ties each class name used in levels to its properties, builder and check. A property that a
// builder reads by hand has to be declared here too, with ReadByBuilder, since no field table
// lists it.
void EnemyBuilders::Register() {
    EnemyTemplates::Register();
    Enemy("EnemyMeleeAttack", kMeleeShape, kMeleeFields.Properties(), BuildMelee);
    Enemy("CharacterHandleWeaponMonster", kClubShape, kClubFields.Properties(), BuildClub);
    Enemy("WormGun", kWormShape, kWormFields.Properties(), BuildWorm);
    Enemy("Wizard", kWizardShape, kWizardFields.Properties(), BuildWizard);
    Enemy("Squirrel", kSquirrelShape, {}, BuildSquirrel);
    Enemy("TortoiseThorn", kTortoiseShape, {}, BuildTortoise);
    // tongueLength is declared by hand because BuildFrog reads it directly.
    Enemy("FrogAttack", kFrogShape,
          Plus(kFrogFields.Properties(), {{LevelObjectProperty::ReadByBuilder("tongueLength", Kind::Float)}}),
          BuildFrog);
    Enemy("FrogJump", kFrogJumpShape, kFrogJumpFields.Properties(), BuildFrogJump);
    // The froglet is registered a second time as a resource template, so it can be spawned during
    // play without a level object.
    qe::Resources::RegisterTemplate(EnemyTemplates::kFrogJump, FrogJumpTemplate);
    Enemy("EnemyFly", kFlyShape, kFlyFields.Properties(), BuildFly);
    // The shooter offers both sets of properties, because Flyer applies both tables to it.
    Enemy("EnemyFlyShoot", kFlyShootShape, Plus(kFlyFields.Properties(), {kFlyShootFields.Properties()}),
          BuildFlyShoot);
    Enemy("EnemyWalk", kWalkShape, kWalkFields.Properties(), BuildWalk);
    // Path and ListFlipPoint are read by the builder, and CheckFlyPath replaces the default check
    // to validate them first.
    Enemy("EnemyFlyPath", kFlyPathShape,
          Plus(kFlyPathFields.Properties(), {{LevelObjectProperty::ReadByBuilder("Path", Kind::Object),
                                              LevelObjectProperty::ReadByBuilder("ListFlipPoint", Kind::String)}}),
          BuildFlyPath, CheckFlyPath);
    // The props go straight to the factory with an empty check: they have no rig, so the enemy
    // properties do not apply to them.
    LevelObjectFactory::Register({"CoinCollectByMonster", kPotFields.Properties(), BuildPot, {}});
    LevelObjectFactory::Register({"DistanceManager", kTorchFields.Properties(), BuildTorch, {}});
    LevelObjectFactory::Register({"HandleDistanceList", kSleepGroupFields.Properties(), BuildSleepGroup, {}});
    LevelObjectFactory::Register({"MonsterSoundFX", kChuckleFields.Properties(), BuildChuckle, {}});
    LevelObjectFactory::Register(
        {"RandomBullet", {LevelObjectProperty::ReadByBuilder("spots", Kind::Object)}, BuildKnife, CheckKnife});
}
