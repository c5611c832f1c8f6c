#pragma once

// How a boss fight ends: the kit's LevelEnd on the bus, or in the arena BossPVPDead instead.
class BossWin final {
public:
    static void RaiseLevelEnd();
    // At a boss's death: BossPVPDead at once in the arena (true), otherwise nothing (false) and the caller
    // schedules its own CallWin.
    static bool AnnounceArenaDeath();
};
