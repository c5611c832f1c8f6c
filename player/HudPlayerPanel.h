#pragma once

namespace qe {
class SceneObject;
}

// The hero's part of the level HUD: the health bar with the hero's head and its per cent, the buy-health
// button beside it, and the potion, shield and magnet buttons with their stock and cooldown shade, in a
// column on the right above the touch action buttons.
class HudPlayerPanel final {
public:
    static void Build(qe::SceneObject& canvas);
};
