/*
 * Writes small level maps as text, loads them through the real level builder and checks both
 * outcomes. A good map must yield a hero standing on its floor; a bad one must return an error
 * naming the map and the fault, and leave nothing but an error object behind. Map, Object and
 * WithMapFloat assemble the text, and Load writes it into a scratch copy of the needed assets,
 * builds it and ticks twice. The bad maps are listed in one table, and each runs as its own test.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/physics/TileCollider.h"
#include "kit/Character.h"
#include "kit/LevelManager.h"
#include "level/LevelScene.h"
#include "tests/engine/ScratchDir.h"
#include "tests/game/LevelFixture.h"

namespace game::test {
namespace {

// A 12 x 6 map with a floor, the hero's spawn and whatever objects the case adds (ids from 10 up).
std::string Map(const std::string& objects, bool withSpawn = true) {
    std::string floor;
    // Cells run row by row, 12 to a row, so indexes from 48 on are the two bottom rows of six.
    // They hold 1, the first tile of the tileset, and 0 leaves a cell empty.
    for (int i = 0; i < 72; ++i) {
        if (i > 0) floor.push_back(',');
        floor.push_back(i >= 48 ? '1' : '0');
    }
    // The y of 256 is 4 rows of 64 pixels, which is the top edge of the floor.
    const std::string spawn =
        R"({"id":1,"name":"","type":"Spawn","point":true,"x":128,"y":256,"width":0,"height":0,"rotation":0,"visible":true})";
    std::string all = withSpawn ? spawn : "";
    // The comma goes in only when a spawn stands before the objects; a stray one would break the
    // JSON and the case would fail for the wrong reason.
    if (!objects.empty()) all += (all.empty() ? "" : ",") + objects;
    return R"({"height":6,"width":12,"tileheight":64,"tilewidth":64,"orientation":"orthogonal","renderorder":"right-down",
      "type":"map","version":"1.10","tiledversion":"1.10.2","infinite":false,"nextlayerid":3,"nextobjectid":30,
      "tilesets":[{"firstgid":1,"source":"terrain.tsj"}],
      "layers":[{"id":1,"name":"Ground","type":"tilelayer","width":12,"height":6,"x":0,"y":0,"opacity":1,"visible":true,
                 "data":[)" +
           floor + R"(]},
                {"id":2,"name":"Objects","type":"objectgroup","x":0,"y":0,"opacity":1,"visible":true,"objects":[)" +
           all + "]}]}";
}

std::string Object(int id, const std::string& cls, const std::string& properties = "", const std::string& extra = "") {
    // The extra text goes in as it is after the properties, so it must bring its own leading
    // comma.
    return R"({"id":)" + std::to_string(id) + R"(,"name":"","type":")" + cls +
           R"(","x":320,"y":192,"width":128,"height":32,"rotation":0,"visible":true)" +
           (properties.empty() ? "" : R"(,"properties":[)" + properties + "]") + extra + "}";
}

// The map with one float map property.
std::string WithMapFloat(std::string map, const std::string& name, const std::string& value) {
    // Relies on Map writing this text exactly so; changing the order or spacing there means
    // changing it here too.
    const std::string at = R"("type":"map",)";
    return map.insert(map.find(at) + at.size(),
                      R"("properties":[{"name":")" + name + R"(","type":"float","value":)" + value + "}],");
}

class LevelLoadTest : public LevelWorld {
protected:
    void SetUp() override {
        // The base sets the asset root to the source folder, so it has to run before the root is
        // moved to the scratch folder below.
        LevelWorld::SetUp();
        std::filesystem::create_directories(assets / "levels");
        // Only what a load needs is copied. The test map is then written beside the copies, and
        // the source assets stay untouched.
        for (const char* f : {"levels/quorrel.tiled-project", "levels/terrain.tsj", "levels/terrain.png"})
            std::filesystem::copy_file(std::filesystem::path(QUORREL_SOURCE_ASSETS) / f, assets / f);
        std::filesystem::copy(std::filesystem::path(QUORREL_SOURCE_ASSETS) / "Json", assets / "Json");
        qe::Resources::SetRoot(assets.Path());
    }
    std::optional<std::string> Load(const std::string& json) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before Build reads it.
        std::ofstream(assets / "levels/bad.tmj") << json;
        auto error = LevelScene::Build(*world, "levels/bad.tmj");
        // The ticks run after a failed build as well, so that whatever it left behind would have a
        // chance to show up.
        Frames(2);
        return error;
    }
    // Nothing of the level may be left once a load failed.
    void ExpectNothingBuilt() {
        EXPECT_EQ(world->FindFirst<kit::LevelManager>(true), nullptr);
        EXPECT_EQ(world->FindFirst<qe::TileCollider>(true), nullptr);
        EXPECT_EQ(world->FindFirst<kit::Character>(true), nullptr);
        EXPECT_NE(world->FindByName("LevelError"), nullptr) << "the player is told the level failed";
    }

    qe::test::ScratchDir assets;
};

TEST_F(LevelLoadTest, AGoodMapBuildsTheRigAndTheHeroStandsOnItsFloor) {
    const auto error = Load(Map(Object(10, "Coin")));
    ASSERT_FALSE(error) << *error;
    // One second of ticks lets the hero settle on the floor.
    Frames(60);
    auto* level = world->FindFirst<kit::LevelManager>();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->Players.size(), 1u);
    // The floor is two rows high and its top is at 2.0, so one tile is one world unit and y counts
    // up from the bottom of the map.
    EXPECT_FLOAT_EQ(level->Players.front()->GetTransform().Position().y, 2.0f);
    EXPECT_EQ(world->FindByName("LevelError"), nullptr);
}

struct BadMap {
    const char* name;
    std::string json;
    // Text that the error must contain: the id of the faulty object, or the name of the missing
    // class or the wrong property.
    const char* mentions;
};

// LevelLoadTest already derives from the test base class, so the parameter comes in through the
// interface class; a second test base would be ambiguous.
class BadMapTest : public LevelLoadTest, public ::testing::WithParamInterface<BadMap> {};

TEST_P(BadMapTest, FailsNamingTheMapAndTheObjectAndLeavesNothing) {
    const auto error = Load(GetParam().json);
    // The later checks read the error's text, so a map that loads without one must stop the test
    // here.
    ASSERT_TRUE(error) << "the map loaded";
    EXPECT_NE(error->find("bad.tmj"), std::string::npos) << *error;
    EXPECT_NE(error->find(GetParam().mentions), std::string::npos) << *error;
    ExpectNothingBuilt();
}

// Each map has a single fault, so the error can be traced to it. PathToACoin has two objects, and
// the error must name 22, the platform holding the bad path, not 23, the coin it points to.
// MissingSpawn is the case that asks Map to leave out the spawn.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadMapTest,
    ::testing::Values(BadMap{"UnknownClass", Map(Object(17, "Goblin")), "17"},
                      BadMap{"WrongPropertyType",
                             Map(Object(12, "Coin", R"({"name":"PointsToAdd","type":"string","value":"ten"})")), "12"},
                      BadMap{"MissingSpawn", Map(Object(10, "Coin"), false), "Spawn"},
                      BadMap{"PlatformWithoutPath", Map(Object(21, "MovingPlatform")), "21"},
                      BadMap{"PathToACoin",
                             Map(Object(22, "MovingPlatform", R"({"name":"Path","type":"object","value":23})") + "," +
                                 Object(23, "Coin")),
                             "22"},
                      // Values that size what is drawn each frame stay within what a screen can show.
                      BadMap{"HugeCamera", WithMapFloat(Map(""), "cameraSize", "1e30"), "cameraSize"},
                      BadMap{"WideCamera", WithMapFloat(Map(""), "cameraSize", "100"), "'cameraSize' must lie"},
                      BadMap{"HugeDecor", Map(Object(24, "Decor", R"({"name":"scale","type":"float","value":5000})")),
                             "24"},
                      BadMap{"WaterAsAPoint", Map(Object(25, "Water", "", R"(,"point":true)")), "25"}),
    [](const ::testing::TestParamInfo<BadMap>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
