#pragma once
#include <string>

#include "engine/Routine.h"
#include "engine/Singleton.h"
#include "kit/Ability.h"
#include "kit/EngineEvent.h"
#include "player/CharacterAnimSet.h"

namespace qe {
class SkeletonView;
}
class CharacterHandleWeaponCustom;

// The hero's animation driver: it plays the skeleton's animations from what the character does, turns it
// to the facing, swaps the weapon in the hand for every attack and sizes the sword's hit area per combo
// step. A death freezes it until StateIdle.
class CharacterAnimCustom final : public kit::Ability, public qe::SceneSingleton<CharacterAnimCustom> {
public:
    static constexpr float kScale = 1.15f;
    static inline bool isDead = false;

    CharacterAnimSet animSet;
    qe::SkeletonView* skeAnim = nullptr;
    std::string knifeAttack = "Weapons/Sword";
    std::string shootBullet = "Weapons/KnifeThrower";
    float direct = kScale;
    float valueScale = kScale;
    bool isPushing = false;
    bool won = false;
    // Set by the level's exit walk: this animation loops whatever the character does.
    std::string exitAnimation;

    void SwitchWeapon(int type, int count);
    void SwitchWeaponKnife(int count);
    void ChangeSizeWeapon(int count);
    qe::Routine ResetAttack(float time);
    void StateIdle();
    void PushBox(bool pushing) { isPushing = pushing; }
    void SetStateIdle();
    void SetTimeScale();

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterUpdate() override;

private:
    void Play(const std::string& animation, bool loop = true, int track = 0);
    void SetMeleeDamage();
    void OnEngineEvent(kit::EngineEvent event);
    void Drive();
    CharacterHandleWeaponCustom* Hand() const;
};
