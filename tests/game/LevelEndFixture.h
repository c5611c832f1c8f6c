/*
 * Builds the world in which whole-level tests run, from loading a scene to dying, winning or
 * leaving it. SetUp replaces the store, statics and services first, then creates the world, its
 * scenes and the process objects, and ticks once. Tests then load a scene, advance time in ticks
 * of a sixtieth of a second and look at the hero, the popups, the recorded sounds and the logged
 * events. TearDown destroys the world before it resets the statics and services.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/ConnectData.h"
#include "core/DataManager.h"
#include "core/StartUp.h"
#include "engine/MemoryStore.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "kit/Character.h"
#include "kit/Health.h"
#include "kit/KitAudio.h"
#include "kit/LevelManager.h"
#include "level/BuildList.h"
#include "level/LevelScene.h"
#include "level/PopupInit.h"
#include "level/PopupManager.h"
#include "services/AdsManager.h"
#include "services/FakeServiceSdk.h"
#include "services/RemoteConfigManager.h"
#include "tests/game/GameStatics.h"
#include "tests/game/LevelScreenTestSupport.h"

namespace game::test {

// The game's real scenes with its process objects, a recording analytics service and a recording sound
// player; boss and flag-button levels are stand-ins built from Level 1's map under their own numbers.
class LevelEndTest : public ::testing::Test {
protected:
    // The order matters: the store, asset root, statics and random seed are set before the world
    // exists, so objects created with it start from known values. The fixed seed makes runs
    // repeatable.
    void SetUp() override {
        qe::Store::Use(std::make_unique<qe::MemoryStore>());
        qe::Resources::SetRoot(QUORREL_SOURCE_ASSETS);
        ResetGameStatics();
        ResetServices();
        qe::Random::Seed(7);
        kit::KitAudio::SetPlayer([this](std::string_view clip, qe::Vec3) { sounds.emplace_back(clip); });
        world = std::make_unique<qe::World>();
        qe::Time::SetScale(1);
        input = &world->AddSystem<FakeInput>();
        RegisterBuildList(world->Scenes());
        // The number passed with the name is the level plus 2, so Level 20 is registered with 22
        // and Level 22 with 24.
        for (int level : {20, 21, 22})
            world->Scenes().Register("Level " + std::to_string(level), level + 2,
                                     {[](qe::World& w) { LevelScene::Build(w, LevelScene::MapOf(1)); }});
        StartUp::CreateProcessObjects(*world);
        analytics = std::make_shared<FakeServiceSdk>();
        // The remote values stay as each test writes them.
        analytics->fetchOutcome = ServiceSdk::FetchStatus::Pending;
        world->CreateObject("RemoteConfigManager").Add<RemoteConfigManager>(analytics);
        Frames(1);
    }
    void TearDown() override {
        // The clock scale is global and a test may end while paused, so it goes back to 1 here.
        qe::Time::SetScale(1);
        world.reset();
        // The sound callback captures this fixture, so it is removed before the fixture goes away,
        // but after the world that may still play sounds.
        kit::KitAudio::SetPlayer(nullptr);
        ResetGameStatics();
        ResetServices();
    }
    static void ResetServices() {
        qe::ProcessSingleton<AdsManager>::ResetInstance();
        qe::ProcessSingleton<RemoteConfigManager>::ResetInstance();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Tick();
    }
    // Adding 0.5 rounds to the nearest tick: 0.4 s gives 24.5, cut to 24 ticks, and 2 s gives 120.
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
    const std::string& Scene() const { return world->Scenes().ActiveName(); }
    void Load(const std::string& scene) {
        // A failed assertion here leaves this helper but not the calling test, which goes on in
        // the old scene.
        ASSERT_TRUE(world->Scenes().Load(scene));
        Frames(3);
    }

    PlayerData& Player() { return DataManager::Instance()->playerData; }
    // Null outside a level and in a level that has no players.
    kit::Character* Hero() const {
        kit::LevelManager* level = kit::LevelManager::Instance();
        return level && !level->Players.empty() ? level->Players.front() : nullptr;
    }
    void Kill() {
        ASSERT_NE(Hero(), nullptr);
        kit::Health* health = Hero()->CharacterHealth();
        // One point more than the current health makes the hit lethal whatever health the test has
        // set.
        health->Damage(health->CurrentHealth + 1, nullptr, 0, 0);
    }
    // The popup of that type when it is on screen.
    template <class T>
    T* Shown(PopupType type) const {
        PopupManager* popups = PopupManager::Instance();
        PopupInit* popup = popups ? popups->FindPopup(type) : nullptr;
        // A popup that is hidden or already closing counts as not shown, so a test cannot act on
        // one that is on its way out. The cast also yields null when the popup found is of another
        // class.
        if (!popup || !popup->Owner().IsLiveInTree() || popup->IsClosing()) return nullptr;
        return dynamic_cast<T*>(popup);
    }
    bool Logged(const std::string& event) const {
        return std::find(analytics->events.begin(), analytics->events.end(), event) != analytics->events.end();
    }
    void ProfileGold(int gold) {
        ConnectData::Instance()->MyItem.Gold = gold;
        // Saving as well as setting lets a test tell the stored profile from gold that was merely
        // picked up in a level.
        ConnectData::Instance()->SaveUser();
    }

    std::unique_ptr<qe::World> world;
    // Owned by the world, so it must not be used once TearDown has reset the world.
    FakeInput* input = nullptr;
    std::shared_ptr<FakeServiceSdk> analytics;
    std::vector<std::string> sounds;
};

}  // namespace game::test
