/*
 * Listens for named signals and opens on the hero's touch once its own signal has been raised.
 * Contacts and the sensor both lead to Touch, which starts the opening once.
 */
#include "enemies/traps/Door.h"

#include "enemies/traps/LevelSignals.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "kit/Animator.h"

void Door::OnStart() {
    isOpened = false;
    LevelSignals::onRaised.Add(this, &Door::Heard);
}

// The event is static and outlives the door, so the handler must be taken off here.
void Door::OnDestroy() { LevelSignals::onRaised.Remove(this, &Door::Heard); }

void Door::Heard(const std::string& name) {
    if (opensWith.empty() || name == opensWith) isOpened = true;
}

// The shared flag may have been set by another door's signal, so a named door also checks its own:
// raising "blue" leaves a "red" door locked.
bool Door::Unlocked() const { return isOpened && (opensWith.empty() || LevelSignals::Raised(opensWith)); }

void Door::OnContactBegin(const qe::Collision& collision) {
    if (collision.other) Touch(collision.other->Owner());
}

// The hero's box is moved by rays, not by contacts, so the door also has a sensor a little wider.
void Door::OnSensorEnter(qe::Collider& other) { Touch(other.Owner()); }

void Door::Touch(qe::SceneObject& other) {
    if (_open || !other.HasTag("Player") || !Unlocked()) return;
    _open = true;
    if (auto* animator = Owner().Get<kit::Animator>()) animator->SetTrigger("Open");
    Schedule(&Door::DisableCollider, 0.5f);
}

void Door::DisableCollider() {
    // Sensors stay on, but `_open` makes Touch ignore them.
    for (auto* c : Owner().All<qe::Collider>())
        if (!c->IsTrigger()) c->SetEnabled(false);
}
