/*
 * Loads maps saved by the editor and compares every part the engine relies on with values known
 * from the fixtures: cells, tilesets, objects, properties, groups and class defaults. Tests go
 * through Load, which turns a loader error into a test failure, and pass WithProject when class
 * and enum definitions should fill in what the map leaves out. Those definitions are parsed once
 * and shared through a pointer in the options. Several tests read the same objects.tmj with
 * different options, so a change to that map reaches many of them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/tiled/TiledLoader.h"
#include "engine/tiled/TiledProjectTypes.h"
#include "engine/tiled/TiledProperty.h"

// The maps under tests/fixtures/tiled were written by the Tiled editor itself (see the README there).
namespace qe {
namespace {

// The build has to define QUORREL_TEST_FIXTURES as a string with the fixture folder's path.
const std::filesystem::path kFixtures = std::filesystem::path(QUORREL_TEST_FIXTURES) / "tiled";

// Parses the project on the first call and keeps it for the rest of the run, so its address stays
// valid for options that point at it. If parsing fails, the failure is recorded in the test that
// called first, and later callers get an empty set of types without a new message.
const TiledProjectTypes& FixtureTypes() {
    static const TiledProjectTypes types = [] {
        auto result = TiledProjectTypes::LoadFile(kFixtures / "source" / "fixture.tiled-project");
        EXPECT_TRUE(result.Ok()) << (result.Ok() ? "" : result.Error().message);
        return result.Ok() ? std::move(result).Value() : TiledProjectTypes{};
    }();
    return types;
}

// On an error the failure is recorded without ending the test, and an empty map comes back. A
// caller should therefore assert the sizes it depends on before indexing.
TiledMap Load(const std::string& name, TiledLoadOptions options = {}) {
    auto result = TiledLoader::LoadFile(kFixtures / name, options);
    if (!result.Ok()) {
        ADD_FAILURE() << result.Error().message;
        return {};
    }
    return std::move(result).Value();
}

// The options hold a pointer and not a copy, which works because FixtureTypes returns a static
// object.
TiledLoadOptions WithProject() {
    TiledLoadOptions options;
    options.types = &FixtureTypes();
    return options;
}

// Returns a reference into the given map, so the map must outlive it. For an unknown id the test
// is marked as failed and a static empty object stands in, which lets the remaining checks run
// without a null dereference.
const TiledObject& Object(const TiledMap& map, int id) {
    static const TiledObject kMissing;
    const TiledObject* object = map.FindObject(id);
    EXPECT_NE(object, nullptr) << "object " << id;
    return object ? *object : kMissing;
}

// Short aliases that let the table of raw cells below read as flag | id.
constexpr uint32_t H = TiledCell::kFlippedHorizontally;
constexpr uint32_t V = TiledCell::kFlippedVertically;
constexpr uint32_t D = TiledCell::kFlippedDiagonally;
constexpr uint32_t X = TiledCell::kRotatedHexagonal120;

// The parameter is the suffix of the fixture's file name and also the value of that map's Encoding
// property.
class TiledEncodingTest : public ::testing::TestWithParam<std::string> {};

// The same cells saved in each tile layer format must read back identically, flags split from the ids.
TEST_P(TiledEncodingTest, EveryFormatGivesTheSameCellsAndFlags) {
    // With "zlib" this opens encoding-zlib.tmj. The property check that follows proves the file
    // really is the one meant for this format.
    const TiledMap map = Load("encoding-" + GetParam() + ".tmj");
    EXPECT_EQ(map.properties.String("Encoding"), GetParam());
    ASSERT_EQ(map.layers.size(), 2u);
    const TiledLayer& ground = map.layers[0];
    ASSERT_EQ(ground.kind, TiledLayerKind::Tile);
    ASSERT_EQ(ground.width, 6);
    ASSERT_EQ(ground.height, 3);
    // Eighteen values in row order for a layer of 6 by 3. The line breaks do not follow the rows:
    // H | 4 has index 6 and is therefore the first cell of the second row.
    const std::vector<uint32_t> raw = {0,     1,     2,     3,     0,
                                       0,  //
                                       H | 4, V | 5, D | 6, X | 7, H | V | D | 8,
                                       0,     1,     1,     1,     1,
                                       1,     1};
    for (size_t i = 0; i < raw.size(); ++i) {
        // Index 9 gives column 3 and row 1, where X | 7 must split into gid 7 and flag X.
        const TiledCell cell = ground.Cell(static_cast<int>(i % 6), static_cast<int>(i / 6));
        EXPECT_EQ(cell.gid, raw[i] & 0x0FFFFFFFu) << "cell " << i;
        EXPECT_EQ(cell.flags, raw[i] & 0xF0000000u) << "cell " << i;
    }
    EXPECT_TRUE(ground.Cell(0, 1).FlippedHorizontally());
    EXPECT_FALSE(ground.Cell(0, 1).FlippedVertically());
    EXPECT_TRUE(ground.Cell(1, 1).FlippedVertically());
    EXPECT_TRUE(ground.Cell(2, 1).FlippedDiagonally());
    EXPECT_TRUE(ground.Cell(3, 1).RotatedHexagonal120());
    // Columns -1 and 6 lie just past the edges and must read as empty. Without a bounds check, (6,
    // 0) in row order would land on index 6, the flipped tile 4 of the next row.
    EXPECT_TRUE(ground.Cell(-1, 0).Empty());
    EXPECT_TRUE(ground.Cell(6, 0).Empty());
    EXPECT_EQ(ground.properties.String("Collision"), "solid");

    const TiledLayer& oneWay = map.layers[1];
    EXPECT_FLOAT_EQ(oneWay.opacity, 0.5f);
    EXPECT_EQ(oneWay.Cell(4, 0).gid, 2u);
    // The tile's own properties are reached through the gid with its flags already split off. The
    // assert guards the dereference on the next line.
    ASSERT_NE(map.TileOf(oneWay.Cell(4, 0).gid), nullptr);
    EXPECT_TRUE(map.TileOf(oneWay.Cell(4, 0).gid)->properties.Bool("OneWay"));
}

// Each value needs a matching encoding-<value>.tmj among the fixtures, so a new format means
// adding a file as well as a name here.
INSTANTIATE_TEST_SUITE_P(EditorFormats, TiledEncodingTest, ::testing::Values("csv", "base64", "zlib", "gzip"));

TEST(TiledFixtureTest, EmbeddedTilesetKeepsItsImageAndSize) {
    const TiledMap map = Load("encoding-zlib.tmj");
    ASSERT_EQ(map.tilesets.size(), 1u);
    const TiledTileset& set = map.tilesets[0];
    EXPECT_EQ(set.source, "");
    EXPECT_EQ(set.firstGid, 1u);
    EXPECT_EQ(set.tileCount, 8);
    EXPECT_EQ(set.columns, 4);
    EXPECT_EQ(set.image, "ground.png");
    EXPECT_EQ(set.imagePath, (kFixtures / "ground.png").lexically_normal());
    // Eight tiles starting at gid 1 cover gids 1 to 8, so 9 belongs to no tileset. Comparing
    // addresses shows that the lookup returns the map's own entry and not a copy.
    EXPECT_EQ(map.TilesetOf(8), &set);
    EXPECT_EQ(map.TilesetOf(9), nullptr);
}

TEST(TiledFixtureTest, ExternalTilesetIsReadRelativeToTheMapBesideAnEmbeddedOne) {
    const TiledMap map = Load("external.tmj");
    ASSERT_EQ(map.tilesets.size(), 2u);
    const TiledTileset& ground = map.tilesets[0];
    EXPECT_EQ(ground.source, "tilesets/ground.tsj");
    EXPECT_EQ(ground.name, "ground");
    EXPECT_EQ(ground.properties.String("Kind"), "terrain");
    // The image path is resolved from the folder of the tileset file, not from the map's folder,
    // hence the extra "tilesets" part.
    EXPECT_EQ(ground.imagePath, (kFixtures / "tilesets" / "ground.png").lexically_normal());
    const TiledTile* oneWay = map.TileOf(2);
    ASSERT_NE(oneWay, nullptr);
    EXPECT_EQ(oneWay->className, "OneWay");
    ASSERT_TRUE(oneWay->properties.Has("Solid"));
    // The fallback is true, so false can come from nothing but the stored value.
    EXPECT_FALSE(oneWay->properties.Bool("Solid", true));

    const TiledTileset& props = map.tilesets[1];
    EXPECT_EQ(props.firstGid, 9u);
    const TiledLayer& layer = map.layers[0];
    EXPECT_EQ(map.TilesetOf(layer.Cell(3, 0).gid), &props);
    // Gid 10 falls in the second tileset, which starts at 9, so it means that set's tile with
    // local id 1. The flip flag must be gone before this lookup.
    const TiledCell flipped = layer.Cell(2, 1);
    EXPECT_EQ(flipped.gid, 10u);
    EXPECT_TRUE(flipped.FlippedHorizontally());
    ASSERT_NE(map.TileOf(flipped.gid), nullptr);
    EXPECT_EQ(map.TileOf(flipped.gid)->className, "Crate");
    EXPECT_DOUBLE_EQ(map.TileOf(flipped.gid)->properties.Float("Weight"), 2.5);
}

TEST(TiledFixtureTest, ObjectsOfEveryShapeKeepTheirGeometry) {
    const TiledMap map = Load("objects.tmj", WithProject());
    const TiledObject& coin = Object(map, 1);
    EXPECT_EQ(coin.shape, TiledShape::Rectangle);
    EXPECT_EQ(coin.name, "Gold");
    EXPECT_EQ(coin.className, "Coin");
    EXPECT_FLOAT_EQ(coin.x, 32);
    EXPECT_FLOAT_EQ(coin.width, 16);
    EXPECT_EQ(Object(map, 2).shape, TiledShape::Point);
    EXPECT_FLOAT_EQ(Object(map, 2).y, 40);
    const TiledObject& jumper = Object(map, 3);
    EXPECT_EQ(jumper.shape, TiledShape::Ellipse);
    EXPECT_FLOAT_EQ(jumper.rotation, 15);
    const TiledObject& zone = Object(map, 4);
    EXPECT_EQ(zone.shape, TiledShape::Polygon);
    EXPECT_EQ(zone.points, (std::vector<Vec2>{{0, 0}, {32, 0}, {16, 24}}));
    const TiledObject& path = Object(map, 6);
    EXPECT_EQ(path.shape, TiledShape::Polyline);
    // The negative y must survive: points may lie above the object's origin.
    EXPECT_EQ(path.points, (std::vector<Vec2>{{0, 0}, {48, 0}, {48, -16}}));
    EXPECT_TRUE(path.className.empty());
    EXPECT_FALSE(Object(map, 8).visible);
    EXPECT_TRUE(coin.visible);
}

TEST(TiledFixtureTest, MapPropertiesOfEveryKind) {
    const TiledMap map = Load("objects.tmj", WithProject());
    const TiledProperties& p = map.properties;
    EXPECT_EQ(p.ObjectId("Boss"), 5);
    EXPECT_DOUBLE_EQ(p.Float("Gravity"), -30.5);
    EXPECT_EQ(p.Int("LevelNumber"), 1);
    // A file property keeps its own kind although its value is read as a string.
    EXPECT_EQ(p.Find("Music")->kind, TiledPropertyKind::File);
    EXPECT_EQ(p.String("Music"), "music/level1.ogg");
    EXPECT_TRUE(p.Bool("Night"));
    EXPECT_EQ(p.ColorValue("Sky"), Color::FromBytes(0x20, 0x40, 0x80, 0xFF));
    EXPECT_EQ(p.String("Title"), "First steps");
    // Delay is stored in the map while Repeat is filled in from the project, and fromDefault is
    // what tells the two apart after merging.
    const TiledProperties* rules = p.Members("Rules");
    ASSERT_NE(rules, nullptr);
    EXPECT_DOUBLE_EQ(rules->Float("Delay"), 2);
    EXPECT_FALSE(rules->Find("Delay")->fromDefault);
    EXPECT_EQ(rules->Int("Repeat"), 1);
    EXPECT_TRUE(rules->Find("Repeat")->fromDefault);
}

// Checks both sides of the merge: a value stored on the object wins over the class default, and a
// member the object leaves out appears with fromDefault set.
TEST(TiledFixtureTest, ClassDefaultsFillWhatTheMapDoesNotStore) {
    const TiledMap map = Load("objects.tmj", WithProject());
    const TiledProperties& coin = Object(map, 1).properties;
    EXPECT_EQ(coin.Int("PointsToAdd"), 25);
    EXPECT_FALSE(coin.Find("PointsToAdd")->fromDefault);
    EXPECT_EQ(coin.String("typeItem"), "Coin");
    EXPECT_TRUE(coin.Find("typeItem")->fromDefault);
    EXPECT_EQ(Object(map, 8).properties.String("typeItem"), "Bullet");
    EXPECT_EQ(Object(map, 8).properties.Int("PointsToAdd"), 10);

    const TiledProperties& walker = Object(map, 9).properties;
    EXPECT_DOUBLE_EQ(walker.Float("ViewDistance"), 7.5);
    EXPECT_DOUBLE_EQ(walker.Float("EnableDmg"), 0.2);
    EXPECT_EQ(walker.Int("dirRaycast"), -1);
    EXPECT_DOUBLE_EQ(Object(map, 3).properties.Float("JumpPlatformBoost"), 55.5);
    // Having a project loaded does not give properties to this object; the set stays empty.
    EXPECT_TRUE(Object(map, 2).properties.Empty());

    // An int-stored enum keeps its number and reads as its value's name.
    const TiledProperties& exit = Object(map, 10).properties;
    EXPECT_EQ(exit.Int("currentPoint"), 1);
    EXPECT_EQ(exit.String("currentPoint"), "Dead");
}

TEST(TiledFixtureTest, NestedClassDefaultsComeFromTheMemberThenItsType) {
    const TiledMap map = Load("objects.tmj", WithProject());
    const TiledProperties& lift = Object(map, 5).properties;
    EXPECT_DOUBLE_EQ(lift.Float("Speed"), 3.5);
    // The fallback of true makes a missing Loop fail here instead of passing as false.
    EXPECT_FALSE(lift.Bool("Loop", true));
    // Object 6 is the polyline checked in the geometry test, so the reference stays an id to be
    // looked up in the map.
    EXPECT_EQ(lift.ObjectId("Path"), 6);
    EXPECT_EQ(lift.ColorValue("Tint"), Color::FromBytes(0xFF, 0, 0, 0x80));
    EXPECT_EQ(lift.Find("Sound")->kind, TiledPropertyKind::File);
    // Members gives null when there is no such nested class, so each level is asserted before
    // going one deeper.
    const TiledProperties* motion = lift.Members("Motion");
    ASSERT_NE(motion, nullptr);
    EXPECT_EQ(motion->String("Ease"), "quad");
    const TiledProperties* timing = motion->Members("Timing");
    ASSERT_NE(timing, nullptr);
    // Repeat 3 is MovingPlatform.Motion's own default; Delay 0.5 is the Timing type's.
    EXPECT_EQ(timing->Int("Repeat"), 3);
    EXPECT_DOUBLE_EQ(timing->Float("Delay"), 0.5);
}

TEST(TiledFixtureTest, TileObjectTakesClassAndPropertiesFromItsTile) {
    const TiledMap map = Load("objects.tmj", WithProject());
    const TiledObject& tileCoin = Object(map, 7);
    EXPECT_EQ(tileCoin.tile.gid, 5u);
    // A tile object's gid carries the same flip flags as a layer cell, and they are split off in
    // the same way: gid 5 plus the horizontal flag.
    EXPECT_TRUE(tileCoin.tile.FlippedHorizontally());
    EXPECT_EQ(tileCoin.className, "Coin");
    EXPECT_EQ(tileCoin.properties.Int("PointsToAdd"), 50);
    EXPECT_EQ(tileCoin.properties.String("typeItem"), "Coin");
    // The tile object counts here too, so the search works on the class found after the tile was
    // consulted.
    EXPECT_EQ(map.ObjectsOfClass("Coin").size(), 3u);
}

TEST(TiledFixtureTest, GroupsNestByDefault) {
    const TiledMap map = Load("objects.tmj", WithProject());
    ASSERT_EQ(map.layers.size(), 3u);
    const TiledLayer& group = map.layers[2];
    EXPECT_EQ(group.kind, TiledLayerKind::Group);
    EXPECT_EQ(group.offset, Vec2(10, 5));
    ASSERT_EQ(group.layers.size(), 2u);
    EXPECT_EQ(group.layers[0].name, "Walkers");
    // FindLayer descends into groups and returns the nested layer itself, as the address
    // comparison shows.
    EXPECT_EQ(map.FindLayer("Spikes"), &group.layers[1]);
    EXPECT_EQ(map.layers[1].properties.String("Sort"), "y");
}

// Flattening puts a group's children in the group's own place, so the three top-level layers
// become four. A child's name gets the group's name and a slash in front, and the values checked
// here are those that result from combining child and group.
TEST(TiledFixtureTest, FlattenedGroupsCombineWithTheirChildren) {
    TiledLoadOptions options = WithProject();
    options.flattenGroups = true;
    const TiledMap map = Load("objects.tmj", options);
    ASSERT_EQ(map.layers.size(), 4u);
    const TiledLayer& walkers = map.layers[2];
    const TiledLayer& spikes = map.layers[3];
    EXPECT_EQ(walkers.name, "Enemies/Walkers");
    EXPECT_EQ(walkers.kind, TiledLayerKind::Object);
    EXPECT_EQ(walkers.offset, Vec2(10, 5));
    EXPECT_FLOAT_EQ(walkers.opacity, 0.5f);
    EXPECT_EQ(walkers.properties.Int("Danger"), 2);
    EXPECT_EQ(spikes.name, "Enemies/Spikes");
    EXPECT_FALSE(spikes.visible);
    EXPECT_EQ(spikes.Cell(3, 2).gid, 2u);
    // Objects are still found by id once their layers have moved up.
    EXPECT_EQ(Object(map, 9).className, "EnemyMeleeAttack");
}

// Loads the same map without types, so nothing is filled in: typeItem is absent, and Motion holds
// the single member Ease, whereas with the project it also holds Timing.
TEST(TiledFixtureTest, WithoutAProjectValuesKeepWhatTheMapStores) {
    const TiledMap map = Load("objects.tmj");
    const TiledProperties& coin = Object(map, 1).properties;
    EXPECT_EQ(coin.Int("PointsToAdd"), 25);
    EXPECT_FALSE(coin.Has("typeItem"));
    const TiledProperties* motion = Object(map, 5).properties.Members("Motion");
    ASSERT_NE(motion, nullptr);
    EXPECT_EQ(motion->Size(), 1u);
    EXPECT_EQ(motion->String("Ease"), "quad");
}

// Tiled 1.9 wrote an object's class as "class"; it must read exactly like "type".
TEST(TiledFixtureTest, ClassFieldOfTiled19ReadsLikeType) {
    const TiledMap current = Load("objects.tmj", WithProject());
    const TiledMap older = Load("class19.tmj", WithProject());
    int compared = 0;
    // A failed ASSERT inside the lambda leaves just that call, so the walk continues with the next
    // object. The counter goes up after the asserts, which makes the final count of 10 proof that
    // no object dropped out early.
    current.ForEachObject([&](const TiledLayer&, const TiledObject& object) {
        const TiledObject* same = older.FindObject(object.id);
        ASSERT_NE(same, nullptr) << "object " << object.id;
        EXPECT_EQ(same->className, object.className) << "object " << object.id;
        ASSERT_EQ(same->properties.Size(), object.properties.Size()) << "object " << object.id;
        // The sizes were asserted equal, so one index is valid for both lists. Names are compared
        // position by position, which means the order has to agree too; values are not compared.
        for (size_t i = 0; i < object.properties.Size(); ++i)
            EXPECT_EQ(same->properties.All()[i].name, object.properties.All()[i].name);
        ++compared;
    });
    EXPECT_EQ(compared, 10);
    // Guards against both maps agreeing merely because both lost their classes.
    EXPECT_EQ(older.FindObject(1)->className, "Coin");
}

}  // namespace
}  // namespace qe
