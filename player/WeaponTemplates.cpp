/*
 * Registers the recipes that build the weapons, the knife and the two hit effects under their
 * template names. Each recipe only adds and sets components on the object it is given. Register
 * has to run before one of these names is spawned.
 */
#include "player/WeaponTemplates.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/physics/DiscCollider.h"
#include "kit/Blade.h"
#include "kit/DamageOnTouch.h"
#include "kit/KitLayers.h"
#include "kit/Shot.h"
#include "kit/Thrower.h"
#include "player/BulletDamagePlayer.h"
#include "player/HitFeedback.h"
#include "player/SwordHitSomething.h"
#include "player/WeaponVisuals.h"

namespace {

// SwordArcVisual looks up the Blade on the same object when it starts, so both belong in this
// recipe.
void BuildSword(qe::SceneObject& o) {
    o.SetTag("PlayerAttack");
    auto& blade = o.Add<kit::Blade>();
    blade.TimeBetweenUses = 0.1f;
    o.Add<SwordArcVisual>();
}

void BuildThrower(qe::SceneObject& o) {
    auto& thrower = o.Add<kit::Thrower>();
    // The thrower knows its knife by name only, so this must stay the name registered below.
    thrower.ProjectileTemplate = WeaponTemplates::kKnife;
    thrower.TimeBetweenUses = 0.1f;
}

void BuildKnife(qe::SceneObject& o) {
    o.SetTag("PlayerAttack");
    o.SetLayer(kit::Layers::PlayerAttack);
    o.Add<qe::DiscCollider>(0.3f).SetTrigger(true);
    auto& damage = o.Add<kit::DamageOnTouch>();
    // Damage is limited to the enemy layer; meeting the ground is left to SwordHitSomething.
    damage.TargetLayerMask = qe::LayerSet{kit::Layers::Enemies};
    damage.invincibilityDuration = 0;
    o.Add<kit::Shot>();
    o.Add<BulletDamagePlayer>();
    o.Add<SwordHitSomething>().effectHit = WeaponTemplates::kKnifeHitWall;
    o.Add<KnifeVisual>();
}

}  // namespace

void WeaponTemplates::Register() {
    qe::Resources::RegisterTemplate(kSword, BuildSword);
    qe::Resources::RegisterTemplate(kThrower, BuildThrower);
    qe::Resources::RegisterTemplate(kKnife, BuildKnife);
    qe::Resources::RegisterTemplate(HitFeedback::kSpark, [](qe::SceneObject& o) { o.Add<HitSparkVisual>(); });
    qe::Resources::RegisterTemplate(
        kKnifeHitWall, [](qe::SceneObject& o) { o.Add<HitSparkVisual>().kind = HitSparkVisual::Kind::Wall; });
}
