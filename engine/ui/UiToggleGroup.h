#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace qe {

class UiToggle;

// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
class UiToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;

    void Register(UiToggle& toggle);
    void Unregister(UiToggle& toggle);
    // A member was turned on: the others go off.
    void NotifyOn(UiToggle& toggle);
    bool AnyOn() const;
    UiToggle* FirstOn() const;
    std::vector<UiToggle*> Toggles() const;

private:
    std::vector<Ref<UiToggle>> _toggles;
};

}  // namespace qe
