#pragma once
#include <string>

// One row of the level table; level n is row n - 1. type 1: collect gold pickups, 2: defeat enemies.
struct LevelData {
    int id = 0;
    std::string mission1;
    std::string mission2;
    std::string mission3;
    int reward1 = 0;
    int reward2 = 0;
    int reward3 = 0;
    int type = 0;
    int amount_mission3 = 0;
};
