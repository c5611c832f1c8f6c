#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/OrthoCamera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteView.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace qe {
namespace {

bool Near(Color a, Color b, float tolerance = 0.02f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

// A camera over a 16:9 world, a red sprite at its centre, and a canvas with a blue panel at the
// bottom-left and a white label at the top; drawn headless at 640x360.
class ScreenshotTest : public ::testing::Test {
protected:
    ScreenshotTest() : target(640, 360) {
        auto& graphics = RenderSystem::Of(world);
        graphics.SetViewport(target.Size());
        graphics.Fonts().ForceBitmapFallback(true);
        SceneObject& camera = world.CreateObject("Camera");
        camera.Add<OrthoCamera>().background = Color::FromBytes(10, 20, 30);
        graphics.Sprites().Add("test/red", PixelImage(64, 64, Color::FromBytes(255, 0, 0)), {{}, {0.5f, 0.5f}, 64});
        graphics.Sprites().Pack();
        sprite = &world.CreateObject("Sprite").Add<SpriteView>();
        sprite->sprite = graphics.Sprites().Find("test/red");
        SceneObject& ui = UiFactory::Canvas(world, "UI").Owner();
        SceneObject& panel = UiFactory::Element(ui, "Panel", {0, 0}, {0, 0}, {400, 300});
        panel.Add<UiImage>().color = Color::FromBytes(0, 0, 255);
        UiText& label = UiFactory::Label(ui, "Label", "HELLO", 90, {0.5f, 1}, {0, -20}, {800, 120});
        label.color = Color::White();
    }
    void Render() {
        world.Tick();
        auto& graphics = RenderSystem::Of(world);
        graphics.BuildFrame(world, list);
        target.Draw(list, graphics.Textures(), graphics.FrameClearColor(world));
    }

    World world;
    OffscreenTarget target;
    DrawList list;
    SpriteView* sprite = nullptr;
};

TEST_F(ScreenshotTest, DrawsWorldAndUiWhereTheyBelong) {
    Render();
    EXPECT_TRUE(Near(target.PixelAt(630, 10), Color::FromBytes(10, 20, 30)));  // camera background
    EXPECT_TRUE(Near(target.PixelAt(320, 180), Color::FromBytes(255, 0, 0)));  // sprite at the centre
    // One unit is 360 / 10.8 pixels; the 1-unit sprite spans about 33 pixels.
    EXPECT_TRUE(Near(target.PixelAt(320 + 20, 180), Color::FromBytes(10, 20, 30)));
    // The panel: 400x300 canvas units from the bottom-left = 133x100 pixels at a third of the scale.
    EXPECT_TRUE(Near(target.PixelAt(60, 320), Color::FromBytes(0, 0, 255)));
    EXPECT_TRUE(Near(target.PixelAt(150, 320), Color::FromBytes(10, 20, 30)));
    // The label is white somewhere in its box near the top centre and nowhere below it.
    int white = 0;
    for (int y = 5; y < 50; ++y)
        for (int x = 200; x < 440; ++x) white += Near(target.PixelAt(x, y), Color::White(), 0.05f);
    EXPECT_GT(white, 50);
}

TEST_F(ScreenshotTest, UiDrawsOverTheWorldAndAlphaBlends) {
    sprite->GetTransform().pos = {-7.5f, -4.0f, 0};  // under the panel
    Render();
    EXPECT_TRUE(Near(target.PixelAt(40, 330), Color::FromBytes(0, 0, 255)));
    sprite->GetTransform().pos = {0, 0, 0};
    sprite->color = Color{1, 1, 1, 0.5f};
    Render();
    // Half red over the dark background.
    EXPECT_TRUE(Near(target.PixelAt(320, 180), Color::FromBytes(133, 10, 15), 0.03f));
}

TEST_F(ScreenshotTest, WritesAPngFile) {
    Render();
    const auto file = std::filesystem::temp_directory_path() / "quorrel-screenshot-test.png";
    ASSERT_TRUE(target.SavePng(file));
    EXPECT_GT(std::filesystem::file_size(file), 100u);
    std::filesystem::remove(file);
}

TEST(SoftwareRaster, AKeptLayerLooksTheSameAsDrawingItDirectlyAndFollowsItsBounds) {
    TextureBank textures;
    auto draw = [&](bool cached, Vec2 at) {
        OffscreenTarget target(200, 100);
        DrawList list;
        if (cached) list.BeginCached(7, 1, {at.x, at.y, 60, 40});
        list.RoundedRect({at.x + 5, at.y + 5, 50, 30}, 8, Color::FromBytes(200, 60, 20), Color::FromBytes(20, 60, 200));
        list.Circle({at.x + 30, at.y + 20}, 6, Color{1, 1, 1, 0.5f});
        if (cached) list.EndCached();
        target.Draw(list, textures, Color::Black());
        return target;
    };
    const OffscreenTarget plain = draw(false, {20, 30});
    const OffscreenTarget kept = draw(true, {20, 30});
    const OffscreenTarget moved = draw(true, {100, 50});
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            ASSERT_TRUE(Near(plain.PixelAt(20 + x, 30 + y), kept.PixelAt(20 + x, 30 + y), 0.01f)) << x << "," << y;
            ASSERT_TRUE(Near(plain.PixelAt(20 + x, 30 + y), moved.PixelAt(100 + x, 50 + y), 0.01f)) << x << "," << y;
        }
}

TEST(SoftwareRaster, TrianglesSharingAnEdgeBlendEachPixelOnce) {
    TextureBank textures;
    OffscreenTarget target(64, 64);
    DrawList list;
    // Two half-transparent triangles of one quad: a seam drawn twice would show darker or lighter.
    list.Rect({0, 0, 64, 64}, Color::White());
    list.Rect({8.3f, 8.7f, 40.1f, 33.9f}, Color{0, 0, 0, 0.5f});
    target.Draw(list, textures, Color::Black());
    const Color inside = target.PixelAt(20, 20);
    for (int y = 10; y < 42; ++y)
        for (int x = 10; x < 47; ++x) ASSERT_TRUE(Near(target.PixelAt(x, y), inside, 0.005f)) << x << "," << y;
    EXPECT_TRUE(Near(target.PixelAt(5, 5), Color::White()));
    EXPECT_NEAR(inside.r, 0.5f, 0.01f);
}

}  // namespace
}  // namespace qe
