/*
 * Simulates and draws short-lived particles. OnUpdate passes the frame's time to Step, which
 * spawns, moves and then removes them; Draw derives size and colour from age. Positions are fixed
 * in world space at spawning, so particles do not follow the object afterwards.
 */
#include "engine/render/ParticleEmitter.h"

#include <cmath>

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"

namespace qe {

void ParticleEmitter::Spawn() {
    if (static_cast<int>(_particles.size()) >= capacity) return;
    const float angle = (directionDegrees + Random::Range(-spreadDegrees, spreadDegrees)) * kDeg2Rad;
    const float speed = Random::Range(speedMin, speedMax);
    // Life varies by a fifth either way: a lifetime of 0.8 gives 0.64 to 0.96 seconds.
    _particles.push_back({GetTransform().Position().XY(), Vec2{std::cos(angle), std::sin(angle)} * speed, 0,
                          lifetime * Random::Range(0.8f, 1.2f)});
}

void ParticleEmitter::Burst(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleEmitter::Step(float seconds) {
    if (emitting && rate > 0) {
        // Fractions carry over between steps: at rate 10 and 0.25 seconds, 2.5 are owed, two spawn
        // and 0.5 remains. Spawns skipped at capacity are paid off too, so no backlog bursts out
        // later.
        _owed += rate * seconds;
        while (_owed >= 1) {
            Spawn();
            _owed -= 1;
        }
    }
    for (Particle& p : _particles) {
        // Velocity changes before position, so the new speed already counts in this step.
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        p.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleEmitter::OnUpdate() { Step(Time::Step()); }

void ParticleEmitter::Draw(const WorldDrawContext& context) {
    for (const Particle& p : _particles) {
        // Step removes particles that reach their life, so t stays below 1 after it; the guard
        // covers a zero life drawn before the next step.
        const float t = p.life > 0 ? p.age / p.life : 1;
        const float size = Lerp(sizeStart, sizeEnd, t);
        if (size <= 0.001f) continue;
        const Color c = Lerp(colorStart, colorEnd, t);
        if (sprite) {
            const float h = size * 0.5f;
            // World y points up, so the top corners add h; the order is the one Quad expects.
            const Vec2 quad[4] = {{p.position.x - h, p.position.y + h},
                                  {p.position.x + h, p.position.y + h},
                                  {p.position.x + h, p.position.y - h},
                                  {p.position.x - h, p.position.y - h}};
            context.list.Quad(sprite->texture, quad, sprite->uv, c);
        } else {
            const float h = size * 0.5f;
            context.list.Image(context.graphics.DotTexture(), {p.position.x - h, p.position.y - h, size, size},
                               {0, 0, 1, 1}, c);
        }
    }
}

}  // namespace qe
