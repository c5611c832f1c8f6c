/*
 * Glides the level camera until the target sits at a point of the view that depends on the facing.
 * FollowPlayer measures the gap between the target and the world point now under that anchor, then
 * smooths, shakes and clamps the move. SnapToTarget covers the same gap at once and zeroes the
 * velocity, so the next glide starts from rest.
 */
#include "player/CameraControllerCustom.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "kit/Character.h"
#include "kit/LevelManager.h"

void CameraControllerCustom::TrackLookAhead(qe::Vec3 target, float dt) {
    const float dx = target.x - _lastTargetPosition.x;
    if (std::fabs(dx) > LookAheadTrigger) {
        _lookAheadPos = {HorizontalLookDistance * (dx > 0 ? 1.0f : -1.0f), 0, 0};
        return;
    }
    const float step = ResetSpeed * dt;
    // The last step lands exactly on 0, so the offset cannot swing past it to the other side.
    _lookAheadPos.x = std::fabs(_lookAheadPos.x) <= step ? 0 : _lookAheadPos.x - step * (_lookAheadPos.x > 0 ? 1 : -1);
}

float CameraControllerCustom::AnchorFraction() const {
    const kit::LevelManager* level = kit::LevelManager::Instance();
    // The level's first player decides the side; Target counts only while there is no such player.
    const kit::Character* first = level && !level->Players.empty() ? level->Players.front() : Target;
    return !first || first->IsFacingRight() ? PaddingRight : PaddingLeft;
}

void CameraControllerCustom::FollowPlayer() {
    const float dt = qe::Time::Step();
    const qe::Vec3 target = TargetPosition();
    TrackLookAhead(target, dt);
    const float f = AnchorFraction();
    cameraSpeed = f;
    const qe::Vec2 anchor = ViewportToWorld({f, kAnchorHeight});
    const qe::Vec3 current = GetTransform().Position();
    // Moving the camera by the gap brings the anchor onto the target: anchor x 10 and target x 12
    // give a move of +2.
    const qe::Vec3 desired = current + (target - qe::Vec3{anchor.x, anchor.y, current.z});
    qe::Vec3 next = qe::SmoothDamp(current, {desired.x, desired.y, current.z}, _currentVelocity, kSmoothTime, dt);
    // Shaken before the clamp, so the shake is held to the bounds too.
    ApplyShake(next);
    ClampToBounds(next);
    GetTransform().SetPosition(next);
    _lastTargetPosition = target;
}

void CameraControllerCustom::SnapToTarget() {
    const qe::Vec3 target = TargetPosition();
    const qe::Vec2 anchor = ViewportToWorld({AnchorFraction(), kAnchorHeight});
    const qe::Vec3 current = GetTransform().Position();
    qe::Vec3 next = current + (target - qe::Vec3{anchor.x, anchor.y, current.z});
    ClampToBounds(next);
    GetTransform().SetPosition(next);
    _currentVelocity = {};
    _lastTargetPosition = target;
}
