/*
 * Tracks the use zones the character's sensor overlaps: entering appends, leaving removes one
 * entry and disabling clears the list. CurrentZone picks the newest one still running, and
 * InActivationZone reports whether that one wants a button.
 */
#include "kit/UseAbility.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "kit/UseZone.h"

namespace kit {

bool UseAbility::InActivationZone() const {
    if (!abilityPermitted) return false;
    UseZone* zone = CurrentZone();
    return zone && zone->requiresButton;
}

UseZone* UseAbility::CurrentZone() const {
    // Newest first, so of two overlapping zones the last entered wins.
    for (auto it = _zones.rbegin(); it != _zones.rend(); ++it)
        if (UseZone* z = it->Get(); z && z->Runs()) return z;
    return nullptr;
}

void UseAbility::OnSensorEnter(qe::Collider& other) {
    if (auto* zone = other.Owner().Get<UseZone>()) _zones.emplace_back(zone);
}

void UseAbility::OnSensorExit(qe::Collider& other) {
    auto* zone = other.Owner().Get<UseZone>();
    if (!zone) return;
    auto it = std::find_if(_zones.begin(), _zones.end(), [&](const auto& r) { return r.Get() == zone; });
    if (it != _zones.end()) _zones.erase(it);
}

}  // namespace kit
