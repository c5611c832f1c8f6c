/*
 * Plays through purchases on the map and checks that a fresh start of the game finds them in its
 * save. Each Launch drops the world and the process-wide objects and opens the same SQLite file
 * again, so the file is what carries progress from one launch to the next. The single test
 * launches three times: to plant two purses, to spend them through the screens, and to read the
 * outcome.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "core/ConnectData.h"
#include "core/DataManager.h"
#include "core/UtilsLocal.h"
#include "engine/MemoryStore.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SqliteStore.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiToggle.h"
#include "level/BuildList.h"
#include "meta/ButtonHeroNotif.h"
#include "meta/DialogBooster.h"
#include "meta/DialogBuyBooster.h"
#include "meta/PopupLevel.h"
#include "meta/WorldMapManager.h"
#include "tests/game/GameStatics.h"
#include "tests/game/LevelScreenTestSupport.h"

namespace {

// What a player does on the map is on disk when the game starts again.
class MapPersistenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's save
        // file.
        dir = std::filesystem::temp_directory_path() / ("quorrel-map-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        qe::Resources::SetRoot(QUORREL_SOURCE_ASSETS);
    }
    void TearDown() override {
        world.reset();
        ResetGameStatics();
        // The SQLite store is replaced before the directory that holds its database is deleted.
        qe::Store::Use(std::make_unique<qe::MemoryStore>());
        std::filesystem::remove_all(dir);
    }
    // A run of the game from the save file: a new world and new process-wide objects.
    void Launch() {
        // The old world goes first, then the statics, then the store is reopened; the scene is
        // loaded last so that it reads from the reopened file.
        world.reset();
        ResetGameStatics();
        qe::Store::Use(qe::SqliteStore::Open(dir / "quorrel.db"));
        qe::Random::Seed(2);
        world = std::make_unique<qe::World>();
        world->AddSystem<FakeInput>();
        RegisterBuildList(world->Scenes());
        ASSERT_TRUE(world->Scenes().Load("WorldMap"));
        Frames(70);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Tick();
    }
    void Tap(const std::string& name) {
        qe::SceneObject* object = world->FindByName(name);
        // A missing name fails the test but returns only from this helper, so the test body
        // carries on.
        ASSERT_NE(object, nullptr) << name;
        object->Get<qe::UiButton>()->onClick.Raise();
    }

    std::filesystem::path dir;
    std::unique_ptr<qe::World> world;
};

TEST_F(MapPersistenceTest, HeroesBoostersAndTheMapHeroSurviveARestart) {
    Launch();
    // Two separate purses are planted: this gold pays for the hero upgrade, and MyItem.Gold pays
    // for the hero and the booster.
    DataManager::Instance()->playerData.gold = 500;
    DataManager::Instance()->playerData.level = 4;
    DataManager::Instance()->SavePlayerData();
    ConnectData::Instance()->MyItem.Gold = 20000;
    ConnectData::Instance()->SaveUser();
    Frames(1);
    // The screens below work from values loaded from the file, not from the ones just assigned in
    // memory.
    Launch();
    EXPECT_TRUE(ButtonHeroNotif::BadgeOn());
    Tap("ButtonHouse");
    Frames(20);
    PopupLevel::Instance()->toggleUpgrade->SetIsOn(true);
    Tap("ButtonUpgrade");
    Frames(40);
    PopupLevel::Instance()->ExitDialog();
    Frames(20);
    Tap("ButtonHero");
    Frames(20);
    Tap("Hero2");
    Tap("ButtonBuy");
    Frames(5);
    WorldMapManager::Instance()->heroDialog->ExitDialog();
    Tap("ButtonBooster");
    Frames(20);
    Tap("Booster4");
    Frames(20);
    auto* screen = dynamic_cast<DialogBooster*>(WorldMapManager::Instance()->boosterDialog.Get());
    screen->buyDialog->offers[0]->OnClickBuy();
    Frames(5);

    // Nothing was saved by hand since the previous launch, so whatever is found now was written by
    // the screens themselves.
    Launch();
    const DataManager& data = *DataManager::Instance();
    // One upgrade costs 100, which leaves 400, and takes the hero to level 2.
    EXPECT_EQ(data.playerData.gold, 500 - 100);
    EXPECT_EQ(data.HeroDataSave.Level, 2);
    const ConnectData& profile = *ConnectData::Instance();
    EXPECT_EQ(profile.MyItem.HeroSelect, 2);
    // The tables count from zero while the object names count from one: Hero2 is row 1 and
    // Booster4 is row 3.
    EXPECT_EQ(profile.TblInfoHero[1].IsUnlock, 1);
    EXPECT_EQ(profile.MyItem.NumBooster4, profile.TblBoosters[3].Value1);
    EXPECT_EQ(profile.MyItem.Gold, 20000 - profile.TblInfoHero[1].PriceGold - profile.TblBoosters[3].GoldBuy1);
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::LEVELLAST), 4);
}

}  // namespace
