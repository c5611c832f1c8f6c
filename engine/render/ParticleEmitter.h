#pragma once
#include <vector>

#include "engine/render/SpriteRegion.h"
#include "engine/render/WorldVisual.h"

namespace qe {

// A simple particle effect (dust, sparks, coin glitter): particles leave the object's position at a
// rate and in bursts, fly with gravity, and shrink and fade over their life. It holds at most
// `capacity` particles; a spawn beyond that is skipped. Runs on scaled time; seeded by engine Random.
class ParticleEmitter final : public WorldVisual {
public:
    float rate = 0;  // particles per second while emitting
    bool emitting = true;
    int capacity = 256;
    float lifetime = 0.8f;
    float speedMin = 1, speedMax = 3;
    float directionDegrees = 90;  // straight up
    float spreadDegrees = 45;     // either side of the direction
    Vec2 gravity{0, -6};
    float sizeStart = 0.2f, sizeEnd = 0.0f;  // world units (diameter)
    Color colorStart = Color::White();
    Color colorEnd = Color::White().WithAlpha(0);
    const SpriteRegion* sprite = nullptr;  // else round dots

    void Burst(int count);
    size_t AliveCount() const { return _particles.size(); }
    void OnUpdate() override;
    void Draw(const WorldDrawContext& context) override;
    // Moves the particles on by this much time (the update does it with the frame's scaled time).
    void Step(float seconds);

private:
    struct Particle {
        Vec2 position, velocity;
        float age = 0, life = 1;
    };
    void Spawn();
    std::vector<Particle> _particles;
    float _owed = 0;
};

}  // namespace qe
