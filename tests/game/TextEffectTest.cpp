/*
 * Follows a floating damage number from the pool to the screen and back. Show spawns it at a world
 * position, which the main camera turns into a canvas position, so the fixture has to supply a
 * tagged camera first. Time is then stepped to check the rise, the fade and the return.
 */
#include <gtest/gtest.h>

#include "engine/Pools.h"
#include "engine/SceneObject.h"
#include "engine/render/OrthoCamera.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "level/TextEffect.h"
#include "tests/game/LevelScreenTestSupport.h"

namespace {

class TextEffectTest : public LevelScreenTest {
protected:
    void SetUp() override {
        LevelScreenTest::SetUp();
        world.Scenes().Load("Level 1");
        qe::SceneObject& camera = world.CreateObject("MainCamera");
        camera.SetTag("MainCamera");
        // This shows 10.8 world units over a canvas 1080 high, hence 100 canvas units for each.
        camera.Add<qe::OrthoCamera>().halfHeight = 5.4f;
        Frames(1);
    }
};

TEST_F(TextEffectTest, ShowsTheDamageRisesFadesAndGoesBackToThePool) {
    TextEffect* hit = TextEffect::Show(world, {2, 1, 0}, 25, false, false, 1);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(qe::Pools::IsSpawned(hit->Owner()));
    EXPECT_EQ(hit->text->text, "-25");
    EXPECT_EQ(hit->text->fontSize, 80);
    // At the standard zoom one world unit is 100 canvas units, measured from the screen's centre.
    const qe::Vec2 at = hit->Owner().Get<qe::UiRect>()->AnchoredPosition();
    EXPECT_NEAR(at.x, 960 + 200, 1);
    EXPECT_NEAR(at.y, 540 + 100, 1);
    Seconds(0.25);
    EXPECT_NEAR(hit->text->Owner().GetTransform().scale.x, 1, 1e-3f);
    EXPECT_EQ(hit->text->Owner().GetTransform().pos.y, 0);  // the rise waits 0.3 s
    Seconds(0.5);
    EXPECT_GT(hit->text->Owner().GetTransform().pos.y, TextEffect::kRise * 0.9f);
    EXPECT_LT(hit->text->color.a, 0.05f);  // faded out by 0.7 s
    EXPECT_TRUE(hit->Owner().IsLive());
    // 0.85 s in total: still live at 0.75, returned by now.
    Seconds(0.1);
    EXPECT_FALSE(hit->Owner().IsLive());
    EXPECT_FALSE(qe::Pools::IsSpawned(hit->Owner()));
}

TEST_F(TextEffectTest, AReusedNumberStartsOverAndCriticalHitsAreBigger) {
    TextEffect* first = TextEffect::Show(world, {0, 0, 0}, 5, false, false, -1);
    Seconds(1.0);
    TextEffect* again = TextEffect::Show(world, {0, 0, 0}, 40, false, true, 1);
    // The same object comes back from the pool, so the faded colour and raised position of its
    // last run must be undone.
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->text->text, "-40");
    EXPECT_EQ(again->text->fontSize, 90);
    EXPECT_NEAR(again->text->color.a, 1, 1e-3f);
    EXPECT_EQ(again->text->Owner().GetTransform().pos.y, 0);
}

}  // namespace
