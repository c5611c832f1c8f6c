#include "player/HeroBuilder.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/anim/SkeletonView.h"
#include "engine/physics/RectCollider.h"
#include "kit/Character.h"
#include "kit/CharacterBoundsLimit.h"
#include "kit/CharacterButtonActivation.h"
#include "kit/CharacterCrouch.h"
#include "kit/CharacterHorizontalMovement.h"
#include "kit/KitLayers.h"
#include "kit/PlatformController.h"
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
    hero.AddComponent<qe::RectCollider>(kBoxSize, qe::Vec2{0, kBoxSize.y * 0.5f});
    hero.AddComponent<kit::PlatformController>();
    auto& health = hero.AddComponent<HealthPlayer>();
    health.InitialHealth = health.MaximumHealth = health.CurrentHealth = 100;
    hero.AddComponent<kit::Character>();
    hero.AddComponent<kit::CharacterHorizontalMovement>();
    hero.AddComponent<CharacterJumpCustom>();
    hero.AddComponent<kit::CharacterCrouch>();
    hero.AddComponent<kit::CharacterButtonActivation>();
    hero.AddComponent<kit::CharacterBoundsLimit>();
    qe::SceneObject& model = hero.GetWorld().CreateObject("Model", &hero);
    model.GetTransform().localScale = {HeroAnimator::kScale, HeroAnimator::kScale, 1};
    auto& look = model.AddComponent<qe::SkeletonView>();
    look.SetSkeleton(qe::SkeletonLibrary::Load(kSkeleton));
    look.orderInLayer = 25;
    hero.AddComponent<HeroAnimator>();
}
