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
void AddWalker(qe::SceneObject& enemy, const qe::TiledObject& o) {
    enemy.Add<kit::PlatformController>();
    auto& character = enemy.Add<kit::Character>();
    character.characterType = kit::CharacterType::AI;
    auto& run = enemy.Add<kit::RunAbility>();
    run.readInput = false;
    run.walkSpeed = 3;
    run.acceleration = run.deceleration = 40;
    auto& patrol = enemy.Add<kit::Patrol>();
    patrol.startsLeft = !o.properties.Bool("facingRight", false);
    patrol.avoidFalling = o.properties.Bool("avoidFalling", true);
}
}  // namespace

qe::SceneObject& Build(LevelBuildContext& c, const qe::TiledObject& o, const std::string& name, const Shape& shape) {
    const bool point = o.shape == qe::TiledShape::Point;
    const qe::Vec2 at =
        shape.flyer ? (point ? c.ToWorld(o.x, o.y) : c.Center(o)) : (point ? c.ToWorld(o.x, o.y) : c.Foot(o));
    qe::SceneObject& enemy = c.Create(name, at, 0.3f);
    enemy.SetTag("Enemies");
    enemy.SetLayer(kit::Layers::Enemies);
    const qe::Vec2 offset = shape.flyer ? qe::Vec2{} : qe::Vec2{0, shape.box.y * 0.5f};
    enemy.Add<qe::RectCollider>(shape.box, offset);
    // Facing: art is drawn facing left, so scale 1 looks left.
    if (o.properties.Bool("facingRight", false)) enemy.GetTransform().scale.x = -1;
    if (shape.walker) AddWalker(enemy, o);
    // The model is the first child: the hit flicker tints the object's first child.
    qe::SceneObject& model = enemy.GetWorld().CreateObject("Model", &enemy);
    model.GetTransform().scale = {shape.artFacesRight ? -shape.modelScale : shape.modelScale, shape.modelScale, 1};
    auto& view = model.Add<qe::SkeletonView>();
    view.SetSkeleton(qe::SkeletonLibrary::Load(shape.skeleton));
    view.drawOrder = 22;
    view.Play("Idle", true);
    auto& effect = enemy.Add<DamageEffect>();
    effect.TextEffectOffset = {0, shape.box.y + 0.3f, 0};
    auto& health = enemy.Add<HealthCustom>();
    health.NumberCoins = static_cast<int>(o.properties.Int("NumberCoins", 3));
    health.Id = o.id;
    health.damageEffect = &effect;
    health.destroyOnDeath = false;
    health.CollisionsOffOnDeath = false;
    health.DeathForce = {0, 0};
    health.flickerColor = qe::Color{1, 0.45f, 0.45f, 1};
    auto& data = enemy.Add<MonsterData>();
    data.Id = o.id;
    data.HPBase = static_cast<int>(o.properties.Int("HPBase", 20));
    data.AttackBase = static_cast<int>(o.properties.Int("AttackBase", 10));
    health.InitialHealth = health.MaximumHealth = health.CurrentHealth =
        static_cast<float>(MonsterData::HealthAt(data.HPBase, 0, false));
    if (o.properties.Bool("healthBar", false)) {
        auto& bar = enemy.Add<HealthBarCustom>();
        bar.offset = {0, shape.box.y + 0.25f, 0};
        bar.AlwaysVisible = false;
    }
    HitBox(enemy, "Body", shape.box * 0.8f, offset, true);
    auto& sleep = enemy.Add<CameraVisible>();
    sleep.distance = static_cast<float>(o.properties.Float("sleepDistance", 30));
    sleep.anim = qe::Ref<qe::SceneObject>(&model);
    return enemy;
}

qe::SceneObject& HitBox(qe::SceneObject& enemy, const std::string& name, qe::Vec2 size, qe::Vec2 offset, bool live) {
    qe::SceneObject& box = enemy.GetWorld().CreateObject(name, &enemy);
    box.SetLayer(kit::Layers::Enemies);
    box.Add<qe::RectCollider>(size, offset).SetTrigger(true);
    auto& touch = box.Add<kit::DamageOnTouch>();
    touch.TargetLayerMask = qe::LayerSet{kit::Layers::Player};
    touch.DamageCausedKnockbackForce = {6, 6};
    touch.invincibilityDuration = 0.6f;
    box.SetLive(live);
    return box;
}

qe::SceneObject& Muzzle(qe::SceneObject& enemy, qe::Vec2 offset) {
    qe::SceneObject& muzzle = enemy.GetWorld().CreateObject("Muzzle", &enemy);
    muzzle.GetTransform().pos = {offset.x, offset.y, 0};
    return muzzle;
}

}  // namespace EnemyRig
