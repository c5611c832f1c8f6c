#pragma once

namespace qe {
class World;
}

// Adds the engine's systems to a new world in the order their frame hooks must run:
// input, then the UI's pointer routing, then audio, animation and rendering.
void InstallEngineSystems(qe::World& world, bool withSound);
