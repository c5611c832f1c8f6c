/*
 * Checks the static values that WorldMapPlaceholder leaves in DataManager for the level about to
 * start, in a table of first runs and replays.
 */
#include <gtest/gtest.h>

#include "core/DataManager.h"
#include "level/WorldMapPlaceholder.h"

namespace {

// The first three fields are passed in and the others are expected back. Level 7 at progress 9 is
// a replay: it pays 400 gold and no reward item, even though ranItem is 1.
struct HandOverCase {
    int id, progress, ranItem;
    int gold, gem, reward;
    bool replay;
};

class WorldMapHandOverTest : public ::testing::TestWithParam<HandOverCase> {
protected:
    // The value is static and would carry over from the case before, so an untouched one could not
    // be told apart.
    void SetUp() override { DataManager::GemLevel = -1; }
};

TEST_P(WorldMapHandOverTest, StartingALevelHandsOverThePopupsValues) {
    const HandOverCase c = GetParam();
    WorldMapPlaceholder::SetHandOver(c.id, c.progress, c.ranItem);
    EXPECT_EQ(DataManager::LevelSelect, c.id);
    EXPECT_EQ(DataManager::GoldLevel, c.gold);
    EXPECT_EQ(DataManager::GemLevel, c.gem);
    EXPECT_EQ(DataManager::RewardLevel, c.reward);
    EXPECT_EQ(DataManager::IsReplay, c.replay);
}

// A replay leaves the gems of the last first run alone: gem -1 marks "untouched".
INSTANTIATE_TEST_SUITE_P(Levels, WorldMapHandOverTest,
                         ::testing::Values(HandOverCase{1, 1, 0, 100, 5, 0, false},
                                           HandOverCase{2, 2, 0, 150, 5, 1, false},  // level 2 always a shield
                                           HandOverCase{4, 4, 1, 250, 5, 1, false},
                                           HandOverCase{5, 5, 0, 300, 10, 0, false},
                                           HandOverCase{20, 20, 1, 1050, 25, 1, false},
                                           HandOverCase{20, 21, 1, 500, -1, 0, true},
                                           HandOverCase{7, 9, 1, 400, -1, 0, true}));

}  // namespace
