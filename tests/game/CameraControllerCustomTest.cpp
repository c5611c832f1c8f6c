/*
 * Checks where a following camera puts the hero on screen, how it stops at the level bounds and
 * how a shake dies out. Build makes a level, a hero and a camera, then the tests let frames run
 * and turn world positions into screen fractions. Build must come first in a test, since it fills
 * the target and camera pointers the helpers read.
 */
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/OrthoCamera.h"
#include "kit/Character.h"
#include "kit/LevelManager.h"
#include "player/CameraControllerCustom.h"
#include "tests/game/LevelFixture.h"

namespace game::test {
namespace {

class CameraControllerCustomTest : public LevelWorld {
protected:
    void Build(kit::LevelBounds bounds, qe::Vec2 hero) {
        qe::SceneObject& level = world->CreateObject("Level");
        level.Add<kit::LevelManager>().Bounds = bounds;
        qe::SceneObject& h = world->CreateObject("Hero");
        h.GetTransform().pos = {hero.x, hero.y, 0};
        target = &h.Add<kit::Character>();
        qe::SceneObject& cam = world->CreateObject("MainCamera");
        cam.Add<qe::OrthoCamera>();
        camera = &cam.Add<CameraControllerCustom>();
        camera->Zoom = 6;
        Frames(1);
    }
    // Where the hero is on screen, as a fraction of its width from the left.
    float HeroOnScreen() const {
        // The view reaches half.x to each side of the camera, so its left edge is at x - half.x
        // and its width is 2 * half.x. With the camera at 100, half.x 10 and the hero at 96, the
        // result is (96 - 90) / 20 = 0.3.
        const qe::Vec2 half = camera->HalfViewSize();
        const float left = camera->GetTransform().Position().x - half.x;
        return (target->GetTransform().Position().x - left) / (2 * half.x);
    }
    float HeroHeightOnScreen() const {
        const qe::Vec2 half = camera->HalfViewSize();
        const float bottom = camera->GetTransform().Position().y - half.y;
        return (target->GetTransform().Position().y - bottom) / (2 * half.y);
    }

    kit::Character* target = nullptr;
    CameraControllerCustom* camera = nullptr;
};

TEST_F(CameraControllerCustomTest, TheHeroSitsAt30PercentFacingRightAndGlidesTo70WhenItTurns) {
    Build({{0, 0}, {200, 40}}, {100, 20});
    Frames(300);
    EXPECT_NEAR(HeroOnScreen(), 0.3f, 0.01f);
    EXPECT_NEAR(HeroHeightOnScreen(), 0.4f, 0.01f);
    EXPECT_FLOAT_EQ(camera->cameraSpeed, 0.3f);
    target->Face(false);
    // Six frames are 0.1 s: enough to have left 0.3, too few to pass 0.6 unless the camera jumped.
    Frames(6);
    const float early = HeroOnScreen();
    EXPECT_GT(early, 0.3f);
    EXPECT_LT(early, 0.6f) << "the camera glides rather than jumps";
    Frames(300);
    EXPECT_NEAR(HeroOnScreen(), 0.7f, 0.01f);
    EXPECT_FLOAT_EQ(camera->cameraSpeed, 0.7f);
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().z, kit::CameraController::kDepth);
}

TEST_F(CameraControllerCustomTest, AtTheLevelsEdgeTheCameraStopsAtTheBoundAndTheHeroLeavesTheAnchor) {
    Build({{0, 0}, {200, 40}}, {2, 2});
    Frames(300);
    // The camera's position is the centre of its view, so x = half.x puts the left edge of the
    // view exactly on the bound at 0.
    const qe::Vec2 half = camera->HalfViewSize();
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().x, half.x);
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().y, half.y);
    EXPECT_LT(HeroOnScreen(), 0.2f);
    target->GetTransform().SetPosition({199, 39, 0});
    Frames(300);
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().x, 200 - half.x);
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().y, 40 - half.y);
}

TEST_F(CameraControllerCustomTest, AShakeStartsWithinIntensityTimesDurationAndFades) {
    Build({}, {100, 20});
    Frames(300);
    const qe::Vec3 rest = camera->GetTransform().Position();
    camera->Shake({0.5f, 1.0f, 2.0f});
    Frames(1);
    const float first = (camera->GetTransform().Position() - rest).Length();
    EXPECT_GT(first, 0.0f);
    EXPECT_LE(first, 0.5f + 0.01f);
    // At decay 2 the shake is over after 30 frames; 40 leaves a margin.
    Frames(40);
    EXPECT_LE(camera->shakeDuration, 0.0f) << "decay 2 ends a 1 s shake in half a second";
}

}  // namespace
}  // namespace game::test
