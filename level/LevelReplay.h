#pragma once
#include <cstdint>
#include <string>

#include "level/ReplayFile.h"

namespace qe {
class World;
}

// What a replayed run came to. A boss level is won without the victory point: its boss's win counts as reaching it.
struct ReplayOutcome {
    bool reached = false;  // the hero arrived at the victory point
    uint64_t frames = 0;   // simulated frames until then (or until the replay gave out)
    double seconds = 0;    // simulated seconds of those frames
    float furthestX = 0;   // how far right the hero got, for authors mending a run
    int deaths = 0;
    bool bossBeaten = false;  // a boss's death ended the level (the kit's LevelEnd)
    std::string Describe() const;
};

// Plays a recorded run in a world that has the game's scenes registered: the recorded input replaces the
// player's, the random source is seeded as recorded, and the run stops at the victory point or
// `graceFrames` after the recording ends, or after `maxFrames` when that is given (to look at a moment of it).
class LevelReplay final {
public:
    static ReplayOutcome Play(qe::World& world, const ReplayFile& replay, int graceFrames = 300, int maxFrames = -1);
    // Puts the map's hand-over values of the recording back, when it has them, before its level loads.
    static void ApplyHandOver(const ReplayFile& replay);
};
