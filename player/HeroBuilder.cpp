/*
 * Assembles the hero object out of engine, kit and game components. RegisterTemplate hands the
 * recipe to the resources together with the weapon and controller templates, and Build carries it
 * out on the object it is given. Physics, health and abilities go on the root, while the skeleton
 * sits on a child, so the look can be scaled without touching the collider.
 */
#include "player/HeroBuilder.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/anim/SkeletonView.h"
#include "engine/physics/RectCollider.h"
#include "kit/BoundsKeeper.h"
#include "kit/Character.h"
#include "kit/CrouchAbility.h"
#include "kit/KitLayers.h"
#include "kit/PlatformController.h"
#include "kit/RunAbility.h"
#include "kit/UseAbility.h"
#include "meta/HeroSkeleton.h"
#include "player/ButtonShotKnife.h"
#include "player/CharacterAnimCustom.h"
#include "player/CharacterControllerExtend.h"
#include "player/CharacterHandleWeaponCustom.h"
#include "player/CharacterItemCollect.h"
#include "player/CharacterJumpCustom.h"
#include "player/CharacterStats.h"
#include "player/HealthPlayer.h"
#include "player/HitFeedback.h"
#include "player/WeaponTemplates.h"

void HeroBuilder::RegisterTemplate(qe::Vec2 spawn) {
    // The spawn point is captured by value, because the recipe can run long after this call has
    // returned.
    qe::Resources::RegisterTemplate(kTemplate, [spawn](qe::SceneObject& hero) { Build(hero, spawn); });
    WeaponTemplates::Register();
    CharacterControllerExtend::RegisterTemplates();
}

void HeroBuilder::Build(qe::SceneObject& hero, qe::Vec2 spawn) {
    hero.SetName("Hero");
    hero.SetTag("Player");
    hero.SetLayer(kit::Layers::Player);
    hero.GetTransform().SetPosition({spawn.x, spawn.y, -0.5f});
    // The box centre is raised by half its height, 1.45 * 0.5 = 0.725, so the object's position is
    // at the feet.
    hero.Add<qe::RectCollider>(kBoxSize, qe::Vec2{0, kBoxSize.y * 0.5f});
    hero.Add<kit::PlatformController>();
    auto& health = hero.Add<HealthPlayer>();
    // All three values start equal, so the hero begins at full health, and its bar and percentage
    // have a matching maximum.
    health.InitialHealth = health.MaximumHealth = health.CurrentHealth = CharacterStats::kFallbackHealth;
    hero.Add<kit::Character>();
    auto& run = hero.Add<kit::RunAbility>();
    run.acceleration = kRunAcceleration;
    run.deceleration = kRunDeceleration;
    run.turnBoost = kRunTurnBoost;
    hero.Add<CharacterJumpCustom>().FallGravityMultiplier = kFallMultiplier;
    hero.Add<kit::CrouchAbility>();
    hero.Add<kit::UseAbility>();
    hero.Add<kit::BoundsKeeper>();
    hero.Add<CharacterHandleWeaponCustom>().InitialWeapon = WeaponTemplates::kSword;
    hero.Add<CharacterStats>();
    hero.Add<ButtonShotKnife>();
    hero.Add<HitFeedback>();
    hero.Add<CharacterControllerExtend>();
    hero.Add<CharacterItemCollect>();
    // HitFeedback searches below the hero for a SkeletonView to freeze, so the view must stay on
    // the hero or a descendant of it.
    qe::SceneObject& model = hero.GetWorld().CreateObject("Model", &hero);
    model.GetTransform().scale = {CharacterAnimCustom::kScale, CharacterAnimCustom::kScale, 1};
    auto& look = model.Add<qe::SkeletonView>();
    // The roster hero the player selected is the one that runs the level.
    look.SetSkeleton(qe::SkeletonLibrary::Load(HeroSkeleton::Selected()));
    look.drawOrder = 25;
    hero.Add<CharacterAnimCustom>();
}
