/*
 * Checks how class and enum definitions of a Tiled project are parsed, resolved against each other
 * and refused when they are wrong. Most inputs are small JSON snippets that Project wraps into a
 * complete project. Good ones go through the local Parse helper, which reports an error as a test
 * failure, while bad ones call the parser directly to look at the message. The last test reads the
 * game's own project and passes its types to the map loader, covering the path from a class
 * default to a placed object.
 */
#include "engine/tiled/TiledProjectTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/tiled/TiledLoader.h"
#include "engine/tiled/TiledProperty.h"

namespace qe {
namespace {

// On an error this marks the test as failed and returns an empty set of types, so lookups in it
// should be asserted before use.
TiledProjectTypes Parse(const std::string& json) {
    auto result = TiledProjectTypes::Parse(json, "test.tiled-project");
    if (!result.Ok()) {
        ADD_FAILURE() << result.Error().message;
        return {};
    }
    return std::move(result).Value();
}

// The argument is pasted between the brackets as it stands, so several definitions need commas
// between them.
std::string Project(const std::string& types) { return R"({"propertyTypes": [)" + types + "]}"; }

// The outer class is declared first: its member's defaults must still come from the resolved inner class.
TEST(TiledProjectTypesTest, MembersOfClassTypeResolveWhateverTheOrder) {
    const TiledProjectTypes types = Parse(Project(R"(
        {"name": "Outer", "type": "class", "members": [
            {"name": "Inner", "type": "class", "propertyType": "Inner", "value": {"B": 7}}]},
        {"name": "Inner", "type": "class", "members": [
            {"name": "A", "type": "string", "value": "a"},
            {"name": "B", "type": "int", "value": 1}]})"));
    const TiledPropertyType* outer = types.FindClass("Outer");
    ASSERT_NE(outer, nullptr);
    const TiledProperties* inner = outer->members.Members("Inner");
    ASSERT_NE(inner, nullptr);
    // A is missing from the outer member's value and comes from Inner itself, while B is
    // overridden from 1 to 7.
    EXPECT_EQ(inner->String("A"), "a");
    EXPECT_EQ(inner->Int("B"), 7);
    // The override must stay with Outer: Inner's own default for B is still 1, so merging may not
    // write into the shared definition.
    EXPECT_EQ(types.FindClass("Inner")->members.Int("B"), 1);
}

TEST(TiledProjectTypesTest, EnumsAndUseAs) {
    const TiledProjectTypes types = Parse(Project(R"(
        {"name": "Side", "type": "enum", "storageType": "int", "values": ["Left", "Right"], "valuesAsFlags": true},
        {"name": "Data", "type": "class", "useAs": ["property"], "members": []},
        {"name": "Thing", "type": "class", "useAs": ["property", "object"], "members": []},
        {"name": "Old", "type": "class", "members": []})"));
    const TiledPropertyType* side = types.FindEnum("Side");
    ASSERT_NE(side, nullptr);
    EXPECT_TRUE(side->storesInt);
    EXPECT_TRUE(side->valuesAsFlags);
    // IndexOf counts from zero in the order of the values list.
    EXPECT_EQ(side->IndexOf("Right"), 1);
    // An enum's name is not found by the class lookup.
    EXPECT_EQ(types.FindClass("Side"), nullptr);
    // A class from Tiled 1.8 has no useAs and may be used for anything.
    EXPECT_EQ(types.ObjectClassNames(), (std::vector<std::string>{"Old", "Thing"}));
}

// One broken project. The name becomes part of the test's name, so it must be unique and made of
// letters and digits; the types are what Project wraps; the fragment is text the error message
// must contain.
struct BadProject {
    const char* name;
    const char* types;
    const char* fragment;
};

class TiledBadProjectTest : public ::testing::TestWithParam<BadProject> {};

// Checks for the file name and the cause separately, so the wording between them can change
// without breaking the cases.
TEST_P(TiledBadProjectTest, FailsNamingTheFileAndTheCause) {
    auto result = TiledProjectTypes::Parse(Project(GetParam().types), "test.tiled-project");
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.Error().message.find("test.tiled-project: "), std::string::npos) << result.Error().message;
    EXPECT_NE(result.Error().message.find(GetParam().fragment), std::string::npos) << result.Error().message;
}

// In the first case A holds B and B holds A, so expanding the defaults would have no end and must
// be refused. The duplicate case gives one name to a class and an enum, showing that the two kinds
// share a single set of names. A new case needs just another entry here.
INSTANTIATE_TEST_SUITE_P(
    Cases, TiledBadProjectTest,
    ::testing::Values(
        BadProject{"Cycle",
                   R"({"name": "A", "type": "class", "members": [{"name": "b", "type": "class", "propertyType": "B"}]},
                      {"name": "B", "type": "class", "members": [{"name": "a", "type": "class", "propertyType": "A"}]})",
                   "contains itself"},
        BadProject{
            "UnknownMemberClass",
            R"({"name": "A", "type": "class", "members": [{"name": "b", "type": "class", "propertyType": "Nope"}]})",
            "member 'A.b' names unknown class 'Nope'"},
        BadProject{"UnknownMemberType",
                   R"({"name": "A", "type": "class", "members": [{"name": "v", "type": "vector"}]})",
                   "member 'A.v' has unknown type 'vector'"},
        BadProject{"DefaultOfWrongType",
                   R"({"name": "A", "type": "class", "members": [{"name": "n", "type": "int", "value": "many"}]})",
                   "'A.n' is declared int"},
        BadProject{"DefaultNotInEnum",
                   R"({"name": "E", "type": "enum", "values": ["X"]},
                      {"name": "A", "type": "class", "members": [{"name": "e", "type": "string", "propertyType": "E", "value": "Y"}]})",
                   "has no value 'Y'"},
        BadProject{"Duplicate", R"({"name": "A", "type": "class"}, {"name": "A", "type": "enum", "values": []})",
                   "declared twice"},
        BadProject{"UnknownKind", R"({"name": "A", "type": "struct"})", "unknown kind 'struct'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TiledProjectTypesTest, NotJsonNamesTheFile) {
    auto result = TiledProjectTypes::Parse("{ nope", "broken.tiled-project");
    ASSERT_FALSE(result.Ok());
    // Searching backwards from position 0 can match at the very start and nowhere else, so this
    // tests that the message begins with the file name.
    EXPECT_EQ(result.Error().message.rfind("broken.tiled-project: not JSON", 0), 0u) << result.Error().message;
}

// The game's own project: the level classes exist with the defaults the game rules give them.
TEST(TiledProjectTypesTest, GameProjectDeclaresTheLevelClasses) {
    // QUORREL_SOURCE_ASSETS must be a string literal with the path of the assets folder. Since
    // this reads the project the game uses, editing a default there means updating the numbers
    // below.
    auto result = TiledProjectTypes::LoadFile(std::string(QUORREL_SOURCE_ASSETS) + "/levels/quorrel.tiled-project");
    ASSERT_TRUE(result.Ok()) << result.Error().message;
    const TiledProjectTypes& types = result.Value();
    const auto names = types.ObjectClassNames();
    for (const char* name : {"Coin", "CheckPointPlus", "Spawn", "VictoryPoint", "Jumper", "MovingPlatform"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    EXPECT_EQ(types.FindClass("Coin")->members.Int("PointsToAdd"), 10);
    EXPECT_EQ(types.FindClass("Coin")->members.String("typeItem"), "Coin");
    EXPECT_DOUBLE_EQ(types.FindClass("Jumper")->members.Float("JumpPlatformBoost"), 40);
    EXPECT_EQ(types.FindClass("VictoryPoint")->members.String("currentPoint"), "Victory");

    // A coin placed without properties gets the game's default gold.
    const std::string map = R"({"type": "map", "orientation": "orthogonal", "width": 1, "height": 1,
        "tilewidth": 16, "tileheight": 16, "layers": [{"type": "objectgroup", "name": "Objects",
        "objects": [{"id": 1, "type": "Coin", "x": 0, "y": 0}]}]})";
    TiledLoadOptions options;
    // The options point into the parsed result, which therefore has to stay alive while the map is
    // loaded.
    options.types = &types;
    auto loaded = TiledLoader::Parse(map, "inline.tmj", options);
    ASSERT_TRUE(loaded.Ok()) << loaded.Error().message;
    // The object stores no properties of its own, so 10 can come from nowhere but the Coin class.
    EXPECT_EQ(loaded.Value().FindObject(1)->properties.Int("PointsToAdd"), 10);
}

}  // namespace
}  // namespace qe
