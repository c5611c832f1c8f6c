/*
 * Takes damage, heals, dies and revives for one object, keeping its controller, collider, tint and
 * health bar in step. Damage goes through a fixed path: lose health, start invincibility, announce
 * the hit, show effects, then branch to the lethal or the survived hook. Kill and Revive are the
 * counterparts that switch collisions, condition and invulnerability. The Invulnerable flag is
 * shared by all of them.
 */
#include "kit/Health.h"

#include <algorithm>

#include "engine/Colored.h"
#include "engine/Pools.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "kit/Character.h"
#include "kit/GUIManager.h"
#include "kit/HurtEvent.h"
#include "kit/KitAudio.h"
#include "kit/PlatformController.h"

namespace kit {
namespace {
qe::Colored* TintOf(qe::SceneObject& object) {
    // The first tintable component in the object's list is used; an object without one gives null
    // and is left uncolored by the callers.
    for (auto& c : object.Components())
        if (auto* t = dynamic_cast<qe::Colored*>(c.get())) return t;
    return nullptr;
}
}  // namespace

void Health::OnCreate() { FindParts(); }

void Health::OnStart() { Initialization(); }

// Looked for again at start: the character and controller may have been added after this component.
void Health::FindParts() {
    _character = Owner().Get<Character>();
    _controller = Owner().Get<PlatformController>();
    _collider = Owner().Get<qe::Collider>();
}

void Health::Initialization() {
    FindParts();
    CurrentHealth = InitialHealth;
    InitializeSpriteColor();
    DamageEnabled();
}

void Health::Damage(float damage, qe::SceneObject* instigator, float flickerDuration, float invincibilityDuration) {
    if (Invulnerable) return;
    // An object already at zero takes no more hits, except when its InitialHealth is 0: it starts
    // at zero and still has to react to being hit.
    if (CurrentHealth <= 0 && InitialHealth != 0) return;
    const float previous = CurrentHealth;
    LoseHealth(damage);
    if (invincibilityDuration > 0) {
        DamageDisabled();
        // The flag is set at once and cleared by the routine after the delay, so further hits in
        // between return at the top of this method.
        StartRoutine(DamageEnabled(invincibilityDuration));
    }
    HurtEvent::Trigger(_character, instigator, CurrentHealth, damage, previous);
    if (invincibilityDuration <= 0) PlayHitSfx();
    if (!DamageEffect.empty()) qe::Pools::Spawn("Particles", DamageEffect, GetTransform().Position());
    if (FlickerSpriteOnHit) StartFlicker(flickerDuration, HitTint(damage));
    UpdateHealthBar(true);
    if (CurrentHealth <= 0) {
        CurrentHealth = 0;
        OnLethalDamage();
    } else {
        OnSurvivedHit(damage);
    }
}

void Health::Kill() {
    CurrentHealth = 0;
    DamageDisabled();
    if (!DeathEffect.empty()) qe::Pools::Spawn("Particles", DeathEffect, GetTransform().Position());
    KillController();
    // Raised while the object still exists and before the condition turns to Dead, so listeners
    // see the character's earlier condition.
    OnDeath.Raise();
    if (_character) {
        _character->conditionState.Change(Condition::Dead);
        _character->Reset();
        // A player's object is kept whatever destroyOnDeath says, which leaves it there for
        // Revive.
        if (_character->IsPlayer()) return;
    }
    if (destroyOnDeath) DestroyObject();
}

void Health::KillController() {
    if (!_controller) return;
    if (CollisionsOffOnDeath) {
        _controller->DisableCollisions();
        if (_collider) _collider->SetEnabled(false);
    }
    // Parameters are reset before the death force is applied, and gravity is switched on so that
    // the thrown body falls again.
    _controller->ResetParameters();
    if (DeathForce.x != 0 || DeathForce.y != 0) {
        _controller->EnableGravity(true);
        _controller->SetSpeed(DeathForce);
    }
}

void Health::Revive() {
    // Undoes what KillController switched off; without it a revived object would still have no
    // collisions.
    if (_collider) _collider->SetEnabled(true);
    if (_controller) _controller->EnableCollisions();
    CurrentHealth = InitialHealth;
    if (_character) _character->conditionState.Change(Condition::Normal);
    DamageEnabled();
    ResetSpriteColor();
    UpdateHealthBar(false);
    OnRevive.Raise();
}

void Health::DestroyObject() {
    if (delayBeforeDestruction > 0) {
        // With a positive delay the object is only switched off and stays in existence.
        Owner().SetLive(false);
        return;
    }
    Owner().Destroy();
}

void Health::GetHealth(float amount, qe::SceneObject* /*instigator*/) {
    // Healing stops at the maximum: 90 plus 25 with a maximum of 100 gives 100.
    CurrentHealth = std::min(CurrentHealth + amount, MaximumHealth);
    UpdateHealthBar(true);
}

void Health::ResetHealthToMaxHealth() {
    CurrentHealth = MaximumHealth;
    UpdateHealthBar(false);
}

void Health::UpdateHealthBar(bool /*show*/) {
    // Only a player character reports to the HUD, so hits on other objects leave the bar alone.
    if (!_character || !_character->IsPlayer()) return;
    if (GUIManager* gui = GUIManager::Instance())
        gui->UpdateHealthBar(CurrentHealth, 0, MaximumHealth, _character->PlayerID);
}

void Health::DamageDisabled() { Invulnerable = true; }
void Health::DamageEnabled() { Invulnerable = false; }

qe::Routine Health::DamageEnabled(float delay) {
    co_await qe::Wait(delay);
    Invulnerable = false;
}

void Health::PlayHitSfx() { KitAudio::Play(hitSfx, GetTransform().Position()); }

void Health::InitializeSpriteColor() {
    if (qe::Colored* t = TintOf(Owner())) InitialColor = t->GetColor();
}

void Health::ResetSpriteColor() {
    // The routine has to stop first, or its next step would paint over the restored color.
    if (_flicker) StopRoutine(_flicker);
    _flicker = {};
    SetTint(InitialColor);
}

void Health::SetTint(qe::Color color) {
    if (qe::Colored* t = TintOf(Owner())) t->SetColor(color);
    // The first child is tinted too, which covers a character whose visible model sits one level
    // below.
    if (qe::Transform* child = GetTransform().ChildAt(0))
        if (qe::Colored* t = TintOf(child->Owner())) t->SetColor(color);
}

void Health::StartFlicker(float duration, qe::Color color) {
    if (duration <= 0) return;
    if (_flicker) StopRoutine(_flicker);
    // One flicker runs at a time, and it returns to InitialColor rather than the present color,
    // which may be the tint of the flicker just stopped.
    _flicker = StartRoutine(Flicker(InitialColor, color, 0.05f, duration));
}

qe::Routine Health::Flicker(qe::Color initial, qe::Color flicker, float interval, float duration) {
    float elapsed = 0;
    bool on = true;
    // A duration of 0.5 at an interval of 0.05 gives about ten color changes, starting with the
    // flicker color.
    while (elapsed < duration) {
        SetTint(on ? flicker : initial);
        on = !on;
        co_await qe::Wait(interval);
        elapsed += interval;
    }
    // The loop can end on either color, so the initial one is set once more.
    SetTint(initial);
}

}  // namespace kit
