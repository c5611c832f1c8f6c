/*
 * Assembles an enemy from components and child objects and fills their fields from map properties.
 * Build turns the map object into a world position, creates the object there and passes it to
 * Dress, which also accepts an object made elsewhere. Dress adds the parts in an order that
 * matters in places: the model comes before the other children, the damage effect before the
 * health that points to it, and the base stats before the health worked out from them. The
 * property tables serve both Properties and Dress, so what is listed and what is applied stay in
 * step.
 */
#include "enemies/EnemyRig.h"

#include "enemies/CameraVisible.h"
#include "enemies/DamageEffect.h"
#include "enemies/HealthBarCustom.h"
#include "enemies/HealthCustom.h"
#include "enemies/MonsterData.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/anim/SkeletonView.h"
#include "engine/physics/RectCollider.h"
#include "engine/tiled/TiledObject.h"
#include "kit/Character.h"
#include "kit/DamageOnTouch.h"
#include "kit/KitLayers.h"
#include "kit/Patrol.h"
#include "kit/PlatformController.h"
#include "kit/RunAbility.h"
#include "level/LevelBuildContext.h"

namespace EnemyRig {
namespace {
using HealthFields = LevelObjectFields<HealthCustom>;
// Each table ties a map property name to the member it fills. Properties lists the entries and
// Apply writes them, so one new entry here covers both.
const HealthFields kHealthFields{HealthFields::Int("NumberCoins", &HealthCustom::NumberCoins)};
using DataFields = LevelObjectFields<MonsterData>;
const DataFields kDataFields{DataFields::Int("HPBase", &MonsterData::HPBase),
                             DataFields::Int("AttackBase", &MonsterData::AttackBase)};
using SleepFields = LevelObjectFields<CameraVisible>;
const SleepFields kSleepFields{SleepFields::Float("sleepDistance", &CameraVisible::distance)};
using PatrolFields = LevelObjectFields<kit::Patrol>;
const PatrolFields kPatrolFields{PatrolFields::Bool("avoidFalling", &kit::Patrol::avoidFalling)};

void AddWalker(qe::SceneObject& enemy, const qe::TiledObject& o) {
    enemy.Add<kit::PlatformController>();
    auto& character = enemy.Add<kit::Character>();
    character.characterType = kit::CharacterType::AI;
    auto& run = enemy.Add<kit::RunAbility>();
    run.readInput = false;
    run.walkSpeed = 3;
    run.acceleration = run.deceleration = 40;
    auto& patrol = enemy.Add<kit::Patrol>();
    // The same property turns the enemy's scale in Dress, so the first steps go the way the enemy
    // looks.
    patrol.startsLeft = !o.properties.Bool("facingRight");
    kPatrolFields.Apply(patrol, o.properties);
}
}  // namespace

std::vector<LevelObjectProperty> Properties(bool walker) {
    using Kind = qe::TiledPropertyKind;
    std::vector<LevelObjectProperty> all = kHealthFields.Properties();
    // The empty list stands in for the patrol's, so an enemy without a Patrol does not offer
    // properties nothing would read.
    for (const auto& more : {kDataFields.Properties(), kSleepFields.Properties(),
                             walker ? kPatrolFields.Properties() : std::vector<LevelObjectProperty>{}})
        all.insert(all.end(), more.begin(), more.end());
    // Read here: they pick the facing, and whether a health bar or a voice is added at all.
    for (const char* name : {"facingRight", "healthBar"})
        all.push_back(LevelObjectProperty::ReadByBuilder(name, Kind::Bool));
    all.push_back(LevelObjectProperty::ReadByBuilder("sound", Kind::String));
    return all;
}

qe::SceneObject& Build(LevelBuildContext& c, const qe::TiledObject& o, const std::string& name, const Shape& shape) {
    const bool point = o.shape == qe::TiledShape::Point;
    // A point has no size and is used as it is. A sized shape gives a flyer its centre and the
    // others its foot, which is where Dress expects the origin to be.
    const qe::Vec2 at =
        shape.flyer ? (point ? c.ToWorld(o.x, o.y) : c.Center(o)) : (point ? c.ToWorld(o.x, o.y) : c.Foot(o));
    return Dress(c.Create(name, at, 0.3f), o, shape);
}

qe::SceneObject& Dress(qe::SceneObject& enemy, const qe::TiledObject& o, const Shape& shape) {
    enemy.SetTag("Enemies");
    enemy.SetLayer(kit::Layers::Enemies);
    // A flyer's origin is the middle of its box. The others stand on their origin, so the box is
    // raised by half its height: a box 1.0 high gets an offset of 0.5.
    const qe::Vec2 offset = shape.flyer ? qe::Vec2{} : qe::Vec2{0, shape.box.y * 0.5f};
    enemy.Add<qe::RectCollider>(shape.box, offset);
    // Facing: art is drawn facing left, so scale 1 looks left.
    if (o.properties.Bool("facingRight")) enemy.GetTransform().scale.x = -1;
    if (shape.walker) AddWalker(enemy, o);
    // The model is the first child: the hit flicker tints the object's first child.
    qe::SceneObject& model = enemy.GetWorld().CreateObject("Model", &enemy);
    // Mirroring sits on the model, apart from the facing on the enemy itself. Art that faces right
    // gets -modelScale here, so it too looks left while the enemy's scale is 1.
    model.GetTransform().scale = {shape.artFacesRight ? -shape.modelScale : shape.modelScale, shape.modelScale, 1};
    auto& view = model.Add<qe::SkeletonView>();
    view.SetSkeleton(qe::SkeletonLibrary::Load(shape.skeleton));
    view.drawOrder = 22;
    view.Play("Idle", true);
    auto& effect = enemy.Add<DamageEffect>();
    // Measured from the feet of a standing enemy: a box 1.0 high puts the number at 1.3, just over
    // its top.
    effect.TextEffectOffset = {0, shape.box.y + 0.3f, 0};
    auto& health = enemy.Add<HealthCustom>();
    kHealthFields.Apply(health, o.properties);
    health.Id = o.id;
    // A plain pointer to a component on the same object; HealthCustom checks it for null before
    // spawning the damage number.
    health.damageEffect = &effect;
    health.destroyOnDeath = false;
    health.CollisionsOffOnDeath = false;
    health.DeathForce = {0, 0};
    health.flickerColor = qe::Color{1, 0.45f, 0.45f, 1};
    auto& data = enemy.Add<MonsterData>();
    data.Id = o.id;
    kDataFields.Apply(data, o.properties);
    // HPBase must already be applied here. At level 0 the result is max(1, HPBase - 5), so 20
    // gives 15 and 3 gives 1. MonsterData::SetStats works the values out again for the level being
    // played.
    health.InitialHealth = health.MaximumHealth = health.CurrentHealth =
        static_cast<float>(MonsterData::HealthAt(data.HPBase, 0, false));
    if (o.properties.Bool("healthBar")) {
        auto& bar = enemy.Add<HealthBarCustom>();
        bar.offset = {0, shape.box.y + 0.25f, 0};
        bar.AlwaysVisible = false;
    }
    // The hurting area is 80% of the solid box around the same middle, so 0.9 by 1.0 becomes 0.72
    // by 0.8 and a brush with the outer edge does not count.
    HitBox(enemy, "Body", shape.box * 0.8f, offset, true);
    auto& sleep = enemy.Add<CameraVisible>();
    kSleepFields.Apply(sleep, o.properties);
    sleep.anim = qe::Ref<qe::SceneObject>(&model);
    return enemy;
}

// The amount of damage is not set here: MonsterData::SetStats writes it to the touch components
// below the enemy, so a hit box has to be a child of the enemy it belongs to.
qe::SceneObject& HitBox(qe::SceneObject& enemy, const std::string& name, qe::Vec2 size, qe::Vec2 offset, bool live) {
    qe::SceneObject& box = enemy.GetWorld().CreateObject(name, &enemy);
    box.SetLayer(kit::Layers::Enemies);
    box.Add<qe::RectCollider>(size, offset).SetTrigger(true);
    auto& touch = box.Add<kit::DamageOnTouch>();
    touch.TargetLayerMask = qe::LayerSet{kit::Layers::Player};
    touch.DamageCausedKnockbackForce = {6, 6};
    touch.invincibilityDuration = 0.6f;
    // Comes last, so a box that starts asleep is already fully set up when something wakes it.
    box.SetLive(live);
    return box;
}

qe::SceneObject& Muzzle(qe::SceneObject& enemy, qe::Vec2 offset) {
    qe::SceneObject& muzzle = enemy.GetWorld().CreateObject("Muzzle", &enemy);
    muzzle.GetTransform().pos = {offset.x, offset.y, 0};
    return muzzle;
}

}  // namespace EnemyRig
