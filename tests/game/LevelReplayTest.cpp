/*
 * Replays recorded input through the game's levels and checks the text format those recordings are
 * kept in. A ReplayFile comes from Load or Parse, LevelReplay::Play drives the world with its
 * frames, and the ReplayOutcome says how the run ended. The format tests work on text alone: what
 * ToText writes must parse back unchanged, and malformed text must be refused with an error naming
 * the line. Header values such as the hero's level or the map's handover also have to reach
 * DataManager.
 */
#include <algorithm>
#include <filesystem>

#include "core/DataManager.h"

#include "level/LevelReplay.h"
#include "level/LevelScene.h"
#include "level/LevelScenes.h"
#include "tests/game/LevelFixture.h"

namespace game::test {
namespace {

// LevelWorld already brings gtest's Test base, so the parameter comes from WithParamInterface;
// TestWithParam would add a second one.
class LevelReplayTest : public LevelWorld, public ::testing::WithParamInterface<int> {};

// Every shipped level's recorded run, replayed headless, brings the hero to the victory point.
TEST_P(LevelReplayTest, TheRecordedRunReachesTheVictoryPoint) {
    const int level = GetParam();
    std::string map = LevelScene::MapOf(level);
    // The recording lies beside the map under the same name. Cutting four characters fits both map
    // forms, so "levels/level07.tmj" and "levels/level07.tmx" both lead to
    // "levels/level07.replay".
    const std::filesystem::path file =
        std::filesystem::path(QUORREL_SOURCE_ASSETS) / (map.substr(0, map.size() - 4) + ".replay");
    std::string error;
    const auto replay = ReplayFile::Load(file, &error);
    ASSERT_TRUE(replay) << error;
    // Catches a recording stored under another level's name, which would otherwise play a
    // different scene.
    EXPECT_EQ(replay->scene, "Level " + std::to_string(level));
    const ReplayOutcome outcome = LevelReplay::Play(*world, *replay, 300, -1, 600);
    EXPECT_TRUE(outcome.reached) << outcome.Describe();
    EXPECT_EQ(outcome.deaths, 0);
    EXPECT_LE(outcome.frames, replay->frames.size()) << "the hero arrives while the recording still runs";
    EXPECT_TRUE(outcome.victoryPopup) << "the run ends in the victory popup";
    EXPECT_GE(outcome.stars, 1);
    // With a start position of 0, rfind can match at the front alone, which makes this a test for
    // a prefix.
    EXPECT_EQ(outcome.Summary().rfind("victory ", 0), 0u) << outcome.Summary();
}

// The list of levels is made while gtest registers its tests, before any SetUp has run, so the
// assets folder is passed in directly.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelReplayTest,
                         ::testing::ValuesIn(LevelScenes::Shipped(QUORREL_SOURCE_ASSETS)));
// Level 20 has no victory point: its run is won with the hero's own sword against the forest boss.
INSTANTIATE_TEST_SUITE_P(ShippedBossLevels, LevelReplayTest, ::testing::Values(20));

// Lists the recordings by file name for use as test parameters. With the error code overload, a
// folder that cannot be opened gives an empty list instead of an exception during test
// registration.
std::vector<std::string> TouchRuns() {
    std::vector<std::string> runs;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(QUORREL_SOURCE_ASSETS) / "levels/touch", error))
        if (entry.path().extension() == ".replay") runs.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting keeps the numbers in the test names stable between
    // machines.
    std::sort(runs.begin(), runs.end());
    return runs;
}

class TouchRunTest : public LevelWorld, public ::testing::WithParamInterface<std::string> {};

// The runs played with the on-screen touch buttons in the window (tools/levels/touch_run.sh) win too.
TEST_P(TouchRunTest, TheRunPlayedWithTheTouchButtonsWins) {
    std::string error;
    const auto replay =
        ReplayFile::Load(std::filesystem::path(QUORREL_SOURCE_ASSETS) / "levels/touch" / GetParam(), &error);
    ASSERT_TRUE(replay) << error;
    const ReplayOutcome outcome = LevelReplay::Play(*world, *replay, 300, -1, 600);
    EXPECT_TRUE(outcome.Won()) << outcome.Describe();
    EXPECT_TRUE(outcome.victoryPopup);
}

