#pragma once
#include <optional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "kit/LevelBounds.h"

namespace qe {
class SceneObject;
}
namespace kit {
class CameraController;
}

// Holds the level (and with it the camera and the hero) to a window: a lock around the camera for the first
// tutorial, the whole level again, or the level-20 boss arena. The window is horizontal; the level keeps its
// own floor and ceiling.
class CameraLockWave final : public qe::Component, public qe::SceneSingleton<CameraLockWave> {
public:
    qe::Ref<kit::CameraController> cameraControl;
    qe::Ref<qe::SceneObject> BoundLeft, BoundRight;
    // The screen width in pixels when set; otherwise the renderer's viewport (1920 without one).
    std::optional<float> screenWidth;

    void SetLockCamera();
    void SetNormalCamera();
    void SetCameraBoss();
    // Half the width of the lock: 14 on a screen exactly 1920 pixels wide, 16 on any other.
    static float LockHalfWidth(float screenWidthPixels);

    void OnCreate() override { Claim(this); }
    // The level camera is made after the map's objects; it is found here when not set.
    void OnStart() override;

private:
    void Apply(qe::Vec2 center, qe::Vec2 extents);
    float CameraX() const;
    float ScreenWidth() const;
};
