#pragma once
#include "kit/CameraController.h"

// The level camera keeps the hero at a fixed point of the screen, ahead of where it looks: 30 % from the
// left when it faces right, 70 % when it faces left, 40 % from the bottom, gliding there over 0.5 s.
class CameraControllerCustom : public kit::CameraController {
public:
    static constexpr float kSmoothTime = 0.5f;
    static constexpr float kAnchorHeight = 0.4f;

    float PaddingLeft = 0.7f;
    float PaddingRight = 0.3f;

    void OnStart() override;
    void FollowPlayer() override;
    void SnapToTarget() override;

private:
    void TrackLookAhead(qe::Vec3 target, float dt);
    float AnchorFraction() const;
};
