/*
 * Checks that the Tiled project file and the game's level object builders agree on classes,
 * properties and defaults. Project JSON is turned into TiledProjectTypes, a builder's field list
 * into a LevelObjectClass, and AuditLevelObjectClasses compares the two and returns one line of
 * text per disagreement. The shipped project is audited first, then small Lamp projects that
 * differ from the Lamp component in a known way. The last test leaves the audit aside: it builds
 * level 1 and reads the component fields that result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameContent.h"
#include "engine/tiled/TiledProjectTypes.h"
#include "level/DecorVisual.h"
#include "level/LevelObjectAudit.h"
#include "level/LevelObjectFactory.h"
#include "level/LevelScene.h"
#include "level/VictoryPoint.h"
#include "player/Coin.h"
#include "tests/game/LevelFixture.h"

namespace game::test {
namespace {

// Puts a newline and indent before each problem, so the list starts below gtest's own failure
// text. An empty list gives an empty string.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += "\n  " + line;
    return all;
}

// Uses EXPECT because gtest's ASSERT macros need a function returning void. After a failed load
// the caller gets a default-constructed project and has to check it before relying on it.
qe::TiledProjectTypes ShippedProject() {
    auto project =
        qe::TiledProjectTypes::LoadFile(std::string(QUORREL_SOURCE_ASSETS) + "/levels/quorrel.tiled-project");
    EXPECT_TRUE(project.Ok()) << project.Error().message;
    return project.Ok() ? std::move(project).Value() : qe::TiledProjectTypes{};
}

// The project file is where a map author sees every class and default; the builders and components agree.
TEST(LevelObjectDefaultsTest, EveryProjectClassHasABuilderWithTheComponentsPropertiesAndDefaults) {
    GameContent::Register();
    const qe::TiledProjectTypes project = ShippedProject();
    // Stops before the audit when there are no object classes, since every builder would then be
    // reported as unknown to the project and bury the real cause.
    ASSERT_FALSE(project.ObjectClassNames().empty());
    const auto problems = AuditLevelObjectClasses(project, LevelObjectFactory::Classes());
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// A tiny stand-in component and project, to show that the audit notices each kind of disagreement.
struct Lamp : qe::Component {
    // These initialisers are the builder side of the comparison. They must stay equal to the
    // values in the LAMP_ macros below (60, 2.5, true, Victory), or the Agreeing case fails and
    // the others report more than one problem.
    int watts = 60;
    float height = 2.5f;
    bool lit = true;
    TypePoint side = TypePoint::Victory;
};

struct AuditCase {
    // Becomes the end of the gtest test name, so it must be unique and made of letters and digits.
    const char* name;
    // JSON objects joined by commas, without the surrounding brackets, which the test adds.
    const char* members;   // the project's members of class Lamp
    const char* expected;  // a piece of the one problem reported, or "" for none
};

class LevelObjectAuditTest : public ::testing::TestWithParam<AuditCase> {};

TEST_P(LevelObjectAuditTest, ReportsEachDisagreementOnce) {
    const AuditCase& c = GetParam();
    // The members are spliced into a complete project. The TypePoint enum is declared beside Lamp
    // because the side member refers to it by name.
    const std::string json = std::string(R"({"propertyTypes": [
        {"id": 1, "name": "TypePoint", "type": "enum", "storageType": "string", "values": ["Victory", "Dead"]},
        {"id": 2, "name": "Lamp", "type": "class", "useAs": ["object"], "members": [)") +
                             c.members + "]}]}";
    auto project = qe::TiledProjectTypes::Parse(json, "lamp.tiled-project");
    ASSERT_TRUE(project.Ok()) << project.Error().message;
    using F = LevelObjectFields<Lamp>;
    // Ties each property name to a Lamp member. No default is passed here, so the 60 expected in a
    // message has to come from Lamp's own initialiser.
    const F fields{
        F::Int("watts", &Lamp::watts), F::Float("height", &Lamp::height), F::Bool("lit", &Lamp::lit),
        F::Enum("side", "TypePoint", &Lamp::side, {{"Victory", TypePoint::Victory}, {"Dead", TypePoint::Dead}})};
    // The build step creates nothing, as these cases are about the class name and its properties.
    const LevelObjectClass lamp{
        "Lamp", fields.Properties(), [](LevelBuildContext&, const qe::TiledObject&) { return std::nullopt; }, {}};
    const auto problems = AuditLevelObjectClasses(project.Value(), {&lamp});
    if (std::string(c.expected).empty()) {
        EXPECT_TRUE(problems.empty()) << Joined(problems);
    } else {
        // Exactly one problem is required, so a single difference may not also show up as a second
        // complaint. ASSERT is needed because problems[0] is read next.
        ASSERT_EQ(problems.size(), 1u) << Joined(problems);
        EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
    }
}

// Macros rather than constants, because adjacent string literals are joined by the compiler and
// named constants are not. None of them contains a separating comma; the cases supply it.
#define LAMP_WATTS R"({"name": "watts", "type": "int", "value": 60})"
#define LAMP_HEIGHT R"({"name": "height", "type": "float", "value": 2.5})"
#define LAMP_LIT R"({"name": "lit", "type": "bool", "value": true})"
#define LAMP_SIDE R"({"name": "side", "type": "string", "propertyType": "TypePoint", "value": "Victory"})"

// Each case after Agreeing changes one member of the agreeing set. OtherKind, for example, keeps
// the value 60 and alters just the type from int to float, so the default cannot be what is
// reported. OtherFloat checks the message up to "defaults to", which leaves the printed form of
// 2.4 and 2.5 open.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelObjectAuditTest,
    ::testing::Values(
        AuditCase{"Agreeing", LAMP_WATTS "," LAMP_HEIGHT "," LAMP_LIT "," LAMP_SIDE, ""},
        AuditCase{"OtherDefault",
                  R"({"name": "watts", "type": "int", "value": 40},)" LAMP_HEIGHT "," LAMP_LIT "," LAMP_SIDE,
                  "Lamp.watts defaults to 40 in the project but to 60"},
        AuditCase{"OtherFloat",
                  LAMP_WATTS R"(,{"name": "height", "type": "float", "value": 2.4},)" LAMP_LIT "," LAMP_SIDE,
                  "Lamp.height defaults to"},
        AuditCase{"OtherEnumDefault",
                  LAMP_WATTS "," LAMP_HEIGHT "," LAMP_LIT
                             R"(,{"name": "side", "type": "string", "propertyType": "TypePoint", "value": "Dead"})",
                  "Lamp.side defaults to \"Dead\""},
        AuditCase{"OtherKind",
                  R"({"name": "watts", "type": "float", "value": 60},)" LAMP_HEIGHT "," LAMP_LIT "," LAMP_SIDE,
                  "Lamp.watts is float in the project, int in the builder"},
        AuditCase{"PlainStringForAnEnum",
                  LAMP_WATTS "," LAMP_HEIGHT "," LAMP_LIT R"(,{"name": "side", "type": "string", "value": "Victory"})",
                  "Lamp.side has the type \"\""},
        AuditCase{"MissingMember", LAMP_WATTS "," LAMP_HEIGHT "," LAMP_SIDE,
                  "Lamp.lit is read by the builder but missing"},
        AuditCase{"ExtraMember",
                  LAMP_WATTS "," LAMP_HEIGHT "," LAMP_LIT "," LAMP_SIDE
                             R"(,{"name": "hue", "type": "int", "value": 1})",
                  "Lamp.hue is in the project but no builder reads it"}),
    [](const auto& info) { return std::string(info.param.name); });

// Colour exists in the project but is usable as a property, not as an object, so its builder
// counts as having no object class. Torch is the reverse: an object class without a builder.
TEST(LevelObjectAuditTest, ClassesOnOneSideOnlyAreNamed) {
    auto project = qe::TiledProjectTypes::Parse(
        R"({"propertyTypes": [{"id": 1, "name": "Torch", "type": "class", "useAs": ["object"], "members": []},
                              {"id": 2, "name": "Colour", "type": "class", "useAs": ["property"], "members": []}]})",
        "x.tiled-project");
    ASSERT_TRUE(project.Ok()) << project.Error().message;
    const LevelObjectClass lamp{
        "Lamp", {}, [](LevelBuildContext&, const qe::TiledObject&) { return std::nullopt; }, {}};
    const LevelObjectClass colour{"Colour", {}, lamp.build, {}};
    const auto problems = AuditLevelObjectClasses(project.Value(), {&lamp, &colour});
    // Comparing whole vectors fixes the order too: builders in the order they were passed, then
    // the project's classes.
    EXPECT_EQ(problems, (std::vector<std::string>{"Lamp has a builder but is no object class of the project",
                                                  "Colour has a builder but is no object class of the project",
                                                  "Torch is in the project but has no builder"}));
}

// Map values land in the component fields the builders declare (the project fills in the rest).
class LevelObjectFieldsTest : public LevelWorld {};

TEST_F(LevelObjectFieldsTest, MapValuesReachTheFieldsAndAbsentOnesKeepTheProjectDefault) {
    GameContent::Register();
    ASSERT_FALSE(LevelScene::Build(*world, "levels/level01.tmj"));
    Frames(1);
    const auto coins = world->FindAll<Coin>(true);
    ASSERT_FALSE(coins.empty());
    // Level 1 leaves every coin at the project's defaults and sets typeItem on its knives.
    int knives = 0;
    for (const Coin* coin : coins) {
        EXPECT_EQ(coin->PointsToAdd, 10);
        knives += coin->typeItem == TypeItem::Bullet;
    }
    // Both bounds matter. Zero knives would mean typeItem from the map was ignored, and as many
    // knives as coins would mean it had landed on coins that never set it.
    EXPECT_GT(knives, 0);
    EXPECT_LT(knives, static_cast<int>(coins.size()));
    // Each flag stays true once one decor object satisfies it, so a single match anywhere in the
    // level is enough.
    bool signWithText = false, scaled = false;
    for (const DecorVisual* decor : world->FindAll<DecorVisual>(true)) {
        signWithText = signWithText || (decor->kind == DecorVisual::Kind::Sign && !decor->text.empty());
        scaled = scaled || decor->scale != 1;
    }
    EXPECT_TRUE(signWithText) << "level 1 teaches its move on a sign";
    EXPECT_TRUE(scaled) << "level 1 scales some of its decor";
    EXPECT_EQ(world->FindFirst<VictoryPoint>(true)->currentPoint, TypePoint::Victory);
}

}  // namespace
}  // namespace game::test
