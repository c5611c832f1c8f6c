/*
 * Loads maps through LevelScene::Build and checks both outcomes: the prepared maps build without
 * an error, and a map with one bad object is refused with a message that names it. For the second
 * kind, Object() writes the JSON of one object, Map() wraps it in a small valid level, and the
 * test saves that to a scratch folder and loads it from there. The parameter table pairs each bad
 * object with the id the message must contain.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Resources.h"
#include "kit/LevelManager.h"
#include "level/LevelScene.h"
#include "tests/engine/ScratchDir.h"
#include "tests/game/LevelFixture.h"

namespace game::test {
namespace {

// Every map of the enemy and trap levels (and the benchmark's crowd) builds with no error.
TEST_F(LevelWorld, TheEnemyAndTrapMapsBuild) {
    for (const char* map :
         {"../tests/levels/walkers.tmj", "../tests/levels/shooters.tmj", "../tests/levels/flyers.tmj",
          "../tests/levels/traps.tmj", "../tests/levels/gallery_enemies.tmj", "../tests/levels/gallery_traps.tmj",
          "../tests/levels/gallery_mechanisms.tmj", "../bench/levels/crowd.tmj"}) {
        // A new world for each map, so nothing built from one can hide or cause an error in the
        // next.
        qe::World fresh;
        const auto error = LevelScene::Build(fresh, map);
        EXPECT_FALSE(error) << map << ": " << *error;
    }
}

// A floor 12 tiles wide, the spawn, and the object of the case.
std::string Map(const std::string& object) {
    std::string floor;
    // 72 cells are 6 rows of 12. Cells from 48 on hold tile 1, so the two bottom rows are solid,
    // and their top edge at 4 * 64 = 256 is the height of the spawn point.
    for (int i = 0; i < 72; ++i) floor += std::string(i ? "," : "") + (i >= 48 ? "1" : "0");
    return R"({"height":6,"width":12,"tileheight":64,"tilewidth":64,"orientation":"orthogonal","renderorder":"right-down",
      "type":"map","version":"1.10","tiledversion":"1.10.2","infinite":false,"nextlayerid":3,"nextobjectid":40,
      "tilesets":[{"firstgid":1,"source":"terrain.tsj"}],
      "layers":[{"id":1,"name":"Ground","type":"tilelayer","width":12,"height":6,"x":0,"y":0,"opacity":1,"visible":true,
                 "data":[)" +
           floor +
           R"(]},{"id":2,"name":"Objects","type":"objectgroup","x":0,"y":0,"opacity":1,"visible":true,"objects":[
      {"id":1,"name":"","type":"Spawn","point":true,"x":128,"y":256,"width":0,"height":0,"rotation":0,"visible":true},)" +
           object + "]}]}";
}

// The properties are the inside of a JSON array, with commas between entries, and an empty string
// leaves the array out altogether.
std::string Object(int id, const std::string& cls, const std::string& properties = "") {
    return R"({"id":)" + std::to_string(id) + R"(,"name":"","type":")" + cls +
           R"(","x":320,"y":192,"width":128,"height":128,"rotation":0,"visible":true)" +
           (properties.empty() ? "" : R"(,"properties":[)" + properties + "]") + "}";
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The last field is the object's id as the error message writes it.
struct BadValue {
    const char* name;
    std::string object;
    const char* mentions;
};

class EnemyBadValueTest : public LevelWorld, public ::testing::WithParamInterface<BadValue> {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        // copy_file does not create folders, so this comes first.
        std::filesystem::create_directories(assets / "levels");
        for (const char* f : {"levels/quorrel.tiled-project", "levels/terrain.tsj", "levels/terrain.png"})
            std::filesystem::copy_file(std::filesystem::path(QUORREL_SOURCE_ASSETS) / f, assets / f);
        // Set after the base set-up so that this root is the one in force, and the relative path
        // in the test leads into the scratch folder.
        qe::Resources::SetRoot(assets.Path());
    }
    qe::test::ScratchDir assets;
};

// A value an author can get wrong fails the load naming the map and the object, and builds nothing.
TEST_P(EnemyBadValueTest, FailsNamingTheMapAndTheObject) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Build reads the file.
    std::ofstream(assets / "levels/bad.tmj") << Map(GetParam().object);
    const auto error = LevelScene::Build(*world, "levels/bad.tmj");
    ASSERT_TRUE(error) << "the map loaded";
    EXPECT_NE(error->find("bad.tmj: object " + std::string(GetParam().mentions)), std::string::npos) << *error;
    // A refused map must leave no level manager in the world.
    EXPECT_EQ(world->FindFirst<kit::LevelManager>(true), nullptr);
}

// Each object should be wrong in one way only. The flip point case therefore brings its own valid
// path, object 35, because a fly path without one is already refused, as case 33 shows; what is
// left to complain about is "one" in the list.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnemyBadValueTest,
    ::testing::Values(
        BadValue{"NoHealth", Object(31, "EnemyMeleeAttack", R"({"name":"HPBase","type":"int","value":0})"), "31"},
        BadValue{"NegativeCoins", Object(32, "Wizard", R"({"name":"NumberCoins","type":"int","value":-1})"), "32"},
        BadValue{"FlyPathWithoutPath", Object(33, "EnemyFlyPath"), "33"},
        BadValue{"FlipPointsNotNumbers",
                 Object(34, "EnemyFlyPath", R"({"name":"Path","type":"object","value":35},
                        {"name":"ListFlipPoint","type":"string","value":"one,2"})") +
                     R"(,{"id":35,"name":"","type":"Path","x":64,"y":64,"width":0,"height":0,"rotation":0,
                          "visible":true,"polyline":[{"x":0,"y":0},{"x":128,"y":0}]})",
                 "34"},
        BadValue{"PillarOfOneRay", Object(36, "Pillar", R"({"name":"NumberOfRays","type":"int","value":1})"), "36"},
        BadValue{"DeadLineWithNowhereToReturn", Object(37, "DeadLine"), "37"},
        BadValue{"NegativeLaserDamage", Object(38, "Lazer", R"({"name":"damage","type":"float","value":-5})"), "38"}),
    [](const ::testing::TestParamInfo<BadValue>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
