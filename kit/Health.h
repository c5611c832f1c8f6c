#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace qe {
class SceneObject;
class Collider;
}  // namespace qe

namespace kit {

class Character;
class PlatformController;

// Hit points of a character or a thing. Damage can be switched off for a while (invincibility), a hit
// flickers the object's tint, and at zero the object dies: collisions off, the death force, the death
// event, then a player character stays for its respawn while anything else is removed. The flicker tints
// whatever colour-bearing visual (qe::Colored) sits on the object or its first child.
class Health : public qe::Component {
public:
    float CurrentHealth = 10;
    float InitialHealth = 10;
    float MaximumHealth = 10;
    bool Invulnerable = false;
    std::string DamageEffect;  // template spawned on the "Particles" pool at every hit
    std::string DeathEffect;
    std::string hitSfx;
    bool FlickerSpriteOnHit = true;
    qe::Color flickerColor = qe::Color{1, 0.08f, 0.08f, 1};
    // A hit of 0 only grants invincibility (a shield, a power-up): it blinks see-through, not red.
    qe::Color graceFlickerColor = qe::Color{1, 1, 1, 0.35f};
    qe::Color InitialColor = qe::Color::White();
    bool VibrateOnDeath = false;
    bool CollisionsOffOnDeath = true;
    qe::Vec2 DeathForce{0, 10};
    bool destroyOnDeath = true;
    float delayBeforeDestruction = 0;
    qe::Event<> OnDeath;
    qe::Event<> OnRevive;

    virtual void Initialization();
    virtual void Damage(float damage, qe::SceneObject* instigator, float flickerDuration, float invincibilityDuration);
    virtual void Kill();
    virtual void Revive();
    virtual void DestroyObject();
    void GetHealth(float amount, qe::SceneObject* instigator);
    void ResetHealthToMaxHealth();
    virtual void UpdateHealthBar(bool show);
    virtual void DamageDisabled();
    virtual void DamageEnabled();
    qe::Routine DamageEnabled(float delay);
    void PlayHitSfx();
    void InitializeSpriteColor();
    void ResetSpriteColor();
    bool IsDead() const { return CurrentHealth <= 0; }

    void OnCreate() override;
    void OnStart() override;

protected:
    // The steps of Damage a game may change; the order of a hit stays the kit's.
    // How a hit's damage comes off the health.
    virtual void LoseHealth(float damage) { CurrentHealth -= damage; }
    // The tint the hit flickers in.
    virtual qe::Color HitTint(float damage) const { return damage > 0 ? flickerColor : graceFlickerColor; }
    // After a hit that left health above zero.
    virtual void OnSurvivedHit(float /*damage*/) {}
    // The hit that brought health to zero (CurrentHealth is 0 already). The kit kills the owner; a game
    // that hands a death to someone else overrides this.
    virtual void OnLethalDamage() { Kill(); }

    qe::Routine Flicker(qe::Color initial, qe::Color flicker, float interval, float duration);
    void StartFlicker(float duration, qe::Color color);
    void SetTint(qe::Color color);
    void KillController();
    void FindParts();

    Character* _character = nullptr;
    PlatformController* _controller = nullptr;
    qe::Collider* _collider = nullptr;
    qe::RoutineId _flicker;
};

}  // namespace kit
