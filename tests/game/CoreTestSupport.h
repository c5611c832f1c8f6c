#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/ConnectData.h"
#include "core/DataManager.h"
#include "core/DelegateManager.h"
#include "core/Relay.h"
#include "core/StartUp.h"
#include "engine/MemoryStore.h"
#include "engine/Resources.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "tests/engine/ScratchDir.h"

// Every core test starts on an empty store, no singletons, silent events and the shipped tables.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        qe::Store::Use(std::make_unique<qe::MemoryStore>());
        ResetProcess();
        qe::Resources::SetRoot(QUORREL_SOURCE_ASSETS);
    }
    void TearDown() override {
        _world.reset();
        ResetProcess();
        qe::Resources::SetRoot(QUORREL_SOURCE_ASSETS);
    }

    // One launch of the game: a fresh world whose first scene creates the process-wide loaders.
    // `prepare` runs on the new world before the loaders are created.
    void Launch(const std::function<void(qe::World&)>& prepare = {}) {
        _world.reset();
        ResetProcess();
        _world = std::make_unique<qe::World>();
        if (prepare) prepare(*_world);
        StartUp::CreateProcessObjects(*_world);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) _world->Tick();
    }
    ConnectData& Cn() { return *ConnectData::Instance(); }
    DataManager& Data() { return *DataManager::Instance(); }
    qe::World& World() { return *_world; }

    // Makes the assets root a copy of the shipped tables, with one file replaced by the given text.
    void UseAssetsWith(const std::string& resource, const std::string& text) {
        if (!_assets) {
            _assets.emplace();
            std::filesystem::copy(std::filesystem::path(QUORREL_SOURCE_ASSETS) / "Json", _assets->Path() / "Json");
            qe::Resources::SetRoot(_assets->Path());
        }
        std::ofstream(_assets->Path() / (resource + ".json")) << text;
    }

private:
    static void ResetProcess() {
        qe::ProcessSingleton<ConnectData>::ResetInstance();
        qe::ProcessSingleton<DataManager>::ResetInstance();
        qe::ProcessSingleton<DelegateManager>::ResetInstance();
        Relay::ClearAll();
        DelegateManager::ClearAll();
    }

    std::optional<qe::test::ScratchDir> _assets;
    std::unique_ptr<qe::World> _world;
};
