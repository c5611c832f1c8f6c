/*
 * Checks the level checker and its summary table against small maps written as text. The helpers
 * paste JSON objects together, the fixture puts them in a scratch asset folder beside copies of
 * the shipped project file and tables, and the checker then loads and builds them as it would a
 * real level. One test reads the counted figures, a parameterised one feeds in one kind of fault
 * at a time, and others cover unreadable files and a level kept in two forms. The table tests need
 * no files: they fill reports by hand and look at the text that comes out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/DelegateManager.h"
#include "engine/MemoryStore.h"
#include "engine/Resources.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "level/BuildList.h"
#include "tests/engine/ScratchDir.h"
#include "tools/levels/LevelChecker.h"
#include "tools/levels/LevelTable.h"

namespace {

namespace fs = std::filesystem;

// A point object of a class at a pixel position, with optional properties (JSON property list entries).
std::string Thing(int id, const std::string& cls, int x, int y, const std::string& properties = "") {
    // Thing(1, "Spawn", 128, 256) gives {"id":1,"type":"Spawn","point":true,"x":128,"y":256}.
    // Nothing is escaped, so names must hold no quotes, and several properties have to be joined
    // with commas by the caller.
    return R"({"id":)" + std::to_string(id) + R"(,"type":")" + cls + R"(","point":true,"x":)" + std::to_string(x) +
           R"(,"y":)" + std::to_string(y) + (properties.empty() ? "" : R"(,"properties":[)" + properties + "]") + "}";
}

std::string Int(const std::string& name, int value) {
    return R"({"name":")" + name + R"(","type":"int","value":)" + std::to_string(value) + "}";
}

// The value is quoted here, unlike in Int; Str("PointsToAdd", "ten") is how a test gives a number
// property the wrong type.
std::string Str(const std::string& name, const std::string& value) {
    return R"({"name":")" + name + R"(","type":"string","value":")" + value + R"("})";
}

const std::string kSpawn = Thing(1, "Spawn", 128, 256);
// It carries no currentPoint, so it relies on the checker taking Victory as the default. Its x of
// 1100 lies inside the 1280 px map.
const std::string kGoal = Thing(2, "VictoryPoint", 1100, 256);

// A map 20 tiles wide and 6 high (1280 x 384 px) with a floor, titled "Test", holding the objects given.
std::string Map(const std::string& objects) {
    std::string floor;
    // Tiles are listed row by row: indexes 0 to 99 are the five empty rows and 100 to 119 the
    // bottom one, so the floor covers y 320 to 384. The first cell gets no comma before it.
    for (int i = 0; i < 120; ++i) floor += std::string(i ? "," : "") + (i >= 100 ? "1" : "0");
    return R"({"type":"map","orientation":"orthogonal","width":20,"height":6,"tilewidth":64,"tileheight":64,
      "properties":[{"name":"title","type":"string","value":"Test"}],
      "tilesets":[{"firstgid":1,"source":"terrain.tsj"}],
      "layers":[{"id":1,"name":"Ground","type":"tilelayer","width":20,"height":6,"data":[)" +
           floor + R"(]},{"id":2,"name":"Objects","type":"objectgroup","objects":[)" + objects + "]}]}";
}

class LevelCheckerTest : public ::testing::Test {
protected:
    void SetUp() override {
        qe::Store::Use(std::make_unique<qe::MemoryStore>());
        fs::create_directories(assets / "levels");
        const fs::path shipped = QUORREL_SOURCE_ASSETS;
        // The checker keeps the project types and the level rows from its first use in the
        // process, so these have to be plain copies of the shipped files. A test that changed them
        // would see no effect once another test had run.
        for (const char* f : {"levels/quorrel.tiled-project", "levels/terrain.tsj", "levels/terrain.png"})
            fs::copy_file(shipped / f, assets / f);
        fs::copy(shipped / "Json", assets / "Json");
        // From here on asset paths such as "levels/level07.tmj" resolve inside the scratch folder,
        // so this must come before any check.
        qe::Resources::SetRoot(assets.Path());
        qe::World registry;
        RegisterBuildList(registry.Scenes());
    }
    void TearDown() override {
        DelegateManager::ClearAll();
        // The root is shared by the whole process, so it is put back before the scratch folder
        // member is destroyed and a later test asks for an asset.
        qe::Resources::SetRoot(QUORREL_SOURCE_ASSETS);
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(assets / "levels" / name) << text; }
    // The map is always written as level07, which makes the checker treat it as level 7 and look
    // for level07.replay beside it.
    LevelReport Check(const std::string& objects) {
        Write("level07.tmj", Map(objects));
        return LevelChecker::Check("levels/level07.tmj");
    }

    qe::test::ScratchDir assets;
};

// The figures of the table come from the classes the game builds: knives are coins of the bullet kind, every
// enemy class counts, a boss makes the level winnable without a victory point.
TEST_F(LevelCheckerTest, CountsWhatTheLevelHolds) {
    // Of the three Coin objects the one whose typeItem is Bullet must count as a knife, giving 2
    // coins and 1 knife. The two checkpoints grow in id from left to right, so they add no fault
    // of their own.
    const std::string objects =
        kSpawn + "," + kGoal + "," + Thing(3, "Coin", 300, 256) + "," + Thing(4, "Coin", 340, 256) + "," +
        Thing(5, "Coin", 380, 256,
              R"({"name":"typeItem","type":"string",)"
              R"("propertytype":"TypeItem","value":"Bullet"})") +
        "," + Thing(6, "StarItem", 400, 256) + "," + Thing(7, "ShieldItem", 420, 256) + "," +
        Thing(8, "PieceHand", 440, 256, Int("Id", 6)) + "," + Thing(9, "EnemyMeleeAttack", 600, 300) + "," +
        Thing(10, "EnemyWalk", 700, 300) + "," + Thing(11, "CheckPointPlus", 500, 300, Int("id", 1)) + "," +
        Thing(12, "CheckPointPlus", 800, 300, Int("id", 2));
    // Written before Check, which reads the replay along with the map. Its 90 frames at 60 a
    // second are the 1.5 seconds expected below.
    Write("level07.replay", "quorrel-replay 1\nscene Level 7\nseed 1\nframes 90\n90 1 0 -\n");
    const LevelReport report = Check(objects);
    ASSERT_TRUE(report.Ok()) << report.faults.front();
    EXPECT_EQ(report.name, "level07");
    EXPECT_EQ(report.level, 7);
    EXPECT_EQ(report.title, "Test");
    EXPECT_EQ(report.widthTiles, 20);
    ASSERT_TRUE(report.runSeconds);
    EXPECT_DOUBLE_EQ(*report.runSeconds, 1.5);
    EXPECT_EQ(report.coins, 2);
    EXPECT_EQ(report.knives, 1);
    EXPECT_EQ(report.stars, 1);
    EXPECT_EQ(report.otherPickups, 1);
    EXPECT_EQ(report.enemies, 2);
    EXPECT_EQ(report.checkpoints, 2);
    ASSERT_EQ(report.handPieces.size(), 1u);
    EXPECT_EQ(report.handPieces[0].id, 6);
    EXPECT_TRUE(report.victoryPoint);
    EXPECT_FALSE(report.boss);
    EXPECT_EQ(report.objectiveType, 1) << "level 7's row of the shipped level table";
    EXPECT_GT(report.objectiveAmount, 0);
}

// One row of the fault table: the test's name, the whole object list of the map, and a piece of
// text that one of the faults must contain. GoogleTest takes letters, digits and underscores in
// such names and wants each to be unique.
struct Fault {
    std::string name;
    std::string objects;
    std::string reason;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Fault;
// without it a failing row would be printed as raw bytes.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

class LevelCheckerFaultTest : public LevelCheckerTest, public ::testing::WithParamInterface<Fault> {};

// Each kind of fault is reported as one line naming the map (and the object where there is one).
TEST_P(LevelCheckerFaultTest, IsReportedNamingTheFileAndObject) {
    const LevelReport report = Check(GetParam().objects);
    ASSERT_FALSE(report.Ok());
    bool found = false;
    // A map may earn more than one fault. Each must start with the map's path, but only one has to
    // hold the reason looked for.
    for (const std::string& fault : report.faults) {
        EXPECT_EQ(fault.rfind("levels/level07.tmj: ", 0), 0u) << fault;
        found = found || fault.find(GetParam().reason) != std::string::npos;
    }
    EXPECT_TRUE(found) << GetParam().reason << " not in: " << report.faults.front();
}

// Rows that are not about the spawn or the goal hold both, so the fault under test is not mixed
// with a missing one. The numbers are picked against the 1280 x 384 px map: a coin at x 1300 is
// past the right edge, and a box at y -40 with height 32 ends at -8, above the top. With
// checkpoint id 1 used twice, the right-hand one, object 4, is named.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LevelCheckerFaultTest,
    ::testing::Values(
        Fault{"NoSpawn", kGoal, "needs exactly 1 'Spawn' object"},
        Fault{"NoVictoryNorBoss", kSpawn, "has neither a VictoryPoint of currentPoint Victory nor a boss"},
        Fault{"OnlyADeathPoint",
              kSpawn + "," +
                  Thing(2, "VictoryPoint", 900, 256,
                        R"({"name":"currentPoint","type":"string","propertytype":"TypePoint","value":"Dead"})"),
              "cannot be won"},
        Fault{"CheckpointsOutOfOrder",
              kSpawn + "," + kGoal + "," + Thing(3, "CheckPointPlus", 900, 300, Int("id", 1)) + "," +
                  Thing(4, "CheckPointPlus", 400, 300, Int("id", 2)),
              "object 3 (CheckPointPlus): checkpoint id 1 at x 900 px comes after checkpoint id 2 (object 4)"},
        Fault{"CheckpointIdTwice",
              kSpawn + "," + kGoal + "," + Thing(3, "CheckPointPlus", 400, 300, Int("id", 1)) + "," +
                  Thing(4, "CheckPointPlus", 900, 300, Int("id", 1)),
              "object 4 (CheckPointPlus): checkpoint id 1"},
        Fault{"PastTheRightEdge", kSpawn + "," + kGoal + "," + Thing(3, "Coin", 1300, 200),
              "object 3 (Coin): lies outside the map: it spans x 1300 to 1300"},
        Fault{"AboveTheTop",
              kSpawn + "," + kGoal + R"(,{"id":3,"type":"DamageOnTouch","x":100,"y":-40,"width":64,"height":32})",
              "object 3 (DamageOnTouch): lies outside the map"},
        Fault{"UnknownClass", kSpawn + "," + kGoal + "," + Thing(3, "Coyn", 300, 256), "unknown class 'Coyn'"},
        Fault{"WrongPropertyType", kSpawn + "," + kGoal + "," + Thing(3, "Coin", 300, 256, Str("PointsToAdd", "ten")),
              "property 'PointsToAdd' is string, but Coin.PointsToAdd is int"},
        Fault{"UndeclaredProperty", kSpawn + "," + kGoal + "," + Thing(3, "Coin", 300, 256, Int("PointsToAd", 5)),
              "object 3 (Coin): property 'PointsToAd' is not one of Coin's (PointsToAdd, typeItem)"},
        Fault{"RefusedByItsBuilder",
              kSpawn + "," + kGoal + "," + Thing(3, "Decor", 300, 256, R"({"name":"scale","type":"float","value":50})"),
              "'scale' must lie between 0.05 and 20"}),
    [](const auto& info) { return info.param.name; });

TEST_F(LevelCheckerTest, AMapThatIsNotAMapOrABrokenReplayIsAFault) {
    // A map that cannot be loaded ends the check at once, hence exactly one fault and none about a
    // missing spawn or goal.
    Write("level07.tmj", "{ not json");
    LevelReport report = LevelChecker::Check("levels/level07.tmj");
    ASSERT_EQ(report.faults.size(), 1u);
    EXPECT_NE(report.faults[0].find("levels/level07.tmj: not JSON"), std::string::npos) << report.faults[0];

    // Now the map is sound and the replay is not, so the single fault must name the replay file
    // instead of the map.
    Write("level07.tmj", Map(kSpawn + "," + kGoal));
    Write("level07.replay", "quorrel-replay 1\nframes many\n");
    report = LevelChecker::Check("levels/level07.tmj");
    ASSERT_EQ(report.faults.size(), 1u);
    EXPECT_EQ(report.faults[0].rfind("levels/level07.replay: ", 0), 0u) << report.faults[0];
}

// A level kept in both forms is a fault: the game plays the .tmx and the .tmj beside it is silently ignored.
TEST_F(LevelCheckerTest, ALevelInBothFormsIsAFaultAndTheXmlOneIsChecked) {
    // level07 exists in both forms and level08 in one, so two reports are due, not three. The .tmx
    // is cut short on purpose: "not XML" proves that it, and not the sound .tmj, was the one
    // checked. The fault about the two forms is added after the check's own.
    Write("level07.tmj", Map(kSpawn + "," + kGoal));
    Write("level08.tmj", Map(kSpawn + "," + kGoal));
    Write("level07.tmx", "<map");
    const std::vector<LevelReport> reports = LevelChecker::CheckFolder("levels");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].file, "levels/level07.tmx");
    ASSERT_EQ(reports[0].faults.size(), 2u);
    EXPECT_NE(reports[0].faults[0].find("levels/level07.tmx: not XML"), std::string::npos) << reports[0].faults[0];
    EXPECT_NE(reports[0].faults[1].find("levels/level07.tmj: level07.tmx beside it is the one the game plays"),
              std::string::npos)
        << reports[0].faults[1];
    EXPECT_TRUE(reports[1].Ok());
}

// The table's rows and total, and the warnings about the world: an objective the map cannot meet, pieces
// sharing an Id, too few pieces.
TEST(LevelTableTest, RowsTotalAndHandPieceWarnings) {
    LevelReport a;
    a.name = "level03";
    a.level = 3;
    a.title = "Dusk Rafts";
    a.widthTiles = 120;
    a.runSeconds = 38.3;
    a.coins = 27;
    a.victoryPoint = true;
    a.handPieces = {{4, 20}};
    // The copies are taken before a gets its objective further down. yard therefore has none, and
    // b is given its own; moving the assignments above the copies would change the expected
    // warnings.
    LevelReport b = a;
    b.name = "level05";
    b.level = 5;
    b.runSeconds.reset();
    b.handPieces = {{4, 31}, {5, 32}};
    LevelReport yard = a;
    yard.name = "pickup_yard";
    // Level 0 marks a map outside the numbered levels. Its width and coins still enter the total,
    // but its hand piece does not count for levels 1-19.
    yard.level = 0;
    b.objective = "Defeat 5 enemies";
    b.objectiveType = 2;
    b.objectiveAmount = 5;
    b.enemies = 4;
    a.objective = "Collect 27 coins";
    a.objectiveType = 1;
    a.objectiveAmount = 27;
    // Id 5 is also in level05, yet no warning about it is expected, because this map has no level
    // number.
    yard.handPieces = {{5, 9}};
    const std::string table = LevelTable::Format({a, b, yard});
    EXPECT_NE(table.find("level03      Dusk Rafts"), std::string::npos) << table;
    EXPECT_NE(table.find("38.3 s"), std::string::npos) << table;
    EXPECT_NE(table.find("2 (Id 4, 5)"), std::string::npos) << table;
    // Cutting the table at "total" keeps the searches from matching a level's own row. The sums
    // are 3 x 120 = 360 tiles, 3 x 27 = 81 coins and 1 + 2 = 3 hand pieces.
    const std::string total = table.substr(table.find("total"));
    EXPECT_NE(total.find("360 tiles"), std::string::npos) << total;
    EXPECT_NE(total.find("81"), std::string::npos) << total;
    EXPECT_NE(total.find("3 in levels 1-19"), std::string::npos) << total;

    const std::vector<std::string> warnings = LevelTable::Warnings({a, b, yard});
    // level03 asks for 27 coins and holds 27, so only level05, with 4 enemies of the 5 needed,
    // misses its objective. The other two warnings are for the shared Id 4 and the total of 3
    // pieces.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0], "level05: the objective \"Defeat 5 enemies\" needs 5 enemies, the map holds 4");
    EXPECT_EQ(warnings[1].rfind("hand piece Id 4 is placed 2 times: level03 (object 20), level05 (object 31)", 0), 0u)
        << warnings[1];
    EXPECT_EQ(warnings[2], "levels 1-19 hold 3 hand pieces; the area after level 20 opens with 10");
}

}  // namespace
