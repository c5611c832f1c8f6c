#include "enemies/traps/StoneMoving.h"

#include "enemies/CameraVisible.h"
#include "engine/SceneObject.h"
#include "engine/physics/Body.h"

void StoneMoving::OnUpdate() {
    if (_armed) return;
    const qe::SceneObject* hero = FindHero(GetWorld(), _player);
    if (!hero) return;
    const qe::Vec3 to = hero->GetTransform().Position() - GetTransform().Position();
    if (to.Length() > distance) return;
    if (fallingBehind && hero->GetTransform().Position().x <= GetTransform().Position().x) return;
    _armed = true;
    if (fallingBehind) GetTransform().scale.x = -numberScale;
    Schedule(&StoneMoving::Release, delayFalling);
}

// Rolls the way it faces: toward a hero coming from the left, or after one that has gone by.
void StoneMoving::Release() {
    _released = true;
    if (auto* body = Owner().Get<qe::Body>()) {
        body->SetKinematic(false);
        body->SetVelocity({GetTransform().scale.x < 0 ? rollSpeed : -rollSpeed, 0});
    }
}
