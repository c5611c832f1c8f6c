/*
 * Builds a small world by hand, without loading a scene, for tests of how the hero moves and
 * jumps. The constructor lays the floor, adds an input manager fed by the held input, and starts
 * counting jump events; SpawnHero then places the hero, and has to come before Feet or any use of
 * the hero pointers. A test changes the input, steps the world frame by frame and reads the
 * position, the jump count and the places where effects appeared.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/EventBus.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/input/InputQuery.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/TileCollider.h"
#include "kit/Character.h"
#include "kit/CharacterEvent.h"
#include "kit/InputManager.h"
#include "kit/KitLayers.h"
#include "kit/PlatformController.h"
#include "player/CharacterJumpCustom.h"
#include "player/HeroBuilder.h"

namespace game::test {

// Input held and let go of by the test; the kit's input manager reads it.
class HeldInput final : public qe::InputQuery {
public:
    qe::Vec2 axes{};
    bool jump = false;

    std::span<const qe::Pointer> Pointers() const override { return {}; }
    void ClaimPointer(int) override {}
    bool GetButton(std::string_view name) const override { return name == "Jump" && jump; }
    // Edges are not reported, so a jump press shows only as the held state changing from one frame
    // to the next.
    bool GetButtonDown(std::string_view) const override { return false; }
    bool GetButtonUp(std::string_view) const override { return false; }
    float GetAxis(std::string_view name) const override {
        // Axes other than these two read as zero.
        return name == "Horizontal" ? axes.x : name == "Vertical" ? axes.y : 0.0f;
    }
    qe::InputDevice LastDevice() const override { return qe::InputDevice::Keyboard; }
};

// Counts the ground effects spawned under air jumps, and where they appeared.
class EffectProbe final : public qe::Component {
public:
    // Static because the probes are made by the template, out of the test's reach. It therefore
    // outlasts a test, and the fixture's constructor clears it.
    static inline std::vector<qe::Vec3> spawned;
    void OnEnable() override { spawned.push_back(GetTransform().Position()); }
};

// The game's hero on a floor of solid tiles (x 0..40, top at y 2), with a one-way ledge and jump events
// counted.
class HeroWorld : public ::testing::Test {
protected:
    // The reference is bound from world, so world has to stay declared ahead of physics.
    HeroWorld() : physics(qe::PhysicsSystem::Of(world)) {
        kit::InputManager::SetSourceOverride(&input);
        EffectProbe::spawned.clear();
        qe::Resources::RegisterTemplate("Test/Puff", [](qe::SceneObject& o) { o.Add<EffectProbe>(); });
        qe::TileCollisionGrid solid(80, 40);
        // Two rows of 40 columns starting at the origin; the rest of the 80 by 40 grid is left
        // unfilled, so there is no floor from x 40 onwards.
        solid.FillRect(0, 0, 40, 2, qe::TileKind::Solid);
        qe::SceneObject& ground = world.CreateObject("Ground");
        ground.SetLayer(kit::Layers::Platforms);
        tiles = &ground.Add<qe::TileCollider>(std::move(solid));
        qe::SceneObject& ledges = world.CreateObject("Ledges");
        ledges.SetLayer(kit::Layers::OneWayPlatforms);
        // No tile is filled in here; a test that wants a ledge puts it in through oneWay.
        oneWay = &ledges.Add<qe::TileCollider>(qe::TileCollisionGrid(80, 40));
        world.CreateObject("Input").Add<kit::InputManager>();
        qe::EventBus::Listen<kit::CharacterEvent>(this, [this](kit::CharacterEvent e) {
            if (e.EventType == kit::CharacterEventType::Jump) ++jumps;
        });
    }
    ~HeroWorld() override {
        qe::EventBus::StopListening<kit::CharacterEvent>(this);
        // Members are destroyed in reverse order, so input goes before world. Taking the override
        // off here keeps the input manager from holding a pointer to a dead object.
        kit::InputManager::SetSourceOverride(nullptr);
    }

    void SpawnHero(qe::Vec2 feet) {
        qe::SceneObject& o = world.CreateObject("Hero");
        // The components fetched below exist only once Build has run.
        HeroBuilder::Build(o, feet);
        hero = o.Get<kit::Character>();
        controller = o.Get<kit::PlatformController>();
        jump = o.Get<CharacterJumpCustom>();
        // Points the jump effect at the template registered in the constructor, so that each puff
        // leaves its position in EffectProbe::spawned.
        jump->effectGround = "Test/Puff";
        // A few frames run before the test takes over, so the first check does not fall on the
        // frame of creation.
        Frames(3);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Tick();
    }
    // A press held for `hold` frames, then released for `rest` frames.
    void Press(int hold = 3, int rest = 12) {
        // With the defaults a press takes 15 frames, 3 held and 12 released. The release matters:
        // without it a second Press would look like one long hold.
        input.jump = true;
        Frames(hold);
        input.jump = false;
        Frames(rest);
    }
    qe::Vec2 Feet() const { return hero->GetTransform().Position().XY(); }

    qe::World world;
    qe::PhysicsSystem& physics;
    HeldInput input;
    qe::TileCollider* tiles = nullptr;
    qe::TileCollider* oneWay = nullptr;
    kit::Character* hero = nullptr;
    kit::PlatformController* controller = nullptr;
    CharacterJumpCustom* jump = nullptr;
    int jumps = 0;
};

}  // namespace game::test
