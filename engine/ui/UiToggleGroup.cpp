/*
 * Tracks the toggles of a group by reference and switches the others off when one comes on,
 * calling back into UiToggle::SetIsOn.
 */
#include "engine/ui/UiToggleGroup.h"

#include <algorithm>

#include "engine/ui/UiToggle.h"

namespace qe {

void UiToggleGroup::Register(UiToggle& toggle) {
    // Registering twice has no effect, so a toggle appears once.
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end()) _toggles.emplace_back(&toggle);
}

void UiToggleGroup::Unregister(UiToggle& toggle) {
    // Also sweeps out references that have become empty.
    std::erase_if(_toggles, [&](const Ref<UiToggle>& t) { return !t || t.Get() == &toggle; });
}

void UiToggleGroup::NotifyOn(UiToggle& toggle) {
    // Toggles() returns a copy, so a listener that adds or removes a member while SetIsOn runs
    // does not disturb this loop.
    for (UiToggle* other : Toggles())
        if (other != &toggle && other->IsOn()) other->SetIsOn(false);
}

bool UiToggleGroup::AnyOn() const { return FirstOn() != nullptr; }

// The first in order of registration, or null when none is on.
UiToggle* UiToggleGroup::FirstOn() const {
    for (UiToggle* t : Toggles())
        if (t->IsOn()) return t;
    return nullptr;
}

std::vector<UiToggle*> UiToggleGroup::Toggles() const {
    std::vector<UiToggle*> out;
    for (const Ref<UiToggle>& t : _toggles)
        if (t) out.push_back(t.Get());
    return out;
}

}  // namespace qe
