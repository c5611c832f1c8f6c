#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineStrip.h"
#include "engine/render/OrthoCamera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteView.h"
#include "engine/render/TileLayerView.h"

namespace qe {
namespace {

class WorldVisuals : public ::testing::Test {
protected:
    WorldVisuals() {
        RenderSystem::Of(world).SetViewport({960, 540});
        camera = &world.CreateObject("Camera").Add<OrthoCamera>();
        camera->halfHeight = 2.7f;  // 100 pixels per unit
    }
    size_t Triangles() {
        RenderSystem::Of(world).BuildFrame(world, list);
        return list.TriangleCount();
    }
    World world;
    OrthoCamera* camera = nullptr;
    DrawList list;
};

TEST_F(WorldVisuals, CameraConvertsBetweenScreenAndWorld) {
    camera->GetTransform().pos = {10, 5, 0};
    const Vec2 viewport{960, 540};
    EXPECT_NEAR(camera->WorldToScreen({10, 5}, viewport).x, 480, 1e-3);
    EXPECT_NEAR(camera->WorldToScreen({11, 6}, viewport).y, 170, 1e-3);  // up one unit = 100 pixels up
    const Vec2 back = camera->ScreenToWorld({0, 540}, viewport);
    EXPECT_NEAR(back.x, 10 - 4.8f, 1e-3);
    EXPECT_NEAR(back.y, 5 - 2.7f, 1e-3);
}

TEST_F(WorldVisuals, TileLayerDrawsOnlyTheTilesTheCameraSees) {
    TileLayerView& layer = world.CreateObject("Tiles").Add<TileLayerView>();
    layer.Resize(200, 3);
    layer.palette = {Color::White()};
    for (int c = 0; c < 200; ++c) layer.Set(c, 2, 1);  // the bottom row
    layer.GetTransform().pos = {-100, -2, 0};
    // About ten columns are on screen, not two hundred; two triangles each.
    const size_t drawn = Triangles();
    EXPECT_GE(drawn, 2u * 10);
    EXPECT_LE(drawn, 2u * 12);
    EXPECT_EQ(layer.At(5, 2), 1);
    EXPECT_EQ(layer.At(5, 1), 0);
    EXPECT_EQ(layer.At(-1, 0), 0);
}

TEST_F(WorldVisuals, SortingLayerThenOrderThenDepthDecideWhoDrawsOnTop) {
    // Each visual draws one flat rectangle of its own colour; the last colour in the list is on top.
    auto add = [&](int layer, int order, float z, uint8_t id) {
        SceneObject& o = world.CreateObject("V");
        o.GetTransform().pos = {0, 0, z};
        auto& t = o.Add<TileLayerView>();
        t.Resize(1, 1);
        t.Set(0, 0, 1);
        t.palette = {Color::FromBytes(id, 0, 0)};
        t.drawLayer = layer;
        t.drawOrder = order;
    };
    add(DrawLayer::Foreground, 0, 0, 1);
    add(DrawLayer::Default, 5, 0, 2);
    add(DrawLayer::Default, 5, 3, 3);  // same order, farther away: under 2
    add(DrawLayer::Background, 9, 0, 4);
    Triangles();
    std::vector<int> reds;
    for (size_t i = 0; i < list.Vertices().size(); i += 4) reds.push_back(list.Vertices()[i].r);
    EXPECT_EQ(reds, (std::vector<int>{4, 3, 2, 1}));
}

TEST_F(WorldVisuals, ParticlesRespectTheirCapacityAndDieOfAge) {
    Random::Seed(7);
    ParticleEmitter& p = world.CreateObject("Sparks").Add<ParticleEmitter>();
    p.capacity = 10;
    p.Burst(25);
    EXPECT_EQ(p.AliveCount(), 10u);
    p.lifetime = 0.5f;
    p.Step(0.3f);
    EXPECT_EQ(p.AliveCount(), 10u);
    p.Step(0.5f);  // past 1.2 x 0.8 s, the longest a particle of the old lifetime can live
    p.Step(0.3f);
    EXPECT_EQ(p.AliveCount(), 0u);
    p.rate = 20;
    p.lifetime = 5;
    p.Step(0.5f);
    EXPECT_EQ(p.AliveCount(), 10u);  // 10 emitted in half a second at 20 per second
}

TEST_F(WorldVisuals, ANegativeScaleMirrorsASprite) {
    auto& graphics = RenderSystem::Of(world);
    graphics.Sprites().Add("t/s", PixelImage(64, 32), {{}, {0, 0}, 64});  // pivot bottom-left
    graphics.Sprites().Pack();
    SpriteView& s = world.CreateObject("S").Add<SpriteView>();
    s.sprite = graphics.Sprites().Find("t/s");
    Vec2 c[4];
    s.WorldCorners(c);
    EXPECT_NEAR(c[1].x, 1, 1e-4);
    s.GetTransform().scale = {-1, 1, 1};
    s.WorldCorners(c);
    EXPECT_NEAR(c[1].x, -1, 1e-4);  // the right edge went to the left of the pivot
    EXPECT_NEAR(c[2].y, 0.5f, 1e-4);
}

TEST_F(WorldVisuals, LinesFollowTheirTransform) {
    LineStrip& line = world.CreateObject("L").Add<LineStrip>();
    line.points = {{0, 0}, {1, 0}, {1, 1}};
    line.GetTransform().pos = {1, 0, 0};
    EXPECT_EQ(Triangles(), 4u);
    // The first segment starts at x = 1 world unit: 100 pixels right of the centre.
    float minX = 1e9f;
    for (const DrawVertex& v : list.Vertices()) minX = std::min(minX, v.x);
    EXPECT_NEAR(minX, 580, 5);
}

}  // namespace
}  // namespace qe
