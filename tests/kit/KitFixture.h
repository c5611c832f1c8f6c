#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/input/InputQuery.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RectCollider.h"
#include "engine/physics/TileCollider.h"
#include "kit/Character.h"
#include "kit/RunAbility.h"
#include "kit/InputManager.h"
#include "kit/KitLayers.h"
#include "kit/PlatformController.h"

namespace kit::test {

// Input a test holds and lets go of by hand; the kit's input manager reads it instead of the world's.
class HeldInput final : public qe::InputQuery {
public:
    qe::Vec2 axes{};
    std::map<std::string, bool, std::less<>> held;

    std::span<const qe::Pointer> Pointers() const override { return {}; }
    void ClaimPointer(int) override {}
    bool GetButton(std::string_view name) const override {
        auto it = held.find(name);
        return it != held.end() && it->second;
    }
    bool GetButtonDown(std::string_view) const override { return false; }
    bool GetButtonUp(std::string_view) const override { return false; }
    float GetAxis(std::string_view name) const override {
        return name == "Horizontal" ? axes.x : name == "Vertical" ? axes.y : 0.0f;
    }
    qe::InputDevice LastDevice() const override { return qe::InputDevice::Keyboard; }
};

// A world with physics, a floor of solid tiles from x 0 to 40 with its top at y 2, an input manager fed by
// HeldInput, and helpers to add one-way tiles and characters.
class KitWorld : public ::testing::Test {
protected:
    KitWorld() : physics(qe::PhysicsSystem::Of(world)) {
        InputManager::SetSourceOverride(&input);
        qe::TileCollisionGrid solid(60, 30);
        solid.FillRect(0, 0, 40, 2, qe::TileKind::Solid);
        qe::SceneObject& ground = world.CreateObject("Ground");
        ground.SetLayer(Layers::Platforms);
        tiles = &ground.Add<qe::TileCollider>(std::move(solid));
        qe::SceneObject& oneWay = world.CreateObject("OneWay");
        oneWay.SetLayer(Layers::OneWayPlatforms);
        oneWayTiles = &oneWay.Add<qe::TileCollider>(qe::TileCollisionGrid(60, 30));
        inputManager = &world.CreateObject("Input").Add<InputManager>();
    }
    ~KitWorld() override { InputManager::SetSourceOverride(nullptr); }

    // A walking character with its feet at `feet`, its abilities added by the caller before the first frame.
    Character& Hero(qe::Vec2 feet) {
        qe::SceneObject& o = world.CreateObject("Hero");
        o.SetLayer(Layers::Player);
        o.SetTag("Player");
        o.GetTransform().pos = {feet.x, feet.y, 0};
        o.Add<qe::RectCollider>(qe::Vec2{0.8f, 1.4f}, qe::Vec2{0, 0.7f});
        controller = &o.Add<PlatformController>();
        return o.Add<Character>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Tick();
    }
    qe::Vec2 Feet(const Character& c) const { return c.GetTransform().Position().XY(); }

    qe::World world;
    qe::PhysicsSystem& physics;
    HeldInput input;
    qe::TileCollider* tiles = nullptr;
    qe::TileCollider* oneWayTiles = nullptr;
    InputManager* inputManager = nullptr;
    PlatformController* controller = nullptr;
};

}  // namespace kit::test
