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
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/DiscCollider.h"
#include "engine/physics/RectCollider.h"
#include "kit/KitLayers.h"
#include "kit/Patrol.h"
#include "kit/RunAbility.h"
#include "level/LevelBuildContext.h"
#include "level/LevelObjectFactory.h"
#include "level/PickupVisual.h"
#include "player/Coin.h"

namespace {
using Result = std::optional<std::string>;
using Shape = EnemyRig::Shape;

float F(const qe::TiledObject& o, const char* name, double fallback) {
    return static_cast<float>(o.properties.Float(name, fallback));
}
int I(const qe::TiledObject& o, const char* name, int64_t fallback) {
    return static_cast<int>(o.properties.Int(name, fallback));
}

// Values an author can get wrong in the editor, checked before anything of the level is built.
Result CheckEnemy(const LevelBuildContext& c, const qe::TiledObject& o) {
    if (o.properties.Int("HPBase", 20) <= 0) return c.ErrorAt(o, o.className + " needs HPBase above 0");
    if (o.properties.Int("AttackBase", 10) < 0) return c.ErrorAt(o, o.className + " has a negative AttackBase");
    if (o.properties.Int("NumberCoins", 3) < 0) return c.ErrorAt(o, o.className + " has a negative NumberCoins");
    if (o.properties.Float("ViewDistance", 2) < 0) return c.ErrorAt(o, o.className + " has a negative ViewDistance");
    return std::nullopt;
}

void AddSound(qe::SceneObject& enemy, const qe::TiledObject& o) {
    const std::string sound = o.properties.String("sound");
    if (sound.empty()) return;
    enemy.Add<SoundMonsters>().sound = sound;
}

template <class T>
T& Behaviour(qe::SceneObject& enemy, const qe::TiledObject& o) {
    AddSound(enemy, o);
    return enemy.Add<T>();
}

Result BuildMelee(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& e = EnemyRig::Build(c, o, "EnemyMeleeAttack", {{0.9f, 1.1f}, "Skeletons/Goblin", 1, true});
    auto& ai = Behaviour<EnemyMeleeAttack>(e, o);
    ai.ViewDistance = F(o, "ViewDistance", 1.5);
    ai.dirRaycast = I(o, "dirRaycast", -1);
    ai.EnableDmg = F(o, "EnableDmg", 0.2);
    ai.direction = F(o, "direction", 1);
    ai.walkSpeed = F(o, "walkSpeed", 3);
    ai.Speed = {F(o, "SpeedX", 8), F(o, "SpeedY", 0)};
    ai.monsterCurrent = o.properties.String("monsterCurrent", "MonsterAttack") == "MonsterBullet"
                            ? TypeMonster::MonsterBullet
                            : TypeMonster::MonsterAttack;
    ai.weapon = qe::Ref<qe::SceneObject>(&EnemyRig::HitBox(e, "Weapon", {1.6f, 0.9f}, {-1.1f, 0.55f}, false));
    ai.positionBullet = qe::Ref<qe::SceneObject>(&EnemyRig::Muzzle(e, {-0.5f, 0.6f}));
    e.Get<HealthCustom>()->enemyAttack = &ai;
    return std::nullopt;
}

Result BuildClub(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& e =
        EnemyRig::Build(c, o, "CharacterHandleWeaponMonster", {{1.2f, 1.6f}, "Skeletons/Ogre", 1, true});
    auto& ai = Behaviour<CharacterHandleWeaponMonster>(e, o);
    ai.ViewDistance = F(o, "ViewDistance", 2.2);
    ai.dirRaycast = I(o, "dirRaycast", -1);
    ai.offsetRaycast = {0, 0.8f, 0};
    ai.nameAnimRun = o.properties.String("nameAnimRun", "Running");
    ai.meleeAttack = qe::Ref<qe::SceneObject>(&EnemyRig::HitBox(e, "Club", {1.9f, 1.4f}, {-1.25f, 0.8f}, false));
    if (auto* run = e.Get<kit::RunAbility>()) run->walkSpeed = 2;
    return std::nullopt;
}

Result BuildWorm(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& e = EnemyRig::Build(c, o, "WormGun", {{1.1f, 0.9f}, "Skeletons/Worm", 1, true});
    auto& ai = Behaviour<WormGun>(e, o);
    ai.ViewDistance = F(o, "ViewDistance", 8);
    ai.dirRaycast = I(o, "dirRaycast", -1);
    ai.numberBullet = I(o, "numberBullet", 3);
    ai.positionBullet = qe::Ref<qe::SceneObject>(&EnemyRig::Muzzle(e, {-0.75f, 0.5f}));
    if (auto* run = e.Get<kit::RunAbility>()) run->walkSpeed = 2;
    return std::nullopt;
}

Result BuildWizard(LevelBuildContext& c, const qe::TiledObject& o) {
    // The wizard turns itself: scale 1 looks right, as its turning to the hero expects.
    qe::SceneObject& e = EnemyRig::Build(c, o, "Wizard", {{0.9f, 1.6f}, "Skeletons/Wizard", 1, false, false, true});
    auto& ai = Behaviour<Wizard>(e, o);
    ai.ViewDistance = F(o, "ViewDistance", 10);
    ai.animSet.Attack = "Attack";
    ai.positionBullet = qe::Ref<qe::SceneObject>(&EnemyRig::Muzzle(e, {0.7f, 1.1f}));
    return std::nullopt;
}

Result BuildSquirrel(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& e = EnemyRig::Build(c, o, "Squirrel", {{0.8f, 0.9f}, "Skeletons/Squirrel", 1, false});
    auto& ai = Behaviour<Squirrel>(e, o);
    ai.bullet = "Enemies/Acorn";
    ai.positionBullet = qe::Ref<qe::SceneObject>(&EnemyRig::Muzzle(e, {-0.3f, 0.9f}));
    return std::nullopt;
}

Result BuildTortoise(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& e = EnemyRig::Build(c, o, "TortoiseThorn", {{1.4f, 0.8f}, "Skeletons/Tortoise", 1, false});
    auto& ai = Behaviour<TortoiseThorn>(e, o);
    ai.thorns = qe::Ref<qe::SceneObject>(&EnemyRig::HitBox(e, "Thorns", {1.9f, 1.2f}, {0, 0.55f}, false));
    return std::nullopt;
}

Result BuildFrog(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& e = EnemyRig::Build(c, o, "FrogAttack", {{1.0f, 0.8f}, "Skeletons/Frog", 1, false});
    auto& ai = Behaviour<FrogAttack>(e, o);
    ai.ViewDistance = F(o, "ViewDistance", 10);
    const float reach = F(o, "tongueLength", 3);
    ai.Tongue =
        qe::Ref<qe::SceneObject>(&EnemyRig::HitBox(e, "Tongue", {reach, 0.3f}, {-reach * 0.5f - 0.3f, 0.45f}, false));
    return std::nullopt;
}

Result BuildFrogJump(LevelBuildContext& c, const qe::TiledObject& o) {
    Shape shape{{0.7f, 0.6f}, "Skeletons/Froglet", 1, true};
    qe::SceneObject& e = EnemyRig::Build(c, o, "FrogJump", shape);
    // A hopping frog steers itself: no patrol or running of its own.
    if (auto* patrol = e.Get<kit::Patrol>()) patrol->SetPermitted(false);
    if (auto* run = e.Get<kit::RunAbility>()) run->SetPermitted(false);
    auto& ai = Behaviour<FrogJump>(e, o);
    ai.isFrogChild = o.properties.Bool("isFrogChild", true);
    ai.velocityWall = {F(o, "velocityWallMin", 4), F(o, "velocityWallMax", 8)};
    ai.animSet.Run = "Running";
    return std::nullopt;
}

qe::SceneObject& Flyer(LevelBuildContext& c, const qe::TiledObject& o, const char* name, bool shoots) {
    qe::SceneObject& e =
        EnemyRig::Build(c, o, name, {{0.9f, 0.8f}, shoots ? "Skeletons/Wasp" : "Skeletons/Bat", 1, false, true});
    auto& fly = Behaviour<EnemyFly>(e, o);
    fly.Speed = F(o, "Speed", 3);
    if (shoots) {
        auto& shot = e.Add<EnemyFlyShoot>();
        shot.DistanceAttack = F(o, "DistanceAttack", 8);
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

const qe::TiledObject* PathOf(const LevelBuildContext& c, const qe::TiledObject& o) {
    const int id = o.properties.ObjectId("Path");
    return id ? c.map.FindObject(id) : nullptr;
}

Result CheckFlyPath(const LevelBuildContext& c, const qe::TiledObject& o) {
    if (auto bad = CheckEnemy(c, o)) return bad;
    const qe::TiledObject* path = PathOf(c, o);
    if (!path || path->points.size() < 2)
        return c.ErrorAt(o, "EnemyFlyPath needs its Path property to point at a polyline of class Path");
    std::istringstream list(o.properties.String("ListFlipPoint"));
    std::string item;
    while (std::getline(list, item, ','))
        if (item.find_first_not_of(" 0123456789") != std::string::npos)
            return c.ErrorAt(o, "ListFlipPoint must be path point numbers separated by commas");
    return std::nullopt;
}

Result BuildFlyPath(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::TiledObject* path = PathOf(c, o);
    const qe::Vec2 start = c.ToWorld(path->x + path->points[0].x, path->y + path->points[0].y);
    qe::SceneObject& e = EnemyRig::Build(c, o, "EnemyFlyPath", {{0.9f, 0.7f}, "Skeletons/Bat", 1, false, true});
    e.GetTransform().SetPosition({start.x, start.y, e.GetTransform().Position().z});
    AddSound(e, o);
    auto& bat = e.Add<EnemyFlyPath>();
    bat.MovementSpeed = F(o, "Speed", 2);
    bat.cycleOption = o.properties.Bool("Loop", false) ? kit::CycleOptions::Loop : kit::CycleOptions::BackAndForth;
    for (const qe::Vec2& p : path->points) bat.PathElements.push_back(c.ToWorld(path->x + p.x, path->y + p.y) - start);
    bat.FlipX = o.properties.Bool("FlipX", true);
    bat.FlipY = o.properties.Bool("FlipY", false);
    std::istringstream list(o.properties.String("ListFlipPoint"));
    std::string item;
    while (std::getline(list, item, ','))
        if (item.find_first_of("0123456789") != std::string::npos) bat.ListFlipPoint.push_back(std::stoi(item));
    auto* health = e.Get<HealthCustom>();
    health->isBat = true;
    health->enemyBat = &bat;
    return std::nullopt;
}

Result BuildWalk(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& e = EnemyRig::Build(c, o, "EnemyWalk", {{0.9f, 0.7f}, "Skeletons/Beetle", 1, true});
    if (auto* patrol = e.Get<kit::Patrol>()) patrol->SetPermitted(false);
    if (auto* run = e.Get<kit::RunAbility>()) run->walkSpeed = F(o, "walkSpeed", 2);
    e.GetTransform().scale.x = 1;
    Behaviour<EnemyWalk>(e, o);
    EnemyModel::Play(e, "Run");
    return std::nullopt;
}

Result BuildPot(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& pot = c.Create("CoinCollectByMonster", c.Foot(o), 0.3f);
    pot.SetLayer(kit::Layers::Enemies);
    pot.Add<qe::RectCollider>(qe::Vec2{0.8f, 0.9f}, qe::Vec2{0, 0.45f});
    auto& health = pot.Add<CoinCollectByMonster>();
    health.InitialHealth = health.MaximumHealth = health.CurrentHealth = F(o, "health", 10);
    health.DeathEffect = "Enemies/Burst";
    pot.Add<PropVisual>().kind = PropVisual::Kind::Pot;
    return std::nullopt;
}

Result BuildTorch(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& torch = c.Create("DistanceManager", c.Foot(o), 0.6f);
    torch.Add<PropVisual>().kind = PropVisual::Kind::Torch;
    qe::SceneObject& flame = torch.GetWorld().CreateObject("Flame", &torch);
    flame.Add<PropVisual>().kind = PropVisual::Kind::Flame;
    auto& near = torch.Add<DistanceManager>();
    near.Distance = F(o, "Distance", 30);
    near.particles = qe::Ref<qe::SceneObject>(&flame);
    return std::nullopt;
}

Result BuildSleepGroup(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& group = c.Create("HandleDistanceList", c.Center(o));
    auto& list = group.Add<HandleDistanceList>();
    list.distance = F(o, "distance", 30);
    list.area = c.Size(o);
    return std::nullopt;
}

Result BuildChuckle(LevelBuildContext& c, const qe::TiledObject& o) {
    qe::SceneObject& voice =
        c.Create("MonsterSoundFX", o.shape == qe::TiledShape::Point ? c.ToWorld(o.x, o.y) : c.Center(o));
    voice.Add<MonsterSoundFX>().distance = F(o, "distance", 10);
    return std::nullopt;
}

Result CheckKnife(const LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::TiledObject* spots = c.map.FindObject(o.properties.ObjectId("spots"));
    if (!spots || spots->points.empty())
        return c.ErrorAt(o, "RandomBullet needs `spots`: a polyline of the knife's places");
    return std::nullopt;
}

Result BuildKnife(LevelBuildContext& c, const qe::TiledObject& o) {
    const qe::TiledObject* spots = c.map.FindObject(o.properties.ObjectId("spots"));
    const qe::Vec2 at = o.shape == qe::TiledShape::Point ? c.ToWorld(o.x, o.y) : c.Center(o);
    qe::SceneObject& mover = c.Create("RandomBullet", at);
    auto& random = mover.Add<RandomBullet>();
    qe::SceneObject& knife = c.Create("Knife", at, 0.2f);
    knife.SetTag("Item");
    knife.SetLayer(kit::Layers::Items);
    knife.Add<qe::DiscCollider>(0.4f).SetTrigger(true);
    knife.Add<PickupVisual>().kind = PickupVisual::Kind::Coin;
    knife.Add<Coin>().typeItem = TypeItem::Bullet;
    random.knife = qe::Ref<qe::SceneObject>(&knife);
    random.listKnife.push_back(random.knife);
    for (const qe::Vec2& p : spots->points) {
        const qe::Vec2 w = c.ToWorld(spots->x + p.x, spots->y + p.y);
        random.listPostPickKnife.push_back({w.x, w.y, 0.2f});
    }
    return std::nullopt;
}

void Enemy(const char* name, LevelObjectFactory::Builder build) {
    LevelObjectFactory::Register(name, std::move(build));
    LevelObjectFactory::RegisterCheck(name, CheckEnemy);
}

}  // namespace

void EnemyBuilders::Register() {
    EnemyTemplates::Register();
    Enemy("EnemyMeleeAttack", BuildMelee);
    Enemy("CharacterHandleWeaponMonster", BuildClub);
    Enemy("WormGun", BuildWorm);
    Enemy("Wizard", BuildWizard);
    Enemy("Squirrel", BuildSquirrel);
    Enemy("TortoiseThorn", BuildTortoise);
    Enemy("FrogAttack", BuildFrog);
    Enemy("FrogJump", BuildFrogJump);
    Enemy("EnemyFly", BuildFly);
    Enemy("EnemyFlyShoot", BuildFlyShoot);
    Enemy("EnemyWalk", BuildWalk);
    LevelObjectFactory::Register("EnemyFlyPath", BuildFlyPath);
    LevelObjectFactory::RegisterCheck("EnemyFlyPath", CheckFlyPath);
    LevelObjectFactory::Register("CoinCollectByMonster", BuildPot);
    LevelObjectFactory::Register("DistanceManager", BuildTorch);
    LevelObjectFactory::Register("HandleDistanceList", BuildSleepGroup);
    LevelObjectFactory::Register("MonsterSoundFX", BuildChuckle);
    LevelObjectFactory::Register("RandomBullet", BuildKnife);
    LevelObjectFactory::RegisterCheck("RandomBullet", CheckKnife);
}