INSTANTIATE_TEST_SUITE_P(TouchRuns, TouchRunTest, ::testing::ValuesIn(TouchRuns()));

class ReplayHeroTest : public LevelWorld {};

// "hero 6" plays the run with the map hero a player has after five upgrades from a new profile.
TEST_F(ReplayHeroTest, TheHerosLevelLineSetsTheHeroTheRunIsPlayedWith) {
    // The frame line "2 0 0 -" stands for two equal frames with both axes at 0 and no button,
    // which fulfils "frames 2".
    const auto replay = ReplayFile::Parse("quorrel-replay 1\nscene Level 1\nseed 3\nhero 6\nframes 2\n2 0 0 -\n");
    ASSERT_TRUE(replay);
    ASSERT_EQ(replay->heroLevel, 6);
    // The newlines on both sides make sure this is a whole line, so "hero 60" would not pass.
    EXPECT_NE(replay->ToText().find("\nhero 6\n"), std::string::npos);
    const ReplayOutcome outcome = LevelReplay::Play(*world, *replay, 0, 2);
    const ::HeroDataSave& hero = DataManager::Instance()->HeroDataSave;
    EXPECT_EQ(hero.Level, 6);
    EXPECT_EQ(hero.Health, 95);  // 40, then +10 four times and +15 on the fifth upgrade
    EXPECT_EQ(hero.Attack, 21);
    EXPECT_EQ(hero.Defense, 8);
    // The profile could be right while the level still used old values, so the health is also
    // taken from the run itself.
    EXPECT_FLOAT_EQ(outcome.maximumHealth, 95) << "the level's hero has the upgraded health";
    std::string error;
    for (const char* bad : {"hero 0", "hero 51", "hero x"}) {
        EXPECT_FALSE(
            ReplayFile::Parse(std::string("quorrel-replay 1\nscene Level 1\n") + bad + "\nframes 1\n1 0 0 -\n", &error))
            << bad;
        EXPECT_NE(error.find("line 3: the hero's level"), std::string::npos) << error;
    }
}

TEST(ReplayFileTest, TextRoundTripsExactlyAndBadTextIsRefused) {
    ReplayFile replay;
    replay.scene = "Level 2";
    replay.seed = 4242;
    // Two equal frames come first, so repeats must survive the trip as well. The value
    // -0.123456789f comes back exactly only if enough digits are written.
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
    // The header announces three frames but the single line supplies two.
    EXPECT_FALSE(ReplayFile::Parse("quorrel-replay 1\nscene Level 1\nframes 3\n2 1 0 J\n", &error));
    EXPECT_NE(error.find("declares 3"), std::string::npos);
    // An axis beyond 1, then an unknown button letter, then text that lacks the format line and
    // the scene.
    EXPECT_FALSE(ReplayFile::Parse("quorrel-replay 1\nscene Level 1\nframes 1\n1 2 0 J\n", &error));
    EXPECT_FALSE(ReplayFile::Parse("quorrel-replay 1\nscene Level 1\nframes 1\n1 1 0 X\n", &error));
    EXPECT_FALSE(ReplayFile::Parse("frames 1\n1 1 0 J\n", &error));
}

