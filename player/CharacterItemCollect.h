#pragma once
#include "engine/Component.h"
#include "engine/Singleton.h"
#include "kit/WeaponHitEvent.h"

// On the hero: the trigger zones it reacts to by tag (coin pull speed, magnet off) and hero 8's life
// steal on every hit it lands on an enemy.
class CharacterItemCollect final : public qe::Component, public qe::SceneSingleton<CharacterItemCollect> {
public:
    float timeBatTu = 0;

    void HandleHero8MaxLevel10(int id);

    void OnCreate() override { Claim(this); }
    void OnEnable() override;
    void OnDisable() override;
    void OnSensorEnter(qe::Collider& other) override;

private:
    void OnWeaponHit(kit::WeaponHitEvent hit);
};
