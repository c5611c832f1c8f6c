/*
 * Moves the level camera toward its target after the frame's updates. FollowPlayer builds an aim
 * point from the target, a look-ahead and the offset, damps toward it, adds shake, then clamps;
 * SnapToTarget skips the damping. The clamp range depends on level bounds, zoom and viewport, and
 * is recomputed before each clamp. _lastTargetPosition and _currentVelocity carry the motion from
 * one frame to the next.
 */
#include "kit/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/OrthoCamera.h"
#include "engine/render/RenderSystem.h"
#include "kit/Character.h"
#include "kit/LevelManager.h"

namespace kit {

void CameraController::OnStart() {
    _camera = Owner().Get<qe::OrthoCamera>();
    if (_camera) _camera->halfHeight = Zoom;
    if (!Target)
        if (LevelManager* level = LevelManager::Instance(); level && !level->Players.empty())
            Target = level->Players.front();
    GetLevelBounds();
    _lastTargetPosition = TargetPosition();
    if (Target) SnapToTarget();
    qe::Vec3 p = GetTransform().Position();
    p.z = kDepth;
    GetTransform().SetPosition(p);
}

void CameraController::SnapToTarget() {
    qe::Vec3 p = TargetPosition() + CameraOffset;
    ClampToBounds(p);
    GetTransform().SetPosition(p);
    _currentVelocity = {};
    _lastTargetPosition = TargetPosition();
}

void CameraController::SetTarget(Character* target) {
    Target = target;
    // Taken from the new target, so the distance between the two targets is not read as travel by
    // the look-ahead.
    _lastTargetPosition = TargetPosition();
}

void CameraController::SetZoom(float size) {
    Zoom = std::clamp(size, minimumZoom, maximumZoom);
    if (_camera) _camera->halfHeight = Zoom;
    // Must follow the halfHeight change, because HalfViewSize reads the camera's value.
    GetLevelBounds();
}

qe::Vec3 CameraController::TargetPosition() const {
    return Target ? Target->GetTransform().Position() : GetTransform().Position();
}

qe::Vec2 CameraController::HalfViewSize() const {
    qe::Vec2 viewport{1920, 1080};
    if (auto* render = GetWorld().GetSystem<qe::RenderSystem>()) viewport = render->Viewport();
    const float half = _camera ? _camera->halfHeight : Zoom;
    // Width follows the aspect: 6 * 1920 / 1080 gives about 10.67. The floor of 1 avoids dividing
    // by a zero height.
    return {half * viewport.x / std::max(1.0f, viewport.y), half};
}

qe::Vec2 CameraController::ViewportToWorld(qe::Vec2 v) const {
    const qe::Vec2 half = HalfViewSize();
    const qe::Vec2 eye = GetTransform().Position().XY();
    return {eye.x + (v.x - 0.5f) * 2 * half.x, eye.y + (v.y - 0.5f) * 2 * half.y};
}

void CameraController::GetLevelBounds() {
    const LevelManager* level = LevelManager::Instance();
    _hasBounds = level && level->Bounds.HasSize();
    if (!_hasBounds) return;
    const qe::Vec2 half = HalfViewSize();
    const LevelBounds& b = level->Bounds;
    xMin = b.min.x + half.x;
    xMax = b.max.x - half.x;
    yMin = b.min.y + half.y;
    yMax = b.max.y - half.y;
    // A level narrower than the view is centred rather than clamped to an empty range.
    if (xMin > xMax) xMin = xMax = b.Center().x;
    if (yMin > yMax) yMin = yMax = b.Center().y;
}

void CameraController::Shake(qe::Vec3 parameters) {
    shakeIntensity = parameters.x;
    shakeDuration = parameters.y;
    shakeDecay = parameters.z;
}

void CameraController::OnAfterUpdate() {
    if (followsPlayer && Target) FollowPlayer();
}

void CameraController::FollowPlayer() {
    const float dt = qe::Time::Step();
    const qe::Vec3 target = TargetPosition();
    const float dx = target.x - _lastTargetPosition.x;
    // The factor 60 makes the trigger a speed: 0.1 means 6 units per second at any frame length.
    if (std::fabs(dx) > LookAheadTrigger * dt * 60) {
        _lookAheadPos = {HorizontalLookDistance * (dx > 0 ? 1.0f : -1.0f), 0, 0};
    } else {
        // With the defaults the look-ahead shrinks by 1.5 units per second, so 3 units take two
        // seconds; the last partial step goes to 0 instead of crossing it.
        const float step = ResetSpeed * dt * HorizontalLookDistance;
        _lookAheadPos.x =
            std::fabs(_lookAheadPos.x) <= step ? 0 : _lookAheadPos.x - step * (_lookAheadPos.x > 0 ? 1 : -1);
    }
    const qe::Vec3 aim = target + _lookAheadPos + CameraOffset + qe::Vec3{0, _lookDirection * 2, 0};
    qe::Vec3 next = qe::SmoothDamp(GetTransform().Position(), aim, _currentVelocity, cameraSpeed, dt);
    // Shake comes before the clamp so that it cannot push the view past the level bounds.
    ApplyShake(next);
    ClampToBounds(next);
    GetTransform().SetPosition(next);
    _lastTargetPosition = target;
}

void CameraController::ApplyShake(qe::Vec3& position) {
    if (shakeDuration <= 0) return;
    // Strength scales with the remaining duration, so the shake fades; duration 1 and decay 2 end
    // it after half a second, while decay 0 keeps it going.
    position += qe::Random::InsideUnitSphere() * (shakeIntensity * shakeDuration);
    shakeDuration -= shakeDecay * qe::Time::Step();
}

void CameraController::ClampToBounds(qe::Vec3& position) {
    GetLevelBounds();
    if (_hasBounds) {
        position.x = std::clamp(position.x, xMin, xMax);
        position.y = std::clamp(position.y, yMin, yMax);
    }
    position.z = kDepth;
}

}  // namespace kit
