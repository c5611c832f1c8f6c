#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace qe {
class SceneObject;
class World;
class UiImage;
class UiText;
}  // namespace qe
namespace kit {
class Health;
}

// The boss's health across the top of the HUD: a red fill that drops at once on a hit, a pale one that
// trails it down, and the boss's name. With `followBoss` it shows itself while the boss is in the scene;
// otherwise whoever opens the fight shows it.
class BossHealthBar final : public qe::Component {
public:
    static constexpr const char* kName = "HealthbarBoss";
    static constexpr float kLinger = 3;  // seconds the emptied bar stays after the boss's death

    qe::Ref<kit::Health> target;
    bool followBoss = true;
    qe::Ref<qe::UiImage> fill, trail;
    qe::Ref<qe::UiText> title;

    // Builds the bar (hidden) on the HUD canvas.
    static BossHealthBar& Create(qe::SceneObject& canvas, const std::string& bossName);
    // The HUD's bar of this scene, made on the "HUD" canvas the first time it is asked for (nothing when the
    // scene has no HUD).
    static BossHealthBar* For(qe::World& world, const std::string& bossName);
    void Show(kit::Health& health);
    float Fraction() const;

    void OnUpdate() override;

private:
    float _shown = 1;
    float _flash = 0;
    float _gone = 0;
};
