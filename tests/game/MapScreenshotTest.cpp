/*
 * Renders the map, its popups and its dialogs offscreen at two screen shapes, saves each as a PNG
 * and checks that chosen elements lie inside the picture. SetUp seeds a save in progress and sets
 * the viewport before the scene loads. A test then opens a screen, ticks until it has settled,
 * calls Shoot for the picture and ExpectOnScreen for the bounds. The pictures are not compared
 * with anything; failures come from the bounds, from missing objects or from a target that cannot
 * be created or saved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/ConnectData.h"
#include "core/DataManager.h"
#include "core/UtilsLocal.h"
#include "engine/MemoryStore.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiToggle.h"
#include "engine/ui/UiTree.h"
#include "level/BuildList.h"
#include "level/PopupManager.h"
#include "meta/PopupBoosters.h"
#include "meta/PopupLevel.h"
#include "tests/game/GameStatics.h"

namespace {

// The test parameter. Its name serves both as the suffix of the picture files and as the suffix of
// the test names, so it keeps to characters that are valid in both.
struct Shape {
    int width, height;
    std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// The map's screens drawn offscreen at the phone's and the monitor's shape, a little way into a game; the
// pictures go to <build>/screenshots for a person to look at.
class MapScreenshotTest : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        qe::Store::Use(std::make_unique<qe::MemoryStore>());
        qe::Resources::SetRoot(QUORREL_SOURCE_ASSETS);
        ResetGameStatics();
        qe::Random::Seed(11);
        // The store has to hold this record before the scene loads. Level 8 is current and levels
        // 1 to 7 have star entries, so the map shows played levels next to the one to play.
        PlayerData data;
        data.level = 8;
        data.gold = 1240;
        data.gem = 65;
        data.pieceHand = {1, 2, 3};
        data.levelCPHand = {3, 4, 5};
        data.listLevelStars = {{1, {true, true, true}}, {2, {true, true, false}},  {3, {true, false, true}},
                               {4, {true, true, true}}, {5, {true, false, false}}, {6, {true, true, true}},
                               {7, {true, true, false}}};
        qe::Store::SetString(UtilsLocal::SAVEDPLAYERDATA, data.ToJson());
        qe::Store::SetInt(UtilsLocal::SUM_COINS, 5200);
        qe::Store::SetInt(UtilsLocal::MATERIAL_UPDATE, 12);
        // The per-level star keys are written apart from the record's own star list, here for
        // levels 1 to 7.
        for (int i = 1; i < 8; ++i) qe::Store::SetInt(UtilsLocal::Key(UtilsLocal::STAR_LEVEL, i), 2);
        world = std::make_unique<qe::World>();
        RegisterBuildList(world->Scenes());
        graphics = &qe::RenderSystem::Of(*world);
        // The viewport is set before the scene exists, so its very first frame already has the
        // tested shape.
        graphics->SetViewport({static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)});
        ASSERT_TRUE(world->Scenes().Load("WorldMap"));
        Frames(80);
    }
    void TearDown() override {
        world.reset();
        ResetGameStatics();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Tick();
    }
    void Tap(const std::string& name) {
        qe::SceneObject* object = world->FindByName(name);
        ASSERT_NE(object, nullptr) << name;
        auto* button = object->Get<qe::UiButton>();
        ASSERT_NE(button, nullptr) << name;
        // The click is raised on the button itself, with no pointer or hit test, so a button
        // covered by another element would still respond.
        button->onClick.Raise();
    }
    void Shoot(const std::string& name) {
        qe::OffscreenTarget target(GetParam().width, GetParam().height);
        ASSERT_TRUE(target.Valid());
        // Glyphs met for the first time reach the atlas after the frame that asked for them: the second
        // drawing is the one a player sees.
        for (int pass = 0; pass < 2; ++pass) {
            // A new list for each pass keeps the first pass's draw commands out of the second
            // picture.
            qe::DrawList list;
            graphics->BuildFrame(*world, list);
            target.Draw(list, graphics->Textures(), graphics->FrameClearColor(*world));
        }
        const auto dir = std::filesystem::path(QUORREL_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        // The shape in the name keeps the two runs from overwriting each other: "map" at 1920 by
        // 1080 becomes map_1920x1080.png.
        EXPECT_TRUE(target.SavePng(dir / (name + "_" + GetParam().Name() + ".png")));
    }
    // Every named element of the canvas lies inside the screen.
    void ExpectOnScreen(const std::string& canvasName, std::initializer_list<const char*> names) {
        qe::SceneObject* canvasObject = world->FindByName(canvasName);
        ASSERT_NE(canvasObject, nullptr);
        // The layout is computed here from the canvas and the viewport, so the check needs no
        // earlier call to Shoot.
        const auto nodes = qe::UiTree::Layout(*canvasObject->Get<qe::UiCanvas>(), graphics->Viewport());
        for (const char* name : names) {
            // The loop does not stop at the first match: if several nodes share a name, each has
            // to fit. A name that matches no node fails too, which catches a renamed or absent
            // element.
            bool found = false;
            for (const qe::UiNode& node : nodes) {
                if (node.object->Name() != name) continue;
                found = true;
                const qe::RectF r = node.PixelBounds();
                EXPECT_GE(r.x, 0) << name;
                EXPECT_GE(r.y, 0) << name;
                // Touching the edge is allowed: at width 1920 a right edge of exactly 1920 passes.
                EXPECT_LE(r.Right(), static_cast<float>(GetParam().width)) << name;
                EXPECT_LE(r.Bottom(), static_cast<float>(GetParam().height)) << name;
            }
            EXPECT_TRUE(found) << name;
        }
    }

    std::unique_ptr<qe::World> world;
    qe::RenderSystem* graphics = nullptr;
};

// Level8 is the current level of the seeded save, so the check also shows that the map opens with
// the level to play in view.
TEST_P(MapScreenshotTest, TheMapKeepsItsMenusOnScreen) {
    Shoot("map");
    ExpectOnScreen("MapCanvas",
                   {"ButtonGold", "ButtonGem", "ButtonMaterials", "ButtonStars", "ButtonSpin", "ButtonSetting",
                    "ButtonHero", "ButtonBooster", "ButtonHouse", "ButtonShop", "Level8"});
}

TEST_P(MapScreenshotTest, TheLevelPopupShowsBothTabsOnScreen) {
    Tap("Level6");
    Frames(40);
    Shoot("popup-level");
    ExpectOnScreen("PopupCanvas", {"Root", "Close", "ButtonPlay", "Rewards", "Objectives", "toggleUpgrade"});
    // The popup stays open and is switched from level 6 to level 8 before the upgrade tab is
    // turned on.
    PopupLevel::Instance()->ShowContent(8);
    PopupLevel::Instance()->toggleUpgrade->SetIsOn(true);
    Frames(40);
    Shoot("popup-upgrade");
    ExpectOnScreen("PopupCanvas", {"ButtonUpgrade", "HeroCard", "Row3"});
}

TEST_P(MapScreenshotTest, TheHeroAndBoosterDialogsFitTheScreen) {
    Tap("ButtonHero");
    Frames(150);
    Shoot("heroes");
    ExpectOnScreen("DialogCanvas", {"HeroList", "Stage", "Info", "Purse", "ButtonUpgrade"});
    Tap("Hero3");
    Frames(30);
    Shoot("heroes-locked");
    Tap("ButtonArenaShop");
    Frames(40);
    Shoot("arena-heroes");
    ExpectOnScreen("DialogCanvas", {"Character7", "Character8", "PurseArena"});
    // Closing the hero dialog first keeps it out of the booster picture.
    Tap("Close");
    Frames(10);
    Tap("ButtonBooster");
    Frames(40);
    Tap("Booster2");
    Frames(30);
    Shoot("boosters");
    ExpectOnScreen("DialogCanvas", {"Booster1", "Booster9", "InfoBooster"});
}

TEST_P(MapScreenshotTest, TheArenaHeroChangeListFitsTheScreen) {
    // The heroes are unlocked before the arena screen opens, so its change list is built with them
    // already owned. Hero 4 is left out.
    for (int id : {2, 3, 5, 6, 7}) ConnectData::Instance()->UnlockNewHero(id);
    Tap("ButtonArena");
    Frames(30);
    Tap("ButtonFeatureExtra");
    Frames(40);
    Shoot("change-hero");
    ExpectOnScreen("DialogCanvas", {"ChangeHero1", "ChangeHero7", "ButtonFeatureExtra"});
}

TEST_P(MapScreenshotTest, TheConsumablesPopupFitsTheScreen) {
    // The popup is spawned directly instead of through a button. The cast gives null for a popup
    // of another type, which the next check turns into a failure.
    auto* popup = dynamic_cast<PopupBoosters*>(PopupManager::Instance()->SpawnPopup(PopupType::PopupBooster));
    ASSERT_NE(popup, nullptr);
    popup->SetContent(3);
    Frames(40);
    Shoot("consumables");
    ExpectOnScreen("PopupCanvas", {"Button5Boosters", "Button1Boosters"});
}

// The two shapes are 16:9 and 20:9. The generator ends each test name with the shape, as in
// TheMapKeepsItsMenusOnScreen/1920x1080, so a failure tells which one broke.
INSTANTIATE_TEST_SUITE_P(Screens, MapScreenshotTest, ::testing::Values(Shape{1920, 1080}, Shape{2400, 1080}),
                         [](const auto& info) { return info.param.Name(); });

}  // namespace
