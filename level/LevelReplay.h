#pragma once
#include <cstdint>
#include <optional>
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
    bool victoryPopup = false;  // the victory popup opened after the arrival
    // The level's counters at the end of the run: coins picked up, stars, swords, kills, knives held, health.
    int coins = 0, stars = 0, swords = 0, kills = 0, knives = 0;
    float health = 0, maximumHealth = 0;
    // Where the hero stood when the run stopped (for tools that search for a run piece by piece).
    float heroX = 0, heroY = 0;
    bool heroGrounded = false;
    bool bossBeaten = false;  // a boss's death ended the level (the kit's LevelEnd)
    std::string Describe() const;
    // One line for tools: "victory 41.2 s coins 12 stars 2 swords 0 kills 3 knives 5", or "defeat ..." when
    // the hero died or never arrived.
    std::string Summary() const;
    // One line of the hero's state at the stop: "state frame 120 x 14.20 y 4.00 grounded 1 health 40/40 ...".
    std::string State() const;
    bool Won() const { return reached && deaths == 0; }
};

// Plays a recorded run in a world that has the game's scenes registered: the recorded input replaces the
// player's, the random source is seeded as recorded, and the run stops at the victory point or
// `graceFrames` after the recording ends, or after `maxFrames` when that is given (to look at a moment of it).
// After an arrival it goes on until the victory popup has opened (at most `popupFrames`).
class LevelReplay final {
public:
    static ReplayOutcome Play(qe::World& world, const ReplayFile& replay, int graceFrames = 300, int maxFrames = -1,
                              int popupFrames = 0);
    // Puts the map's hand-over values of the recording back, when it has them, before its level loads.
    static void ApplyHandOver(const ReplayFile& replay);
    // Gives the map hero the stats of that level (a new profile's hero upgraded so far), once the level is
    // loaded and before it starts; nothing without a level.
    static void ApplyHero(qe::World& world, std::optional<int> heroLevel);
};
