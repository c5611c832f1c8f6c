#pragma once

namespace qe {
class SceneObject;
}

class GUIManagerCustom;

// Lays the level HUD out on its canvas and hands every part to the HUD manager: counters along the top
// edge on dark pills (readable over any sky, clear of the hero's path), the star bar at the top centre,
// the hand-piece badge and the pause button.
class HudLayout final {
public:
    static void Build(qe::SceneObject& canvas, GUIManagerCustom& gui);
};
