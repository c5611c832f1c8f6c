#pragma once
#include <optional>

#include "engine/WorldSystem.h"
#include "level/ReplayFile.h"

// Plays a recorded run's input through the on-screen touch controls, the way a phone's touches arrive:
// each control the run holds (the left, right and down arrows, Jump, Attack, Throw) is pressed by a finger of
// its own, at the control's centre, and lifted when the run lets go. Together with the replay recorder
// this shows a level played with the touch buttons in the real window. Fingers for a frame go down at
// the end of the frame before, so the run keeps its timing; the world quits a while after the last
// frame.
class TouchReplay final : public qe::WorldSystem {
public:
    explicit TouchReplay(ReplayFile run) : _run(std::move(run)) {}

    void EndFrame(qe::World& world) override;

private:
    // Which controls a frame holds, one bit per control of kControls.
    static unsigned Held(const ReplayFrame& frame);
    ReplayFile _run;
    size_t _next = 0;  // the frame the fingers are set for
    unsigned _down = 0;
    bool _warned = false;
};
