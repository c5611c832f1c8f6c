#pragma once

struct AppOptions;
namespace qe {
class World;
}

// Simulates the asked frames headless, draws the latest one with the software renderer and writes
// it as a PNG. Needs no display.
int RunScreenshot(const AppOptions& options, qe::World& world);
