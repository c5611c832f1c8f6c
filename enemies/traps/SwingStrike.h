#pragma once

namespace qe {
class SceneObject;
}

// Tells a swing of the hero's sword from the sword merely resting against something: the sword's hit
// area is a trigger that is always there, but it strikes only while it is open, and once a swing.
class SwingStrike {
public:
    // Whether this touch (enter or stay) of `other` is the first of an open hit area's swing; false for
    // anything that is not a sword's hit area.
    bool Lands(const qe::SceneObject& other);
    // The hit area left: its next swing counts again.
    void Left(const qe::SceneObject& other);
    static bool IsSwing(const qe::SceneObject& other);

private:
    bool _counted = false;
};
