#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace qe {
class UiButton;
}

// Tap feedback of a map node: a tap bounces it up to full size and back. Its tap area is switched off
// while a dialog is open on the map, and on again one frame after the last one closes.
class Level final : public qe::Component {
public:
    static constexpr float kRestScale = 0.9f;

    qe::Ref<qe::UiButton> tapArea;

    void OnEnable() override;
    void OnDisable() override;

    void HandleLevelMap(bool state);
    void OnTap();

private:
    void ApplyTapArea();
    bool _state = true;
};
