#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "bosses/BossIsland.h"
#include "bosses/BossKit.h"
#include "bosses/BossShot.h"
#include "engine/Pools.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Physics.h"
#include "kit/KitLayers.h"
#include "tests/game/LevelFixture.h"

namespace game::test {
namespace {

class BossShotTest : public LevelWorld {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        ASSERT_TRUE(world->Scenes().Load("BossTest Island"));
        Frames(2);
        // The boss stays quiet: only the shots under test fly.
        for (BossIsland* boss : world->FindAll<BossIsland>()) boss->Owner().SetLive(false);
        for (BossShot* shot : world->FindAll<BossShot>()) shot->Owner().SetLive(false);
    }
    // The top of the arena's floor under x.
    float GroundAt(float x) {
        const auto hit = qe::Physics::CastRay({x, 30}, {0, -1}, 60, qe::LayerSet{kit::Layers::Platforms});
        EXPECT_TRUE(hit.has_value());
        return hit ? hit->point.y : 0;
    }
    bool SplashNear(qe::Vec2 at) {
        for (BossShotSplash* splash : world->FindAll<BossShotSplash>()) {
            const qe::Vec2 p = splash->GetTransform().Position().XY();
            if (std::abs(p.x - at.x) < 1.5f && std::abs(p.y - at.y) < 0.5f) return true;
        }
        return false;
    }
};

// Dropped rocks and aimed shots end on the floor with a splash, instead of flying on through it until their
// lifetime is up.
TEST_F(BossShotTest, ShotsBurstWhereTheyMeetTheFloor) {
    const struct {
        const char* shot;
        float height;       // above the floor at the start
        qe::Vec2 velocity;  // nothing for a drop that only falls
    } cases[] = {
        {"Bosses/Rock", 8, {0, 0}},
        {"Bosses/FireBall", 4, {-3, -7}},
        {"Bosses/SandShot", 3, {0, -40}},  // fast enough to cross most of a tile in a frame
    };
    const float x = 12;
    const float ground = GroundAt(x);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shot);
        qe::SceneObject* shot = BossKit::Shoot(c.shot, {x, ground + c.height, 0}, c.velocity);
        ASSERT_NE(shot, nullptr);
        const float lifetime = shot->Get<BossShot>()->lifetime;
        float lowest = ground + c.height, landedX = x;
        int frames = 0;
        for (; frames < static_cast<int>(lifetime * 60) - 5 && shot->IsLive(); ++frames) {
            world->Tick();
            if (!shot->IsLive()) break;
            lowest = std::min(lowest, shot->GetTransform().Position().y);
            landedX = shot->GetTransform().Position().x;
        }
        EXPECT_FALSE(shot->IsLive()) << "still flying after " << frames << " frames";
        EXPECT_GE(lowest, ground - 0.3f) << "went into the floor";
        EXPECT_TRUE(SplashNear({landedX, ground})) << "no splash on the floor";
    }
}

// A drop of thorns is one pooled object whose thorns fall on their own: the next drop's thorns start from
// the top again, not from where the last ones landed.
TEST_F(BossShotTest, TheNextDropOfThornsStartsFromTheTop) {
    const qe::Vec3 at{16, GroundAt(16) + 7, 0};
    float firstTop = 0;
    for (int drop = 0; drop < 2; ++drop) {
        SCOPED_TRACE(drop);
        qe::SceneObject* hazard = qe::Pools::Spawn(BossKit::kPool, "Bosses/ThornDrop", at);
        ASSERT_NE(hazard, nullptr);
        ASSERT_GE(hazard->GetTransform().ChildCount(), 3u);
        qe::SceneObject& thorn = hazard->GetTransform().ChildAt(0)->Owner();
        thorn.SetLive(true);
        const float top = thorn.GetTransform().Position().y;
        if (drop == 0) firstTop = top;
        EXPECT_NEAR(top, firstTop, 1e-3f);
        EXPECT_NEAR(top, at.y, 1.0f);
        Frames(60 * 3);
        EXPECT_FALSE(thorn.IsLive()) << "the thorn ends on the floor";
        qe::Pools::Despawn(*hazard);
        Frames(1);
    }
}

}  // namespace
}  // namespace game::test