// Mistyped or hostile numbers are refused with the line they stand on, never thrown or allocated for.
TEST(ReplayFileTest, BadNumbersAreRefusedNamingTheLine) {
    const struct {
        const char* body;
        const char* fragment;
    } cases[] = {
        {"seed x\nframes 1\n1 0 0 -\n", "line 3: the seed is not a whole number"},
        {"seed 99999999999999999999\nframes 1\n1 0 0 -\n", "line 3: the seed"},
        {"seed -1\nframes 1\n1 0 0 -\n", "line 3: the seed"},
        {"frames lots\n1 0 0 -\n", "line 3: the frame count"},
        {"frames 99999999999999999999\n1 0 0 -\n", "line 3: the frame count"},
        {"frames 1\n-1 0 0 -\n", "line 4: the repeat count"},
        {"frames 1\n18446744073709551615 0 0 -\n", "line 4: the repeat count"},
        {"frames 1\n500000 0 0 -\n", "line 4: the repeat count"},
        {"frames 2\n300000 0 0 -\n300000 0 0 -\n", "line 5: the repeat count"},
        {"frames 1\n0 0 0 -\n", "line 4: the repeat count"},
        {"frames 1\n1 nan 0 -\n", "line 4: an axis"},
        {"frames 1\n1 0 1e40 -\n", "line 4: an axis"},
        {"frames 1\n1 0 0\n", "line 4: a frame line is"},
    };
    for (const auto& c : cases) {
        // A fresh string per case, so a message left from the case before cannot satisfy the
        // search.
        std::string error;
        const std::string text = std::string("quorrel-replay 1\nscene Level 1\n") + c.body;
        EXPECT_FALSE(ReplayFile::Parse(text, &error)) << c.body;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.body << " gave: " << error;
    }
    std::string error;
    // One byte over the size limit is enough to be refused.
    EXPECT_FALSE(ReplayFile::Parse(std::string(ReplayFile::kMaxBytes + 1, '1'), &error));
    // The accepted counterpart: Windows line ends, the largest 32-bit seed, axes at both ends of
    // their range and all four button letters together.
    EXPECT_TRUE(
        ReplayFile::Parse("quorrel-replay 1\r\nscene Level 1\r\nseed 4294967295\r\nframes 2\r\n2 -1 1 JATP\r\n"));
}

TEST(ReplayFileTest, TheMapsHandOverValuesTravelInTheHeaderAndAreSetBeforeTheLevel) {
    ReplayFile replay;
    replay.scene = "Level 3";
    replay.frames = {{0, 0, 0}};
    EXPECT_EQ(replay.ToText().find("handover"), std::string::npos) << "a run started in the level has none";
    // The five values are, in order, the level, the gold, the gems, the reward and the replay
    // flag, as the checks on DataManager further down show.
    replay.handOver = ReplayHandOver{3, 200, 5, 1, true};
    const auto back = ReplayFile::Parse(replay.ToText());
    ASSERT_TRUE(back);
    ASSERT_TRUE(back->handOver);
    EXPECT_EQ(*back->handOver, *replay.handOver);

    // Cleared first, so the values checked afterwards cannot be left over from an earlier test.
    DataManager::LevelSelect = 0;
    DataManager::IsReplay = false;
    LevelReplay::ApplyHandOver(*back);
    EXPECT_EQ(DataManager::LevelSelect, 3);
    EXPECT_EQ(DataManager::GoldLevel, 200);
    EXPECT_EQ(DataManager::GemLevel, 5);
    EXPECT_EQ(DataManager::RewardLevel, 1);
    EXPECT_TRUE(DataManager::IsReplay);
    // These are statics and this test has no fixture to reset them, so they are put back for the
    // tests that follow.
    DataManager::LevelSelect = 0;
    DataManager::GoldLevel = DataManager::GemLevel = DataManager::RewardLevel = 0;
    DataManager::IsReplay = false;

    std::string error;
    // Too few values, a last value that is no 0 or 1, one value too many, and words in place of
    // numbers.
    for (const char* bad :
         {"handover 3 200 5", "handover 3 200 5 1 2", "handover 3 200 5 1 1 9", "handover a b c d e"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ReplayFile::Parse(std::string("quorrel-replay 1\nscene Level 1\n") + bad + "\nframes 1\n1 0 0 -\n",
                                       &error));
        EXPECT_NE(error.find("line 3: a handover line is"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace game::test
