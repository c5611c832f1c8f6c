#pragma once

namespace qe {
class SceneManager;
}

// The scenes of the game with their build indices: "Menu" 0, "LoadingScreenCustom" 1, "WorldMap" 2,
// "Level n" n + 2, "LevelChallenge n" 224 + n, the other scenes after those ranges.
void RegisterBuildList(qe::SceneManager& scenes);
