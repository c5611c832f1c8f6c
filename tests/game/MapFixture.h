/*
 * Boots the WorldMap scene inside a test and gives the test short ways to drive and inspect it.
 * SetUp installs an in-memory store, the asset root, cleared statics, a fixed random seed and a
 * world with fake input. OpenMap then writes the save and loads the scene, so it has to run before
 * anything on the map is looked up. After that a test raises button clicks by object name, ticks
 * frames, and compares the live PlayerData with the copy in the store.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/DataManager.h"
#include "core/PlayerData.h"
#include "core/UtilsLocal.h"
#include "engine/MemoryStore.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "level/BuildList.h"
#include "meta/LevelUI.h"
#include "meta/PopupLevel.h"
#include "tests/game/GameStatics.h"
#include "tests/game/LevelScreenTestSupport.h"

// The real map scene from a save written beforehand, as a player reaches it.
class MapFixture : public ::testing::Test {
protected:
    void SetUp() override {
        qe::Store::Use(std::make_unique<qe::MemoryStore>());
        qe::Resources::SetRoot(QUORREL_SOURCE_ASSETS);
        ResetGameStatics();
        qe::Random::Seed(5);
        world = std::make_unique<qe::World>();
        input = &world->AddSystem<FakeInput>();
        RegisterBuildList(world->Scenes());
    }
    void TearDown() override {
        world.reset();
        ResetGameStatics();
    }
    void Save(const PlayerData& data) { qe::Store::SetString(UtilsLocal::SAVEDPLAYERDATA, data.ToJson()); }
    void OpenMap(const PlayerData& data = {}) {
        Save(data);
        // A manager that already exists would otherwise keep what it held before this save was
        // written.
        if (DataManager::HasInstance()) DataManager::Instance()->LoadPlayerData();
        ASSERT_TRUE(world->Scenes().Load("WorldMap"));
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Tick();
    }
    // Counts 60 frames to the second and rounds to the nearest: 0.33 s gives 19.8 + 0.5 = 20.3, so
    // 20 frames.
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
    const std::string& Scene() const { return world->Scenes().ActiveName(); }
    LevelUI& Node(int id) { return *world->FindByName("Level" + std::to_string(id))->Get<LevelUI>(); }
    void Tap(const std::string& name) {
        qe::SceneObject* object = world->FindByName(name);
        ASSERT_NE(object, nullptr) << name;
        object->Get<qe::UiButton>()->onClick.Raise();
    }
    PopupLevel* Popup() { return PopupLevel::Instance(); }
    // A popup still in the tree but already closing counts as not open.
    bool PopupOpen() { return Popup() && Popup()->Owner().IsLiveInTree() && !Popup()->IsClosing(); }
    PlayerData& Data() { return DataManager::Instance()->playerData; }
    // The store must already hold a readable record, because the result is dereferenced directly.
    PlayerData Saved() { return *PlayerData::FromJson(qe::Store::GetString(UtilsLocal::SAVEDPLAYERDATA)); }

    std::unique_ptr<qe::World> world;
    FakeInput* input = nullptr;
};
