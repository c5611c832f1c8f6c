#pragma once
#include "engine/Math.h"
#include "level/LevelTheme.h"

// The colours of a level's ground. Every theme paints the same shapes (earth with a rounded top, stone
// blocks, planks), so a cave's rock and a treetop's bark read as the ground the hero already knows.
struct TerrainPalette {
    qe::Color dirtTop, dirtBottom, pebble;
    qe::Color grass, grassLight, grassDark;
    qe::Color stone, stoneDark;
    qe::Color wood, woodDark;
    bool grain = false;  // bark: earth shows long grain lines instead of pebbles
};

TerrainPalette TerrainPaletteOf(LevelTheme theme);
