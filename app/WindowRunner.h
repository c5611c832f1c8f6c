#pragma once

struct AppOptions;
namespace qe {
class World;
}

// Stored setting naming the window's drawing path: "auto", "gpu" or "cpu".
inline constexpr const char* kRendererSetting = "Renderer";

// The real window: SDL events -> input, fixed-step simulation from real time, drawing the latest
// state once per display refresh. Returns the process exit code.
int RunWindow(const AppOptions& options, qe::World& world);
