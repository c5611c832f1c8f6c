#include <filesystem>
#include <fstream>

#include "kit/LevelManager.h"
#include "level/LevelScene.h"
#include "tests/engine/ScratchDir.h"
#include "tests/game/LevelFixture.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

class LevelMapFormTest : public LevelWorld {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        fs::create_directories(assets / "levels");
        for (const char* f : {"levels/quorrel.tiled-project", "levels/terrain.png"})
            fs::copy_file(fs::path(QUORREL_SOURCE_ASSETS) / f, assets / f);
        fs::copy(fs::path(QUORREL_SOURCE_ASSETS) / "Json", assets / "Json");
        const fs::path shipped = fs::path(QUORREL_TEST_FIXTURES) / "tiled" / "shipped";
        for (const char* f : {"terrain.tsj", "terrain.tsx"}) fs::copy_file(shipped / f, assets / "levels" / f);
        qe::Resources::SetRoot(assets.Path());
    }
    void Ship(const char* fixture, const char* as) {
        fs::copy_file(fs::path(QUORREL_TEST_FIXTURES) / "tiled" / "shipped" / fixture, assets / "levels" / as);
    }

    qe::test::ScratchDir assets;
};

// A level is found in either form; with both present the editor's default form is the one played.
TEST_F(LevelMapFormTest, TheSceneListFindsEitherFormAndPrefersTheXmlOne) {
    EXPECT_EQ(LevelScene::MapOf(7), "levels/level07.tmj") << "a missing level is reported under its JSON name";
    Ship("level01.tmj", "level07.tmj");
    EXPECT_EQ(LevelScene::MapOf(7), "levels/level07.tmj");
    Ship("level01.tmx", "level07.tmx");
    EXPECT_EQ(LevelScene::MapOf(7), "levels/level07.tmx");
    fs::remove(assets / "levels" / "level07.tmj");
    EXPECT_EQ(LevelScene::MapOf(7), "levels/level07.tmx");
}

// A level saved in the XML form, with its tileset as .tsx, builds and plays like any other.
TEST_F(LevelMapFormTest, AnXmlLevelBuildsThroughTheSceneList) {
    Ship("level01.tmx", "level04.tmx");
    ASSERT_TRUE(world->Scenes().Load("Level 4"));
    Frames(3);
    EXPECT_EQ(world->FindByName("LevelError"), nullptr);
    EXPECT_NE(world->FindFirst<kit::LevelManager>(), nullptr);
}

}  // namespace
}  // namespace game::test
