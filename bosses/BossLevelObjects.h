#pragma once

// Registers the boss classes of level maps (the bosses, their arenas and triggers, the test hit pad) and the
// templates their shots and hazards come from.
class BossLevelObjects final {
public:
    static void Register();
    static void RegisterTemplates();
};
