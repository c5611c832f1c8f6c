#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/DelegateManager.h"
#include "core/Relay.h"
#include "engine/MemoryStore.h"
#include "engine/Resources.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/WorldSystem.h"
#include "engine/input/InputQuery.h"
#include "kit/LoadingSceneManager.h"
#include "level/ClickDupDialogFix.h"
#include "level/LevelTemplates.h"
#include "level/ManagerClickDialog.h"
#include "tests/game/GameStatics.h"

// Buttons held by the test, read by the screens as the world's input.
class FakeInput final : public qe::WorldSystem, public qe::InputQuery {
public:
    std::set<std::string, std::less<>> held;

    void BeginFrame(qe::World&) override {
        _down.clear();
        for (const auto& b : held)
            if (!_last.count(b)) _down.insert(b);
        _last = held;
    }
    std::span<const qe::Pointer> Pointers() const override { return {}; }
    void ClaimPointer(int) override {}
    bool GetButton(std::string_view name) const override { return _last.count(name) > 0; }
    bool GetButtonDown(std::string_view name) const override { return _down.count(name) > 0; }
    bool GetButtonUp(std::string_view) const override { return false; }
    float GetAxis(std::string_view) const override { return 0; }
    qe::InputDevice LastDevice() const override { return qe::InputDevice::Keyboard; }

private:
    std::set<std::string, std::less<>> _last, _down;
};

// A world with the game's first scenes as empty stand-ins (the loading screen is the real one), the
// level templates registered, and every static of the screens back at rest.
class LevelScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        qe::Store::Use(std::make_unique<qe::MemoryStore>());
        qe::Resources::SetRoot(QUORREL_SOURCE_ASSETS);
        ResetStatics();
        RegisterLevelTemplates();
        input = &world.AddSystem<FakeInput>();
        RegisterScene("Menu", 0);
        RegisterScene("WorldMap", 2);
        RegisterScene("Level 1", 3);
    }
    void TearDown() override { ResetStatics(); }

    void RegisterScene(const std::string& name, int index) {
        world.Scenes().Register(name, index, {[this, name](qe::World& w) {
                                    w.CreateObject(name + " root");
                                    loads.push_back(name);
                                }});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Tick();
    }
    // Whole frames of 1/60 s that cover this many seconds.
    void Seconds(double s) { Frames(static_cast<int>(std::ceil(s * 60.0 - 1e-6))); }

    static void ResetStatics() { ResetGameStatics(); }

    qe::World world;
    FakeInput* input = nullptr;
    std::vector<std::string> loads;  // scenes built, in order
};
