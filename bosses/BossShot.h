#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/WorldVisual.h"

// A boss's projectile from the "Bullet" pool: it flies at its velocity (with gravity when it has any), hurts
// the hero through its touch damage, and goes back to the pool when it hits the ground, leaves its
// lifetime, or has hit.
class BossShot final : public qe::Component {
public:
    float lifetime = 4;
    float gravity = 0;
    bool stopsOnGround = true;

    void Launch(qe::Vec2 velocity);
    qe::Vec2 Velocity() const { return _velocity; }

    void OnEnable() override;
    void OnUpdate() override;
    void OnSensorEnter(qe::Collider& other) override;

private:
    void Return();

    qe::Vec2 _velocity{};
    float _age = 0;
};

// How a boss's shot looks: a glowing core with a soft halo and a short trail along its flight.
class BossShotVisual final : public qe::WorldVisual {
public:
    enum class Kind { Seed, Sand, Snow, Fire, Thorn, Spike, Slash };
    Kind kind = Kind::Seed;
    float radius = 0.28f;

    BossShotVisual() { drawOrder = 28; }
    void Draw(const qe::WorldDrawContext& context) override;

private:
    void DrawSpike(const qe::WorldDrawContext& context, qe::Vec2 at) const;
    void DrawSlash(const qe::WorldDrawContext& context, qe::Vec2 at) const;
};
