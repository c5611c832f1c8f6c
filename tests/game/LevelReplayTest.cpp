#include <filesystem>

#include "level/LevelReplay.h"
#include "level/LevelScene.h"
#include "level/LevelScenes.h"
#include "tests/game/LevelFixture.h"

namespace game::test {
namespace {

class LevelReplayTest : public LevelWorld, public ::testing::WithParamInterface<int> {};

// Every shipped level's recorded run, replayed headless, brings the hero to the victory point.
TEST_P(LevelReplayTest, TheRecordedRunReachesTheVictoryPoint) {
    const int level = GetParam();
    std::string map = LevelScene::MapOf(level);
    const std::filesystem::path file =
        std::filesystem::path(QUORREL_SOURCE_ASSETS) / (map.substr(0, map.size() - 4) + ".replay");
    std::string error;
    const auto replay = ReplayFile::Load(file, &error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->scene, "Level " + std::to_string(level));
    const ReplayOutcome outcome = LevelReplay::Play(*world, *replay, 300, -1, 600);
    EXPECT_TRUE(outcome.reached) << outcome.Describe();
    EXPECT_EQ(outcome.deaths, 0);
    EXPECT_LE(outcome.frames, replay->frames.size()) << "the hero arrives while the recording still runs";
    EXPECT_TRUE(outcome.victoryPopup) << "the run ends in the victory popup";
    EXPECT_GE(outcome.stars, 1);
    EXPECT_EQ(outcome.Summary().rfind("victory ", 0), 0u) << outcome.Summary();
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelReplayTest, ::testing::Range(1, LevelScenes::kShippedLevels + 1));

TEST(ReplayFileTest, TextRoundTripsExactlyAndBadTextIsRefused) {
    ReplayFile replay;
    replay.scene = "Level 2";
    replay.seed = 4242;
    replay.frames = {{1, 0, ReplayFrame::Jump},
                     {1, 0, ReplayFrame::Jump},
                     {-0.123456789f, -1, 0},
                     {0.7f, 0.25f, ReplayFrame::Attack | ReplayFrame::Pause}};
    const auto back = ReplayFile::Parse(replay.ToText());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->scene, replay.scene);
    EXPECT_EQ(back->seed, replay.seed);
    EXPECT_EQ(back->frames, replay.frames) << "analog values must replay bit for bit";
    std::string error;
    EXPECT_FALSE(ReplayFile::Parse("quorrel-replay 1\nscene Level 1\nframes 3\n2 1 0 J\n", &error));
    EXPECT_NE(error.find("declares 3"), std::string::npos);
    EXPECT_FALSE(ReplayFile::Parse("quorrel-replay 1\nscene Level 1\nframes 1\n1 2 0 J\n", &error));
    EXPECT_FALSE(ReplayFile::Parse("quorrel-replay 1\nscene Level 1\nframes 1\n1 1 0 X\n", &error));
    EXPECT_FALSE(ReplayFile::Parse("frames 1\n1 1 0 J\n", &error));
}

}  // namespace
}  // namespace game::test
