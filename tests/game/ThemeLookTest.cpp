#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "level/LevelTheme.h"
#include "level/ThemeTestScenes.h"
#include "level/WaterVisual.h"
#include "tests/game/LevelFixture.h"

namespace game::test {
namespace {

constexpr int kW = 480, kH = 216;

float Luma(qe::Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// Each theme's gallery map, a second into the level, drawn offscreen at a phone's shape.
class ThemeLookTest : public LevelWorld {
protected:
    std::vector<qe::Color> Shoot(std::string_view theme) {
        world = std::make_unique<qe::World>();
        RegisterBuildList(world->Scenes());
        auto& graphics = qe::RenderSystem::Of(*world);
        graphics.SetViewport({kW, kH});
        world->Scenes().Load("Theme " + std::string(theme));
        Frames(60);
        qe::DrawList list;
        graphics.BuildFrame(*world, list);
        qe::OffscreenTarget target(kW, kH);
        target.Draw(list, graphics.Textures(), graphics.FrameClearColor(*world));
        std::vector<qe::Color> pixels;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) pixels.push_back(target.PixelAt(x, y));
        return pixels;
    }
};

TEST_F(ThemeLookTest, EveryThemeDrawsAFullPictureOfItsOwnWithItsWater) {
    std::vector<std::vector<qe::Color>> shots;
    for (const std::string_view theme : ThemeTestScenes::kThemes) {
        shots.push_back(Shoot(theme));
        // The map's water takes the theme, so its colour suits the place.
        const auto waters = world->FindAll<WaterVisual>();
        ASSERT_EQ(waters.size(), 1u) << theme;
        EXPECT_EQ(waters[0]->theme, ThemeNamed(theme)) << theme;
        // A picture, not a cleared screen: the light and dark parts lie far apart.
        float lo = 1, hi = 0;
        for (const qe::Color& c : shots.back()) {
            lo = std::min(lo, Luma(c));
            hi = std::max(hi, Luma(c));
        }
        EXPECT_GT(hi - lo, 0.4f) << theme;
    }
    // The same ground and decorations in every map: what differs is the look, and every look differs
    // from every other one over a good part of the screen.
    for (size_t a = 0; a < shots.size(); ++a)
        for (size_t b = a + 1; b < shots.size(); ++b) {
            int differ = 0;
            for (size_t i = 0; i < shots[a].size(); ++i) {
                const qe::Color p = shots[a][i], q = shots[b][i];
                differ += std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b) > 0.1f;
            }
            EXPECT_GT(differ, kW * kH / 5)
                << ThemeTestScenes::kThemes[a] << " looks like " << ThemeTestScenes::kThemes[b];
        }
}

TEST(ThemeNames, EveryThemeIsFoundByItsNameAndAnUnknownOneFallsBackToTheMeadow) {
    for (size_t i = 0; i < ThemeTestScenes::kThemes.size(); ++i)
        EXPECT_EQ(ThemeNamed(ThemeTestScenes::kThemes[i]), static_cast<LevelTheme>(i));
    EXPECT_EQ(ThemeNamed("Volcano"), LevelTheme::Meadow);
    EXPECT_EQ(ThemeNamed(""), LevelTheme::Meadow);
}

}  // namespace
}  // namespace game::test
