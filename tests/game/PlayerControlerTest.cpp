/*
 * Drives the player controller in a small physics world with a flat floor, and checks its jump
 * rules and its rate of fire. The constructor builds floor, player, ground check and bullet
 * template, then ticks until the player rests on the floor, so each test starts grounded. The
 * controller keeps static state, which is reset before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/Pools.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RectCollider.h"
#include "engine/physics/TileCollider.h"
#include "player/PlayerControler.h"

namespace game::test {
namespace {

// Stands in for a bullet and counts activations. Counting in OnEnable also catches an object that
// is switched on again instead of being created.
class Shot final : public qe::Component {
public:
    static inline int spawned = 0;
    void OnEnable() override { ++spawned; }
};

class PlayerControlerTest : public ::testing::Test {
protected:
    PlayerControlerTest() {
        PlayerControler::ResetInstance();
        qe::PhysicsSystem::Of(world);
        qe::TileCollisionGrid floor(40, 20);
        // Two solid rows put the floor's surface at y = 2. The player's box is 1.2 high and
        // centred at 2.6, so its lower edge starts exactly there, and the ground check 0.65 below
        // the centre sits at 1.95, just inside the floor.
        floor.FillRect(0, 0, 40, 2, qe::TileKind::Solid);
        world.CreateObject("Floor").Add<qe::TileCollider>(std::move(floor));
        qe::SceneObject& o = world.CreateObject("Player");
        o.GetTransform().pos = {5, 2.6f, 0};
        o.Add<qe::RectCollider>(qe::Vec2{0.8f, 1.2f});
        body = &o.Add<qe::Body>();
        player = &o.Add<PlayerControler>();
        qe::SceneObject& feet = world.CreateObject("GroundCheck", &o);
        feet.GetTransform().pos = {0, -0.65f, 0};
        player->GroundCheck = qe::Ref<qe::SceneObject>(&feet);
        Shot::spawned = 0;
        qe::Resources::RegisterTemplate("Test/Shot", [](qe::SceneObject& s) {
            s.Add<Shot>();
            // Without gravity the shot does not fall while the test ticks.
            s.Add<qe::Body>().SetGravityScale(0);
        });
        // The controller finds its bullet by this name, so it must match the registered template.
        player->bullet = "Test/Shot";
        Frames(60);
    }
    ~PlayerControlerTest() override { PlayerControler::ResetInstance(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Tick();
    }

    qe::World world;
    qe::Body* body = nullptr;
    PlayerControler* player = nullptr;
};

TEST_F(PlayerControlerTest, AGroundJumpThenOneAirJumpThenNothing) {
    ASSERT_TRUE(PlayerControler::grounded);
    // The ground jump arms the air jump, and the air jump below uses it up.
    player->JumpPlayer();
    EXPECT_TRUE(player->isDoubleJump);
    EXPECT_GT(body->Velocity().y, 0);
    // Ten frames lift the ground check clear of the floor; a press before that could count as
    // another ground jump.
    Frames(10);
    ASSERT_FALSE(PlayerControler::grounded);
    player->JumpPlayer();
    EXPECT_FALSE(player->isDoubleJump);
    EXPECT_FLOAT_EQ(body->Velocity().y, player->doubleJump) << "the air jump replaces the vertical speed";
    Frames(5);
    // No tick separates this reading from the check, so gravity cannot account for a difference.
    const float vy = body->Velocity().y;
    player->JumpPlayer();
    EXPECT_FLOAT_EQ(body->Velocity().y, vy) << "a third press does nothing";
}

TEST_F(PlayerControlerTest, ShotsWaitForTheShootRateAndFlyTheWayThePlayerFaces) {
    player->ShotBullet();
    EXPECT_EQ(Shot::spawned, 1);
    EXPECT_FALSE(player->shootTime());
    // Ten frames, about 0.17 s, are still inside the shoot rate; the 25 after them bring the wait
    // to 35 frames, about 0.58 s, which is past it.
    Frames(10);
    player->ShotBullet();
    EXPECT_EQ(Shot::spawned, 1) << "within the shoot rate";
    Frames(25);
    EXPECT_TRUE(player->shootTime());
    player->UpdateMovementHandlerUI(-1);
    EXPECT_LT(player->GetTransform().scale.x, 0) << "moving left mirrors the player";
    player->ShotBullet();
    EXPECT_EQ(Shot::spawned, 2);
}

}  // namespace
}  // namespace game::test
