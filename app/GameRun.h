#pragma once

struct AppOptions;

// Sets up the engine for the options and runs until the frames are done or the game quits.
int RunGame(const AppOptions& options);
