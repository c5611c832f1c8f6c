#pragma once
#include <string_view>

#include "engine/Math.h"

namespace qe {
class SceneObject;
class SkeletonView;
class World;
}  // namespace qe
namespace kit {
class Health;
}

// What every boss does the same way: find its parts, stop its body, take the sting out of its corpse, play
// its fall, spawn from the "Bullet" pool, and know whether the fight is an arena one.
class BossKit final {
public:
    static constexpr const char* kPool = "Bullet";

    static bool InArena();
    static qe::SkeletonView* View(qe::SceneObject& boss);
    static kit::Health* HealthOf(qe::SceneObject& boss);
    static qe::SceneObject* FindHero(qe::World& world);
    // The boss's health has run out.
    static bool HealthGone(qe::SceneObject& boss);
    // Marks the boss dead once its health is gone, and holds a dead boss in its "Die" pose on `track`,
    // standing still. True while it is dead.
    static bool HoldDeadPose(qe::SceneObject& boss, bool& isDead, int track);
    // Turns a walker drawn facing left toward the hero (the sign of its x scale, its size kept) and walks
    // it that way at `speed`.
    static void WalkToHero(qe::SceneObject& boss, const qe::SceneObject& hero, float speed);
    static float HeroHealth(qe::World& world);
    // Touch damage 0 on the boss and everything under it, so that the corpse no longer hurts.
    static void DisarmTouch(qe::SceneObject& boss);
    // Horizontal speed 0, rigid body kinematic and still, the body's box collider off.
    static void StopBody(qe::SceneObject& boss, bool colliderOff = true);
    // The death animation once on `track`, the skeleton slowed to `timeScale`.
    static void PlayDeath(qe::SceneObject& boss, std::string_view animation, int track, float timeScale);
    static void Play(qe::SceneObject& boss, std::string_view animation, bool loop, int track = 0);
    // Facing by the sign of scale x (+1 or -1).
    static float Facing(const qe::SceneObject& boss);
    static qe::SceneObject* Spawn(std::string_view templatePath, qe::Vec3 at);
    // A pooled shot flying at `velocity` (its picture turned to match).
    static qe::SceneObject* Shoot(std::string_view templatePath, qe::Vec3 at, qe::Vec2 velocity);
};
