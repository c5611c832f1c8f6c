#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/OrthoCamera.h"
#include "engine/render/RenderSystem.h"
#include "level/BackdropVisual.h"
#include "level/DecorVisual.h"
#include "level/TerrainVisual.h"

namespace game::test {
namespace {

// A scrolling level shows its ground, backdrop and decorations from images kept frames ago. After the
// camera has moved, a frame drawn from those images must look like the same frame painted from
// scratch: chunks and strips land where they belong, and no seam opens between them.
// Every theme's backdrop is checked: each has its own kinds of kept layers (ceilings and trunks tied to
// the screen, rivers, crests with things standing on them).
class KeptLevelArtTest : public ::testing::TestWithParam<LevelTheme> {
protected:
    KeptLevelArtTest() {
        qe::RenderSystem::Of(world).SetViewport({kW, kH});
        camera = &world.CreateObject("Camera").Add<qe::OrthoCamera>();
        camera->halfHeight = 3.0f;
        world.CreateObject("Backdrop").Add<BackdropVisual>().theme = GetParam();
        // Ground with a step, a pit, a stone block and a plank, wider than the screen.
        constexpr int w = 40, h = 8;
        std::vector<TerrainMaterial> materials(w * h, TerrainMaterial::None);
        std::vector<qe::TileKind> kinds(w * h, qe::TileKind::Empty);
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < (x > 20 ? 3 : 2); ++y) {
                if (x >= 12 && x <= 14) continue;
                materials[y * w + x] = x == 25 && y == 2 ? TerrainMaterial::Stone : TerrainMaterial::Grass;
                kinds[y * w + x] = qe::TileKind::Solid;
            }
        for (int x = 16; x < 19; ++x) materials[4 * w + x] = TerrainMaterial::Wood;
        auto& ground = world.CreateObject("Ground").Add<TerrainVisual>();
        ground.SetTheme(GetParam());
        ground.SetCells(w, h, materials, kinds);
        for (const float x : {5.0f, 9.5f, 23.0f}) {
            qe::SceneObject& o = world.CreateObject("Decor");
            o.GetTransform().pos = {x, 2, 0};
            auto& decor = o.Add<DecorVisual>();
            decor.kind = x > 20 ? DecorVisual::Kind::Fence : DecorVisual::Kind::Bush;
            decor.theme = GetParam();
        }
        world.Tick();
    }
    void LookAt(float x) { camera->GetTransform().pos = {x, 3.2f, 0}; }
    void Draw(qe::OffscreenTarget& target) {
        auto& graphics = qe::RenderSystem::Of(world);
        graphics.BuildFrame(world, list);
        target.Draw(list, graphics.Textures(), graphics.FrameClearColor(world));
    }

    static constexpr int kW = 480, kH = 270;
    qe::World world;
    qe::OrthoCamera* camera = nullptr;
    qe::DrawList list;
};

TEST_P(KeptLevelArtTest, AScrolledFrameFromKeptImagesLooksLikeOnePaintedAfresh) {
    qe::OffscreenTarget scrolling(kW, kH);
    // Steps of odd sizes, so that chunks and strips come to rest at every kind of pixel offset.
    for (const float x : {8.0f, 8.37f, 9.91f, 12.2f, 15.05f}) {
        LookAt(x);
        Draw(scrolling);
    }
    EXPECT_GT(scrolling.Backend().CacheRedraws(), 0u);
    qe::OffscreenTarget fresh(kW, kH);
    Draw(fresh);
    int differ = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const qe::Color a = scrolling.PixelAt(x, y), b = fresh.PixelAt(x, y);
            differ += std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) > 3.0f / 255;
        }
    EXPECT_EQ(differ, 0) << "pixels unlike a frame painted afresh";
}

INSTANTIATE_TEST_SUITE_P(Themes, KeptLevelArtTest,
                         ::testing::Values(LevelTheme::Meadow, LevelTheme::Forest, LevelTheme::Dusk, LevelTheme::Cave,
                                           LevelTheme::River, LevelTheme::Treetops, LevelTheme::Night,
                                           LevelTheme::Woods),
                         [](const ::testing::TestParamInfo<LevelTheme>& info) {
                             return std::to_string(static_cast<int>(info.param));
                         });

}  // namespace
}  // namespace game::test
