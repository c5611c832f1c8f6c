#include "enemies/traps/BoxBreak.h"

#include "enemies/traps/SwingStrike.h"

#include "engine/Pools.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "kit/KitAudio.h"
#include "kit/PlatformController.h"

void BoxBreak::OnCreate() {
    qe::Vec3 p = GetTransform().pos;
    p.z = 0;
    GetTransform().pos = p;
}

void BoxBreak::OnSensorEnter(qe::Collider& other) {
    if (_broken || HitsLeft() <= 0) return;
    const qe::SceneObject& o = other.Owner();
    if (SwingStrike::IsSwing(o)) {
        if (_swing.Lands(o) && Hit()) Break();
        return;
    }
    // From below means a head under the crate's middle: a hero walking into a tall crate from the side has
    // his feet below its middle too, and must not burst it by touch.
    const bool fromBelow = o.Get<kit::PlatformController>() && other.WorldBounds().max.y < GetTransform().Position().y;
    // A thrown knife strikes it as well.
    const bool struck = o.HasTag("Sword") || o.HasTag("PlayerAttack");
    if (!fromBelow && !struck) return;
    if (Hit()) Break();
}

// The sword's hit area may already rest against the crate when a swing opens it.
void BoxBreak::OnSensorStay(qe::Collider& other) {
    if (_broken || HitsLeft() <= 0 || !SwingStrike::IsSwing(other.Owner())) return;
    if (_swing.Lands(other.Owner()) && Hit()) Break();
}

void BoxBreak::OnSensorExit(qe::Collider& other) { _swing.Left(other.Owner()); }

void BoxBreak::Break() {
    _broken = true;
    const qe::Vec3 at = GetTransform().Position();
    if (!breakEffect.empty()) qe::Pools::Spawn("Particles", breakEffect, at);
    kit::KitAudio::Play(breakBoxFX, at);
    if (isSpawnItem) {
        // A sword only where the level has sword pickups; otherwise the box always holds a coin.
        const bool sword = qe::Random::Range(0, 2) == 0 && qe::Resources::HasTemplate(swordItem);
        const std::string& item = sword ? swordItem : coinItem;
        if (qe::SceneObject* drop = qe::Pools::Spawn("Bullet", item, at); drop && !sword)
            drop->GetTransform().SetPosition(at + qe::Vec3{0, 0.6f, 0});
    }
    Owner().Destroy();
}
