#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace qe {
class SceneObject;
class UiText;
class World;
}  // namespace qe

// A damage number over an enemy: it pops in, rises and fades, and goes back to the "Bullet" pool
// 0.8 s after it was shown. It lives on a screen canvas and follows the world point it was shown at.
class TextEffect final : public qe::Component {
public:
    static constexpr const char* kTemplate = "Gui/TextEffect";
    static constexpr const char* kPool = "Bullet";
    static constexpr float kRise = 300;  // canvas units; one tile is 100 at the standard zoom

    qe::Ref<qe::UiText> text;
    qe::Vec3 worldAnchor{};

    // Takes a number from the pool at that world position and writes the damage on it.
    static TextEffect* Show(qe::World& world, qe::Vec3 worldPosition, int dmg, bool isOneShot, bool isCritDamage,
                            float dir);
    // Builds the template's object (registered as "Gui/TextEffect").
    static void Build(qe::SceneObject& root);

    void SetTextDamage(int dmg, bool isOneShot, bool isCritDamage, float dir);

    void OnEnable() override;
    void OnAfterUpdate() override;

private:
    static qe::SceneObject& Layer(qe::World& world);
    void Follow();
    void GoBack();
};
