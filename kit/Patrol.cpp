/*
 * Steers a run ability left or right in each step, turning at walls and, if enabled, at ledges.
 * Initialization switches off that ability's own input reading so that the two do not compete. The
 * heading and the sign of the horizontal scale must agree, and where they differ the scale wins.
 */
#include "kit/Patrol.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "kit/Character.h"
#include "kit/PlatformController.h"
#include "kit/RunAbility.h"

namespace kit {

void Patrol::Initialization() {
    Ability::Initialization();
    _run = Owner().Get<RunAbility>();
    if (_run) _run->readInput = false;
    // Running Initialization again keeps the current heading.
    if (!_initialized) SetDirection(startsLeft ? -1.0f : 1.0f);
    _initialized = true;
}

void Patrol::SetDirection(float direction) {
    _direction = direction < 0 ? -1.0f : 1.0f;
    qe::Vec3& scale = GetTransform().scale;
    // Keeps the object's width and changes only the sign; a zero scale becomes 1, since it has no
    // sign to show.
    const float size = std::fabs(scale.x) > 0 ? std::fabs(scale.x) : 1.0f;
    scale.x = (artFacesLeft ? -_direction : _direction) * size;
    if (_character) _character->Face(_direction > 0);
}

void Patrol::Turn() { SetDirection(-_direction); }

bool Patrol::LedgeAhead() const {
    const qe::Collider* box = Owner().Get<qe::Collider>();
    const float half = box ? box->WorldBounds().Size().x * 0.5f : 0.5f;
    const qe::Vec2 at = GetTransform().Position().XY();
    // Probes 0.05 beyond the front edge and starts 0.1 up, so that the ray begins above the floor;
    // the extra 0.1 of length makes up for it.
    const qe::Vec2 foot{at.x + _direction * (half + 0.05f), at.y + 0.1f};
    return !qe::Physics::CastRay(foot, {0, -1}, ledgeProbe + 0.1f, groundMask);
}

void Patrol::BeforeStep() {
    if (!abilityPermitted || !_controller || !_run) return;
    // The scale may have been turned by someone else (a flip from the scene, a bounce off the bounds).
    const float shown = GetTransform().scale.x < 0 ? 1.0f : -1.0f;
    if ((artFacesLeft ? shown : -shown) != _direction) SetDirection(artFacesLeft ? shown : -shown);
    const auto& state = _controller->State;
    const bool wall = (_direction < 0 && state.collidingLeft) || (_direction > 0 && state.collidingRight);
    // Ledges count only on the ground, as in mid-air the probe could find nothing below and turn
    // it at each step.
    if (wall || (avoidFalling && state.Grounded && LedgeAhead())) Turn();
    _run->SetHorizontalMove(_direction);
}

}  // namespace kit
