#pragma once
#include <string>
#include <vector>

#include "tools/levels/LevelReport.h"

// The checker's table: one row per map, a total row, and the warnings about the world as a whole: an objective
// the map cannot meet, hand pieces that share an Id, too few pieces in levels 1 to 19 to open the next area.
class LevelTable final {
public:
    // The pieces levels 1 to 19 must hold between them for the area after level 20 to open.
    static constexpr int kPiecesForNextArea = 10;

    static std::string Format(const std::vector<LevelReport>& reports);
    // `wholeWorld` when the reports are every map, so that the pieces of levels 1 to 19 can be counted up.
    static std::vector<std::string> Warnings(const std::vector<LevelReport>& reports, bool wholeWorld = true);
};
