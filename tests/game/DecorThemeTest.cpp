#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/OrthoCamera.h"
#include "engine/render/RenderSystem.h"
#include "level/DecorVisual.h"

namespace game::test {
namespace {

// One decoration drawn alone in a theme's light, looked at through a pixel of its art.
qe::Color PixelOf(DecorVisual::Kind kind, LevelTheme theme, qe::Vec2 probe) {
    constexpr int kW = 320, kH = 240;
    qe::World world;
    qe::RenderSystem::Of(world).SetViewport({kW, kH});
    auto& camera = world.CreateObject("Camera").Add<qe::OrthoCamera>();
    camera.halfHeight = 1.5f;
    camera.GetTransform().pos = {0, 1.2f, 0};
    auto& decor = world.CreateObject("Decor").Add<DecorVisual>();
    decor.kind = kind;
    decor.theme = theme;
    world.Tick();
    qe::DrawList list;
    qe::OffscreenTarget target(kW, kH);
    auto& graphics = qe::RenderSystem::Of(world);
    graphics.BuildFrame(world, list);
    target.Draw(list, graphics.Textures(), graphics.FrameClearColor(world));
    // The camera shows 4 x 3 units around (0, 1.2): a world point to its pixel.
    const float ppu = kH / 3.0f;
    return target.PixelAt(static_cast<int>(kW / 2 + probe.x * ppu), static_cast<int>(kH / 2 - (probe.y - 1.2f) * ppu));
}

float Brightness(qe::Color c) { return c.r + c.g + c.b; }

// A night's bushes and fences go dark and blue with the moonlit hills, a dusk's warm: they no longer
// keep the noon colours of the meadow.
TEST(DecorThemeTest, SceneryTakesItsThemesLight) {
    for (const auto kind : {DecorVisual::Kind::Bush, DecorVisual::Kind::Fence}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const qe::Vec2 probe = kind == DecorVisual::Kind::Bush ? qe::Vec2{0, 0.5f} : qe::Vec2{-1.35f, 0.5f};
        const qe::Color day = PixelOf(kind, LevelTheme::Meadow, probe);
        const qe::Color night = PixelOf(kind, LevelTheme::Night, probe);
        const qe::Color dusk = PixelOf(kind, LevelTheme::Dusk, probe);
        EXPECT_LT(Brightness(night), Brightness(day) * 0.8f);
        EXPECT_GT(night.b / Brightness(night), day.b / Brightness(day)) << "bluer at night";
        EXPECT_LT(Brightness(dusk), Brightness(day));
        EXPECT_GT(dusk.r / Brightness(dusk), day.r / Brightness(day)) << "warmer at dusk";
    }
}

// A lantern's lamp shines by its own light: as bright at night as by day.
TEST(DecorThemeTest, ALanternsLampKeepsItsLightAtNight) {
    const qe::Vec2 lamp{0.36f, 1.45f};
    const qe::Color day = PixelOf(DecorVisual::Kind::Lantern, LevelTheme::Meadow, lamp);
    const qe::Color night = PixelOf(DecorVisual::Kind::Lantern, LevelTheme::Night, lamp);
    EXPECT_NEAR(Brightness(night), Brightness(day), 0.05f);
    EXPECT_GT(Brightness(night), 2.0f) << "the probe is on the lamp";
}

}  // namespace
}  // namespace game::test
