#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace qe {
class UiImage;
}

// The HUD bar's fill: it follows the health bar values of the kit's GUI, green when healthy, amber, then
// red when low, easing toward a new value so a hit reads as a drop.
class HudHealthBar final : public qe::Component {
public:
    qe::Ref<qe::UiImage> fill;
    qe::Ref<qe::UiImage> lag;  // the pale part that trails a drop

    void OnUpdate() override;
};
