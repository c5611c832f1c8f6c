#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"

namespace qe {
class SceneObject;
}
namespace kit {
class Character;
class Health;
}  // namespace kit

// The hero's consumables: a potion heals, a shield makes the hero untouchable for 10 s, a magnet pulls
// coins and sword tokens; shield and magnet show a visual from the "Bullet" pool around the hero.
class CharacterControllerExtend final : public qe::Component, public qe::SceneSingleton<CharacterControllerExtend> {
public:
    static constexpr float kConsumableSeconds = 10;
    static constexpr float kPotionShare = 0.3f;

    std::string Potion = "Effects/Potion";
    std::string Shield = "Effects/Shield";
    std::string Margnet = "Effects/Margnet";
    qe::Ref<qe::SceneObject> shield;
    qe::Ref<qe::SceneObject> margnet;
    bool isUsingShield = false;
    bool isUsingMargnet = false;

    static constexpr const char* kHeal = "Effects/Heal";
    // The shield, magnet and heal visuals as templates.
    static void RegisterTemplates();

    // True while health is below its maximum.
    bool CheckHealth() const;
    void UsingPotion();
    void UsingShield();
    void UsingMargnet();
    void DespawnShield();
    void DespawnMargnet();
    void SetHealthRevive();
    // The green sparkle of a heal (potion, bought health, life steal).
    void ShowHeal();

    void OnCreate() override { Claim(this); }
    void OnStart() override;
    void OnUpdate() override;

private:
    qe::SceneObject* SpawnAround(const std::string& visual);
    kit::Health* _health = nullptr;
    kit::Character* _character = nullptr;
};
