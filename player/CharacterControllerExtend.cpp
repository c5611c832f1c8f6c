/*
 * Applies the boosters to the hero: healing, the shield and the magnet, with visuals spawned from
 * and returned to the pools. RegisterTemplates supplies the looks that are spawned by name.
 * UsingShield and UsingMargnet put an effect on, and the matching Despawn calls, made by the
 * booster buttons when their cooldown ends, take it off; the visuals are not timed here. OnUpdate
 * keeps a raised shield turned with the hero.
 */
#include "player/CharacterControllerExtend.h"

#include <cmath>

#include "engine/Pools.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "kit/Character.h"
#include "kit/Health.h"
#include "player/ItemVisuals.h"

void CharacterControllerExtend::RegisterTemplates() {
    // The returned builder holds its kind by value, so it can still run after this function has
    // returned.
    const auto aura = [](AuraVisual::Kind kind) {
        return [kind](qe::SceneObject& o) { o.Add<AuraVisual>().kind = kind; };
    };
    qe::Resources::RegisterTemplate("Effects/Shield", aura(AuraVisual::Kind::Shield));
    qe::Resources::RegisterTemplate("Effects/Margnet", aura(AuraVisual::Kind::Magnet));
    qe::Resources::RegisterTemplate("Effects/Potion", aura(AuraVisual::Kind::Heal));
    qe::Resources::RegisterTemplate(kHeal, aura(AuraVisual::Kind::Heal));
}

void CharacterControllerExtend::ShowHeal() {
    qe::Pools::Spawn("Bullet", kHeal, GetTransform().Position(), 0, &Owner());
}

void CharacterControllerExtend::OnStart() {
    _health = Owner().Get<kit::Health>();
    _character = Owner().Get<kit::Character>();
}

bool CharacterControllerExtend::CheckHealth() const {
    // Also false without a health component, so the potion button treats that case like full
    // health.
    return _health && _health->CurrentHealth < _health->MaximumHealth;
}

// A potion gives back 30 % of the maximum in whole points, and tops up when less than that is missing.
void CharacterControllerExtend::UsingPotion() {
    // Covers a call that arrives before OnStart has filled the pointer.
    if (!_health) _health = Owner().Get<kit::Health>();
    if (!_health) return;
    const float m = _health->MaximumHealth;
    // With a maximum of 55 the share is 16.5: a hero at 30 gains 16 and has 46, while one at 40 is
    // past 38.5 and goes straight to 55.
    if (_health->CurrentHealth >= m - kPotionShare * m)
        _health->CurrentHealth = m;
    else
        _health->CurrentHealth += std::floor(kPotionShare * m);
    _health->UpdateHealthBar(true);
    ShowHeal();
}

qe::SceneObject* CharacterControllerExtend::SpawnAround(const std::string& visual) {
    qe::SceneObject* o = qe::Pools::Spawn("Bullet", visual, GetTransform().Position(), 0, &Owner());
    if (o) {
        // Set after the spawn: this position is relative to the hero, so the visual sits one unit
        // above the hero's origin and moves along.
        o->GetTransform().pos = {0, 1, 0};
        o->GetTransform().angles = {-90, 0, 0};
    }
    return o;
}

void CharacterControllerExtend::UsingShield() {
    if (!_health) _health = Owner().Get<kit::Health>();
    shield = qe::Ref<qe::SceneObject>(SpawnAround(Shield));
    // A hit of 0 takes no health but starts the untouchable time. That time runs out by itself;
    // DespawnShield removes only the visual and the flag.
    if (_health) _health->Damage(0, &Owner(), kConsumableSeconds, kConsumableSeconds);
    isUsingShield = true;
}

void CharacterControllerExtend::UsingMargnet() {
    margnet = qe::Ref<qe::SceneObject>(SpawnAround(Margnet));
    // A pooled visual may still carry a scale from earlier use.
    if (qe::SceneObject* m = margnet.Get()) m->GetTransform().scale = {1, 1, 1};
    isUsingMargnet = true;
}

void CharacterControllerExtend::DespawnShield() {
    isUsingShield = false;
    if (qe::SceneObject* s = shield.Get()) qe::Pools::Despawn(*s);
    // Emptied so that a second call cannot return the same object to the pool again.
    shield = {};
}

void CharacterControllerExtend::DespawnMargnet() {
    isUsingMargnet = false;
    if (qe::SceneObject* m = margnet.Get()) qe::Pools::Despawn(*m);
    margnet = {};
}

void CharacterControllerExtend::SetHealthRevive() {
    if (!_health) _health = Owner().Get<kit::Health>();
    if (!_character) _character = Owner().Get<kit::Character>();
    if (_character) _character->Animator().SetBool("Alive", true);
    if (!_health) return;
    // Assigned, not added: a maximum of 100 gives 50, whatever was left before.
    _health->CurrentHealth = 0.5f * _health->MaximumHealth;
    _health->UpdateHealthBar(true);
}

// The shield's look faces the way the hero does.
void CharacterControllerExtend::OnUpdate() {
    if (!isUsingShield || !_character) return;
    qe::SceneObject* s = shield.Get();
    if (!s) return;
    const bool right = _character->IsFacingRight();
    s->GetTransform().pos = {0, 1, 0};
    // Rewritten each frame, since the hero can turn while the shield is up. The child is mirrored
    // and shifted along with it, and a shield without a child is fine.
    s->GetTransform().scale = right ? qe::Vec3{-3, 3, 3} : qe::Vec3{3, 3, 3};
    if (qe::Transform* child = s->GetTransform().ChildAt(0)) {
        child->pos = right ? qe::Vec3{-0.11f, 0.035f, 0} : qe::Vec3{0.11f, 0.035f, 0};
        child->scale = right ? qe::Vec3{-5, 5, 5} : qe::Vec3{5, 5, 5};
    }
}
