/*
 * Keeps a list of overlapped button zones in order of entry, filled and emptied by the trigger
 * callbacks and searched for the zone to act on.
 */
#include "kit/CharacterButtonActivation.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "kit/ButtonActivated.h"

namespace kit {

bool CharacterButtonActivation::InActivationZone() const {
    if (!AbilityPermitted) return false;
    ButtonActivated* zone = CurrentZone();
    return zone && zone->RequiresButton;
}

ButtonActivated* CharacterButtonActivation::CurrentZone() const {
    // Newest first: entering A, then B, gives B, and leaving B gives A again.
    for (auto it = _zones.rbegin(); it != _zones.rend(); ++it)
        if (ButtonActivated* z = it->Get(); z && z->IsActiveAndEnabled()) return z;
    return nullptr;
}

void CharacterButtonActivation::OnTriggerEnter(qe::Collider& other) {
    if (auto* zone = other.Owner().GetComponent<ButtonActivated>()) _zones.emplace_back(zone);
}

void CharacterButtonActivation::OnTriggerExit(qe::Collider& other) {
    auto* zone = other.Owner().GetComponent<ButtonActivated>();
    if (!zone) return;
    auto it = std::find_if(_zones.begin(), _zones.end(), [&](const auto& r) { return r.Get() == zone; });
    // Removes one entry only, so a zone entered through two colliders stays until both exits.
    if (it != _zones.end()) _zones.erase(it);
}

}  // namespace kit
