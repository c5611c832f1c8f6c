#pragma once
#include <string_view>

// The hero's skeleton posed at one moment: bone angles in degrees (0 = the limb hangs straight down,
// positive swings it forward), the body's lean and bob, and a squash for landings.
struct HeroPose {
    float bob = 0;
    float lean = 0;
    float headTilt = 0;
    float legFront = 0, legBack = 0;
    float kneeFront = 0, kneeBack = 0;
    float armFront = 0, armBack = 0;
    float squash = 1;
    float bodyTurn = 0;  // the whole body rotated about the feet (death fall)
    float scarf = 0;     // how far the scarf streams back, 0..1
    float swing = -1;    // progress of a sword swing, -1 when none
    float glow = 0;
    bool eyesClosed = false;
    bool blade = false;

    // The keyframed animations of the hero by name, at `time` seconds into the animation.
    // `speed` is the horizontal speed, `rise` the vertical one (for the jump's up and down halves).
    static HeroPose Sample(std::string_view animation, float time, float speed, float rise);
};
