#pragma once

// Builders of every boss but the forest boss of Level 20 (the island, vanishing forest, desert, frog,
// winter, flying, level-100 and level-140 bosses), the templates of their shots, and the arena bounds zones
// some of them turn at.
class BossRoster final {
public:
    static void Register();
    static void RegisterTemplates();
};
