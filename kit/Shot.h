#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace qe {
class Body;
}

namespace kit {

class Character;
class Health;

// A thrown or fired projectile from a pool: it flies straight at Speed, hurts through the touch-damage
// component on its object, and goes back to its pool on a hit or when LifeTime runs out.
class Shot : public qe::Component {
public:
    float Speed = 14;
    float LifeTime = 1.2f;
    bool DespawnOnHit = true;
    Character* owner = nullptr;

    // Sends the shot off along `direction` (normalised here).
    void Launch(qe::Vec2 direction, Character* by);
    qe::Vec2 Direction() const { return _direction; }
    float Age() const { return _age; }
    // Back to the pool now (a wall, a hit).
    void Stop();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void OnHit(Health& health);

    qe::Body* _body = nullptr;
    qe::Vec2 _direction{1, 0};
    float _age = 0;
    bool _stopped = false;
};

}  // namespace kit
