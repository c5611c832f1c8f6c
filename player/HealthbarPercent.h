#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace qe {
class SceneObject;
class UiText;
}  // namespace qe
namespace kit {
class Health;
}

// The hero's health in per cent under the HUD bar, rounded to the nearest whole number (halves to even).
class HealthbarPercent final : public qe::Component {
public:
    qe::Ref<qe::UiText> text;

    static std::string Format(float current, float maximum);

    void OnStart() override;
    void OnUpdate() override;

private:
    qe::Ref<qe::SceneObject> _player;
};
