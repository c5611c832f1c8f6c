/*
 * Gives level tests a world that has the scenes registered but none loaded, and the helper that
 * ticks it.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "core/DelegateManager.h"
#include "engine/MemoryStore.h"
#include "engine/Resources.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "level/BuildList.h"

namespace game::test {

// A fresh world with the game's scenes, an empty store and the shipped assets.
class LevelWorld : public ::testing::Test {
protected:
    void SetUp() override {
        qe::Store::Use(std::make_unique<qe::MemoryStore>());
        qe::Resources::SetRoot(QUORREL_SOURCE_ASSETS);
        // Delegates outlive a world, so they are cleared on both sides of a test.
        DelegateManager::ClearAll();
        world = std::make_unique<qe::World>();
        RegisterBuildList(world->Scenes());
    }
    void TearDown() override {
        world.reset();
        DelegateManager::ClearAll();
        // A derived fixture may have pointed the root at a folder of its own.
        qe::Resources::SetRoot(QUORREL_SOURCE_ASSETS);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Tick();
    }

    std::unique_ptr<qe::World> world;
};

}  // namespace game::test
