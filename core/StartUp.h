#pragma once

namespace qe {
class World;
}

// What the first scene creates, in this order: the profile loader, the player-data loader (both kept for the
// whole run; duplicates from a later visit destroy themselves) and the one-time hero migration. Both loaders
// read all their tables before either reads or writes the saved state.
class StartUp final {
public:
    static void CreateProcessObjects(qe::World& world);
};
