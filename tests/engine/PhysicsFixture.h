/*
 * Gives physics tests a fresh world with a physics system, helpers that put named shapes into it,
 * and a recorder that turns callbacks into lines of text. Events run from the physics step through
 * the recorders into one shared log, so a test can compare their order as well as their content.
 * The shape helpers place an object and set its layer before they add its collider.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/DiscCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RectCollider.h"
#include "engine/physics/TileCollider.h"

namespace qe::test {

// Writes every physics callback its object receives as "<object> <event> <other object>".
class ContactRecorder final : public Component {
public:
    // Keeps a reference, so the log must outlive the component.
    explicit ContactRecorder(std::vector<std::string>& log) : _log(log) {}
    void OnSensorEnter(Collider& other) override { Write("enter", other); }
    void OnSensorStay(Collider& other) override { Write("stay", other); }
    void OnSensorExit(Collider& other) override { Write("exit", other); }
    void OnContactBegin(const Collision& c) override {
        Write("hit", *c.other);
        // Set on begin alone; stay and end leave the landing normal in place.
        lastNormal = c.normal;
    }
    void OnContactStay(const Collision& c) override { Write("touch", *c.other); }
    void OnContactEnd(const Collision& c) override { Write("part", *c.other); }

    Vec2 lastNormal{};

private:
    void Write(const char* what, Collider& other) {
        _log.push_back(Owner().Name() + " " + what + " " + other.Owner().Name());
    }
    std::vector<std::string>& _log;
};

class PhysicsTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the world exists before this reference is bound
    // to its system.
    PhysicsTest() : physics(world.AddSystem<PhysicsSystem>()) {}

    SceneObject& Place(const std::string& name, Vec2 at, int layer = 0) {
        SceneObject& o = world.CreateObject(name);
        o.GetTransform().pos = {at.x, at.y, 0};
        o.SetLayer(layer);
        return o;
    }
    SceneObject& Box(const std::string& name, Vec2 at, Vec2 size = {1, 1}, int layer = 0) {
        SceneObject& o = Place(name, at, layer);
        o.Add<RectCollider>(size);
        return o;
    }
    SceneObject& Disc(const std::string& name, Vec2 at, float radius, int layer = 0) {
        SceneObject& o = Place(name, at, layer);
        o.Add<DiscCollider>(radius);
        return o;
    }
    // A grid with a floor along row 0, so its top is y = 1.
    TileCollider& Tiles(int width, int height, Vec2 origin = {}, int layer = 0) {
        SceneObject& o = Place("tiles", {}, layer);
        auto& tiles = o.Add<TileCollider>(TileCollisionGrid(width, height, origin));
        tiles.Grid().FillRect(0, 0, width, 1, TileKind::Solid);
        return tiles;
    }
    // A second call on the same object adds a second recorder, and its events are then logged
    // twice.
    std::vector<std::string>& Record(SceneObject& o) {
        o.Add<ContactRecorder>(log);
        return log;
    }
    Vec2 PositionOf(SceneObject& o) { return o.GetTransform().Position().XY(); }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) world.Tick();
    }

    std::vector<std::string> log;  // outlives the world, whose teardown may still reach the recorders
    World world;
    PhysicsSystem& physics;
};

}  // namespace qe::test
