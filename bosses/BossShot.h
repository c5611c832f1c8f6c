#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/WorldVisual.h"

// A boss's projectile from the "Bullet" pool: it flies at its velocity (with gravity when it has any), hurts
// the hero through its touch damage, and goes back to the pool when its lifetime is up, or bursts where it
// strikes the hero or meets solid ground (spikes that grow out of the floor do not stop there).
class BossShot final : public qe::Component {
public:
    static constexpr const char* kSplash = "Bosses/ShotSplash";
    float lifetime = 4;
    float gravity = 0;
    bool stopsOnGround = true;

    static void RegisterTemplates();
    void Launch(qe::Vec2 velocity);
    qe::Vec2 Velocity() const { return _velocity; }

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnSensorEnter(qe::Collider& other) override;

private:
    // The ground on the way of this frame's move, if any: where the shot meets it.
    bool MeetsGround(qe::Vec2 from, qe::Vec2 move, qe::Vec2& at) const;
    void Burst(qe::Vec2 at);
    void Return();

    qe::Vec2 _velocity{};
    qe::Vec3 _home{};
    float _age = 0;
};

// Where a boss's shot ends: a ring and a few sparks in the shot's colour that spread and fade.
class BossShotSplash final : public qe::WorldVisual {
public:
    qe::Color color = qe::Color::White();
    float size = 0.5f;
    float lifetime = 0.35f;

    BossShotSplash() { drawOrder = 30; }
    void OnEnable() override { _age = 0; }
    void OnUpdate() override;
    void Draw(const qe::WorldDrawContext& context) override;

private:
    float _age = 0;
};

// How a boss's shot looks: a glowing core with a soft halo and a short trail along its flight.
class BossShotVisual final : public qe::WorldVisual {
public:
    enum class Kind { Seed, Sand, Snow, Fire, Thorn, Spike, Slash };
    Kind kind = Kind::Seed;
    float radius = 0.28f;

    BossShotVisual() { drawOrder = 28; }
    qe::Color Core() const;  // the colour of its core, which its splash takes
    void Draw(const qe::WorldDrawContext& context) override;

private:
    void DrawSpike(const qe::WorldDrawContext& context, qe::Vec2 at) const;
    void DrawSlash(const qe::WorldDrawContext& context, qe::Vec2 at) const;
};

// Makes `o` a boss shot: a trigger disc of `radius` on the projectile layer that hurts the hero by `damage`,
// flying under `gravity` for up to `lifetime` seconds, drawn as `kind`.
qe::SceneObject& MakeBossShot(qe::SceneObject& o, BossShotVisual::Kind kind, float radius, float damage,
                              float gravity = 0, float lifetime = 4);
