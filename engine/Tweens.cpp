/*
 * Starts tweens for game code by packing each request into four channels and passing it to the
 * TweenSystem of the right world. Object and component tweens use their target's world, while
 * untied value tweens and calls by id use the current one. Nothing is applied during the starting
 * call; the first value is written in a later AfterUpdate pass, which leaves time to configure the
 * returned handle.
 */
#include "engine/Tweens.h"

#include "engine/Colored.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/TweenSystem.h"
#include "engine/World.h"

namespace qe {
namespace {

TweenSystem& SystemOf(World& world) {
    // The first tween in a world adds the system, so no setup call is needed beforehand.
    if (auto* system = world.GetSystem<TweenSystem>()) return *system;
    return world.AddSystem<TweenSystem>();
}

Tween OnObject(TweenKind kind, SceneObject& target, float seconds, TweenState::Channels to) {
    return SystemOf(target.GetWorld()).Start(kind, &target, target.Life(), seconds, to);
}

Tween OnColored(TweenKind kind, Component& component, float seconds, TweenState::Channels to) {
    auto* colored = dynamic_cast<Colored*>(&component);
    // The empty handle returned here ignores chained setters, so the caller needs no check, but a
    // WhenDone action will never run.
    if (!colored) {
        Log::Warning("A colour tween on '" + component.Owner().Name() + "' was given a component without a colour");
        return {};
    }
    TweenSystem& system = SystemOf(component.GetWorld());
    Tween tween = system.Start(kind, &component.Owner(), component.Owner().Life(), seconds, to);
    // Cannot be null: the tween was started on the line above and has not ended.
    TweenState* s = system.Find(tween.Id());
    // Giving the component now makes Begin skip its search. With the second token, the tween ends
    // if either the component or its owner goes away.
    s->colored = colored;
    s->coloredLife = component.Life();
    return tween;
}

Tween ValueTween(SceneObject* object, std::shared_ptr<LifeToken> life, float from, float to, float seconds,
                 std::function<void(float)> setter) {
    TweenSystem& system = SystemOf(object ? object->GetWorld() : World::Current());
    Tween tween = system.Start(TweenKind::Value, object, std::move(life), seconds, {to, 0, 0, 0});
    TweenState* s = system.Find(tween.Id());
    // Begin reads no start value for this kind, so it has to be set here.
    s->from = {from, 0, 0, 0};
    s->setter = std::move(setter);
    return tween;
}

}  // namespace

// Adds the system to the current world if it has none, unlike Stop and IsRunning, which leave the
// world as it is.
TweenSystem& Tweens::System() { return SystemOf(World::Current()); }

// The target is a world position, so if the parent moves during the tween, the local position is
// recomputed to stay on the world path.
Tween Tweens::Move(SceneObject& target, Vec3 to, float seconds) {
    return OnObject(TweenKind::Position, target, seconds, {to.x, to.y, to.z, 0});
}

Tween Tweens::MoveLocal(SceneObject& target, Vec3 to, float seconds) {
    return OnObject(TweenKind::LocalPosition, target, seconds, {to.x, to.y, to.z, 0});
}

Tween Tweens::MoveX(SceneObject& target, float to, float seconds) {
    return OnObject(TweenKind::PositionX, target, seconds, {to, 0, 0, 0});
}

Tween Tweens::MoveY(SceneObject& target, float to, float seconds) {
    return OnObject(TweenKind::PositionY, target, seconds, {to, 0, 0, 0});
}

Tween Tweens::MoveLocalX(SceneObject& target, float to, float seconds) {
    return OnObject(TweenKind::LocalX, target, seconds, {to, 0, 0, 0});
}

Tween Tweens::MoveLocalY(SceneObject& target, float to, float seconds) {
    return OnObject(TweenKind::LocalY, target, seconds, {to, 0, 0, 0});
}

// Drives the local scale, whereas Move and Rotate drive world values.
Tween Tweens::Scale(SceneObject& target, Vec3 to, float seconds) {
    return OnObject(TweenKind::Scale, target, seconds, {to.x, to.y, to.z, 0});
}

Tween Tweens::Rotate(SceneObject& target, float degrees, float seconds) {
    return OnObject(TweenKind::Rotation, target, seconds, {degrees, 0, 0, 0});
}

// The coloured component is searched for when the delay is over, so it may be added after this
// call. If none is found then, the tween ends with a warning and without its completion action.
Tween Tweens::Fade(SceneObject& target, float alpha, float seconds) {
    return OnObject(TweenKind::Alpha, target, seconds, {alpha, 0, 0, 0});
}

Tween Tweens::Tint(SceneObject& target, Color to, float seconds) {
    return OnObject(TweenKind::Tint, target, seconds, {to.r, to.g, to.b, to.a});
}

Tween Tweens::Fade(Component& colored, float alpha, float seconds) {
    return OnColored(TweenKind::Alpha, colored, seconds, {alpha, 0, 0, 0});
}

Tween Tweens::Tint(Component& colored, Color to, float seconds) {
    return OnColored(TweenKind::Tint, colored, seconds, {to.r, to.g, to.b, to.a});
}

// No life token is attached, so the setter keeps being called until the tween finishes or is
// stopped. Whatever it captures must live that long.
Tween Tweens::Value(float from, float to, float seconds, std::function<void(float)> setter) {
    return ValueTween(nullptr, nullptr, from, to, seconds, std::move(setter));
}

Tween Tweens::Value(SceneObject& owner, float from, float to, float seconds, std::function<void(float)> setter) {
    return ValueTween(&owner, owner.Life(), from, to, seconds, std::move(setter));
}

// Ends with the component, yet StopAll on the owning object reaches it too, because that object is
// recorded as the target.
Tween Tweens::Value(Component& owner, float from, float to, float seconds, std::function<void(float)> setter) {
    return ValueTween(&owner.Owner(), owner.Life(), from, to, seconds, std::move(setter));
}

// An id does not say which world it belongs to; it is looked up in the current one.
void Tweens::Stop(TweenId id, bool finish) {
    if (!World::HasCurrent()) return;
    if (auto* system = World::Current().GetSystem<TweenSystem>()) system->Stop(id, finish);
}

// Uses the target's own world, so it works on objects outside the current one.
void Tweens::StopAll(SceneObject& target, bool finish) {
    if (auto* system = target.GetWorld().GetSystem<TweenSystem>()) system->StopAll(target, finish);
}

bool Tweens::IsRunning(TweenId id) {
    if (!World::HasCurrent()) return false;
    const auto* system = World::Current().GetSystem<TweenSystem>();
    return system && system->IsRunning(id);
}

}  // namespace qe
