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
#include "player/CharacterJumpCustom.h"
#include "player/HealthPlayer.h"
#include "player/HeroAnimator.h"

void HeroBuilder::RegisterTemplate(qe::Vec2 spawn) {
    qe::Resources::RegisterTemplate(kTemplate, [spawn](qe::SceneObject& hero) { Build(hero, spawn); });
}

void HeroBuilder::Build(qe::SceneObject& hero, qe::Vec2 spawn) {
    hero.SetName("Hero");
    hero.SetTag("Player");
    hero.SetLayer(kit::Layers::Player);
    hero.GetTransform().SetPosition({spawn.x, spawn.y, -0.5f});
    hero.Add<qe::RectCollider>(kBoxSize, qe::Vec2{0, kBoxSize.y * 0.5f});
    hero.Add<kit::PlatformController>();
    auto& health = hero.Add<HealthPlayer>();
    health.InitialHealth = health.MaximumHealth = health.CurrentHealth = 100;
    hero.Add<kit::Character>();
    hero.Add<kit::RunAbility>();
    hero.Add<CharacterJumpCustom>();
    hero.Add<kit::CrouchAbility>();
    hero.Add<kit::UseAbility>();
    hero.Add<kit::BoundsKeeper>();
    qe::SceneObject& model = hero.GetWorld().CreateObject("Model", &hero);
    model.GetTransform().scale = {HeroAnimator::kScale, HeroAnimator::kScale, 1};
    auto& look = model.Add<qe::SkeletonView>();
    look.SetSkeleton(qe::SkeletonLibrary::Load(kSkeleton));
    look.drawOrder = 25;
    hero.Add<HeroAnimator>();
}
