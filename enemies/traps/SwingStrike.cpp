/*
 * Counts one hit for each opening of the blade area. `_counted` is cleared when a touch finds the
 * area closed or when the area leaves, so the owner must pass on stay and exit touches as well as
 * enter, and needs its own instance.
 */
#include "enemies/traps/SwingStrike.h"

#include "engine/SceneObject.h"
#include "kit/Blade.h"

bool SwingStrike::IsSwing(const qe::SceneObject& other) { return other.Get<kit::BladeArea>() != nullptr; }

bool SwingStrike::Lands(const qe::SceneObject& other) {
    const auto* area = other.Get<kit::BladeArea>();
    if (!area) return false;
    if (!area->IsOpen()) {
        _counted = false;
        return false;
    }
    if (_counted) return false;
    _counted = true;
    return true;
}

void SwingStrike::Left(const qe::SceneObject& other) {
    if (IsSwing(other)) _counted = false;
}
