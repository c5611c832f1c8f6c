#pragma once

// The mode a level scene is played in; each mode's entry screen sets it before loading its scenes.
enum class PlayMode {
    PlayNormal = 0,
    PlayChallengen = 1,
    PlayBossChallenge = 2,
    PVP = 3,
};
