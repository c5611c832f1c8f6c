#pragma once
#include <optional>
#include <string>
#include <vector>

// What the level checker found in one map: its figures for the table and every fault, each a whole line that
// names the file and, where it applies, the object.
struct LevelReport {
    struct HandPiece {
        int id = 0;
        int objectId = 0;
    };

    // As the game names it under the assets folder, e.g. "levels/level04.tmj".
    std::string file;
    // The file name without folder and form, e.g. "level04" or "bosses/forest".
    std::string name;
    // The normal level number for "levelNN", else 0.
    int level = 0;
    std::string title;
    int widthTiles = 0;
    // The length of the recorded run beside the map, when there is one.
    std::optional<double> runSeconds;
    int coins = 0;
    int enemies = 0;
    int stars = 0;
    int knives = 0;
    // Swords, shields, magnets and the other pickups that are neither coins, stars nor knives.
    int otherPickups = 0;
    std::vector<HandPiece> handPieces;
    int checkpoints = 0;
    // The third star's objective from the level table (type 1 coins, 2 enemies), for a normal level.
    std::string objective;
    int objectiveType = 0;
    int objectiveAmount = 0;
    bool victoryPoint = false;
    bool boss = false;
    std::vector<std::string> faults;

    bool Ok() const { return faults.empty(); }
};
