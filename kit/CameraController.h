#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace qe {
class OrthoCamera;
}

namespace kit {

class Character;

// Follows a character with the level camera: a look-ahead in the direction of travel, smooth damping,
// shake, and clamping to the level bounds so that nothing outside the level shows. Needs an OrthoCamera
// on the same object. Derived classes replace FollowPlayer with their own framing.
class CameraController : public qe::Component {
public:
    static constexpr float kDepth = -10;

    Character* Target = nullptr;
    bool followsPlayer = true;
    float LookAheadTrigger = 0.1f;
    float HorizontalLookDistance = 3;
    float ResetSpeed = 0.5f;
    float cameraSpeed = 0.3f;  // smoothing time of the follow, seconds
    qe::Vec3 CameraOffset{0, 1, 0};
    float shakeIntensity = 0;
    float shakeDuration = 0;
    float shakeDecay = 0;
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    float Zoom = 6;
    float minimumZoom = 4;
    float maximumZoom = 9;
    bool pixelPerfect = false;

    // (intensity, duration, decay)
    void Shake(qe::Vec3 parameters);
    void StartFollowing() { followsPlayer = true; }
    void StopFollowing() { followsPlayer = false; }
    void SetTarget(Character* target);
    // The level bounds shrunk by half the view, so the camera centre can be clamped into them.
    void GetLevelBounds();
    bool HasBounds() const { return _hasBounds; }
    void LookUp() { _lookDirection = 1; }
    void LookDown() { _lookDirection = -1; }
    void ResetLookUpDown() { _lookDirection = 0; }
    void SetZoom(float size);

    // Viewport fraction (0,0 bottom-left .. 1,1 top-right) to world, for the current camera place.
    qe::Vec2 ViewportToWorld(qe::Vec2 viewport01) const;
    qe::Vec2 HalfViewSize() const;
    qe::OrthoCamera* Camera() const { return _camera; }

    virtual void FollowPlayer();
    // Puts the camera where following would settle, at once (level start, respawn).
    virtual void SnapToTarget();

    void OnStart() override;
    void OnAfterUpdate() override;

protected:
    qe::Vec3 TargetPosition() const;
    void ApplyShake(qe::Vec3& position);
    void ClampToBounds(qe::Vec3& position);

    qe::OrthoCamera* _camera = nullptr;
    qe::Vec3 _lastTargetPosition{};
    qe::Vec3 _lookAheadPos{};
    qe::Vec3 _currentVelocity{};
    float _lookDirection = 0;
    bool _hasBounds = false;
};

}  // namespace kit
