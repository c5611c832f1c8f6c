#pragma once

struct LevelBuildContext;

// The objects every level scene gets around its map: the input manager, the level, game and scene
// managers, the camera, the HUD, the pools and their effects, and the backdrop.
class LevelRig final {
public:
    static void Build(LevelBuildContext& context);

private:
    static void BuildManagers(LevelBuildContext& context);
    static void BuildCamera(LevelBuildContext& context);
    static void BuildPools();
};
