#pragma once
#include <functional>

#include "engine/Math.h"
#include "engine/Tween.h"

namespace qe {

class Component;
class SceneObject;
class TweenSystem;

// Starts tweens in the current world (adding its TweenSystem the first time). Start values are read
// when a tween starts, after its delay; a tween dies silently, without completing, with its target.
// Tweens keep running on inactive objects; a pool stops them when it takes its object back.
//   Tweens::MoveLocalY(hand, -15, 0.5f).Relative().Loop(-1, LoopMode::PingPong);
class Tweens final {
public:
    static Tween Move(SceneObject& target, Vec3 to, float seconds);
    static Tween MoveLocal(SceneObject& target, Vec3 to, float seconds);
    static Tween MoveX(SceneObject& target, float to, float seconds);
    static Tween MoveY(SceneObject& target, float to, float seconds);
    static Tween MoveLocalX(SceneObject& target, float to, float seconds);
    static Tween MoveLocalY(SceneObject& target, float to, float seconds);
    static Tween Scale(SceneObject& target, Vec3 to, float seconds);
    // World rotation about z, in degrees.
    static Tween Rotate(SceneObject& target, float degrees, float seconds);
    // Alpha or colour of the first component of the object that implements Colored.
    static Tween Fade(SceneObject& target, float alpha, float seconds);
    static Tween Tint(SceneObject& target, Color to, float seconds);
    // Alpha or colour of this very component, which must implement Colored (else nothing starts).
    static Tween Fade(Component& colored, float alpha, float seconds);
    static Tween Tint(Component& colored, Color to, float seconds);
    // Drives a float through a setter. Tied to an object or component, it dies with it; an untied one
    // outlives scene loads, so its setter must not capture scene objects.
    static Tween Value(float from, float to, float seconds, std::function<void(float)> setter);
    static Tween Value(SceneObject& owner, float from, float to, float seconds, std::function<void(float)> setter);
    static Tween Value(Component& owner, float from, float to, float seconds, std::function<void(float)> setter);

    static void Stop(TweenId id, bool finish = false);
    static void StopAll(SceneObject& target, bool finish = false);
    static bool IsRunning(TweenId id);

    static TweenSystem& System();
};

}  // namespace qe
