#pragma once
#include "engine/WorldSystem.h"
#include "level/ReplayFile.h"

// Records the world's input once per simulated frame, exactly (floats round-trip), as the characters read it. Add it
// after the input system so that it sees each frame's snapshot.
class ReplayRecorder final : public qe::WorldSystem {
public:
    ReplayFile replay;

    void BeginFrame(qe::World& world) override;
};
