#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/OrthoCamera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "tests/game/LevelFixture.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// The GL driver keeps allocations of its own to the end of the process (and unloads the code that made
// them, so they cannot be told apart by name): the leak checker looks away while it sets up.
struct IgnoreDriverLeaks {
#if defined(__SANITIZE_ADDRESS__)
    IgnoreDriverLeaks() { __lsan_disable(); }
    ~IgnoreDriverLeaks() { __lsan_enable(); }
#endif
};

}  // namespace

namespace game::test {
namespace {

// The GPU path is what phones ship: a level frame drawn through SDL's GL renderer (Mesa's software GL
// where the machine has no GPU) must look like the one our rasterizer draws, kept layers and all.
// Skipped where no GL renderer can be made at all.
class GpuMatchesCpuTest : public LevelWorld {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        // Without an X display, SDL's offscreen driver can still make a GL context through EGL.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        [[maybe_unused]] const IgnoreDriverLeaks driver;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        window = SDL_CreateWindow("test", 0, 0, kW, kH, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    }
    void TearDown() override {
        {
            [[maybe_unused]] const IgnoreDriverLeaks driver;
            if (renderer) SDL_DestroyRenderer(renderer);
            if (window) SDL_DestroyWindow(window);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
        }
        LevelWorld::TearDown();
    }

    static constexpr int kW = 640, kH = 360;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(GpuMatchesCpuTest, ALevelFrameLooksTheSameOnBothPaths) {
    if (!renderer) GTEST_SKIP() << "no GL renderer here: " << SDL_GetError();
    ASSERT_TRUE(world->Scenes().Load("Level 1"));
    auto& graphics = qe::RenderSystem::Of(*world);
    graphics.SetViewport({kW, kH});
    Frames(30);
    qe::OrthoCamera* camera = nullptr;
    for (qe::OrthoCamera* c : world->FindAll<qe::OrthoCamera>()) camera = c;
    ASSERT_NE(camera, nullptr);
    const qe::Vec3 start = camera->GetTransform().pos;
    // A few camera places, so that the backdrop's strips meet at uneven pixel positions.
    for (const float shift : {0.0f, 0.37f, 1.29f, 2.61f})
        // Both ways the GPU path draws: everything, and only what the frame does not hide (on emulated GL).
        for (const bool cullHidden : {false, true}) {
            SCOPED_TRACE(testing::Message() << (cullHidden ? "hidden parts left out" : "everything drawn")
                                            << ", camera " << shift << " units along");
            camera->GetTransform().pos = {start.x + shift, start.y, start.z};
            qe::DrawList list;
            graphics.BuildFrame(*world, list);
            const qe::Color clear = graphics.FrameClearColor(*world);
            qe::OffscreenTarget cpu(kW, kH);
            cpu.Draw(list, graphics.Textures(), clear);
            std::vector<uint32_t> pixels(static_cast<size_t>(kW) * kH);
            {
                [[maybe_unused]] const IgnoreDriverLeaks driver;  // the driver starts its threads on the first draw
                qe::SdlRenderBackend gpu(renderer, cullHidden);
                gpu.Draw(list, graphics.Textures(), clear);
                // The second frame draws the kept layers from textures, built without their content.
                qe::DrawList again;
                again.SetHeld(&gpu.Held());
                graphics.BuildFrame(*world, again);
                const auto held = std::count_if(again.Caches().begin(), again.Caches().end(),
                                                [](const qe::DrawCache& c) { return c.held; });
                EXPECT_GT(held, 10) << "kept layers held from the first frame";
                gpu.Draw(again, graphics.Textures(), clear);
                ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kW * 4), 0)
                    << SDL_GetError();
            }

            // Edges may fall a pixel apart and blending round differently; shapes, colours and layers may not.
            double total = 0;
            int far = 0, longestRun = 0;
            std::vector<int> run(kW, 0);  // far-off pixels straight above, per column: a seam between strips
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const uint32_t p = pixels[static_cast<size_t>(y) * kW + x];
                    const qe::Color c = cpu.PixelAt(x, y);
                    const int dr = std::abs(static_cast<int>((p >> 16) & 0xFF) - static_cast<int>(c.r * 255 + 0.5f));
                    const int dg = std::abs(static_cast<int>((p >> 8) & 0xFF) - static_cast<int>(c.g * 255 + 0.5f));
                    const int db = std::abs(static_cast<int>(p & 0xFF) - static_cast<int>(c.b * 255 + 0.5f));
                    const int d = std::max({dr, dg, db});
                    total += d;
                    far += d > 48;
                    run[static_cast<size_t>(x)] = d > 48 ? run[static_cast<size_t>(x)] + 1 : 0;
                    longestRun = std::max(longestRun, run[static_cast<size_t>(x)]);
                }
            const double pixelsCount = static_cast<double>(kW) * kH;
            EXPECT_LT(total / pixelsCount, 1.5) << "mean difference per pixel";
            EXPECT_LT(far / pixelsCount, 0.005) << far << " pixels differ by more than 48 levels";
            EXPECT_LT(longestRun, 12) << "a column differs over " << longestRun << " rows";
        }
}

TEST_F(GpuMatchesCpuTest, HalfClearPixelsOfAKeptLayerBlendAsOnTheCpuPath) {
    if (!renderer) GTEST_SKIP() << "no GL renderer here: " << SDL_GetError();
    // Soft edges (a hill's feathered rim) are half-clear pixels of a kept layer: over black, half-clear
    // white is mid grey, not a quarter.
    qe::DrawList list;
    list.BeginCached(1, 1, {0, 0, 320, 180});
    list.Rect({40, 40, 200, 100}, qe::Color{1, 1, 1, 0.5f});
    list.EndCached();
    const qe::TextureBank textures;
    qe::OffscreenTarget cpu(kW, kH);
    cpu.Draw(list, textures, qe::Color::Black());
    for (const bool cullHidden : {false, true}) {
        std::vector<uint32_t> pixels(static_cast<size_t>(kW) * kH);
        {
            [[maybe_unused]] const IgnoreDriverLeaks driver;
            qe::SdlRenderBackend gpu(renderer, cullHidden);
            gpu.Draw(list, textures, qe::Color::Black());
            gpu.Draw(list, textures, qe::Color::Black());
            ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kW * 4), 0)
                << SDL_GetError();
        }
        const uint32_t p = pixels[static_cast<size_t>(90) * kW + 140];
        EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), static_cast<int>(cpu.PixelAt(140, 90).g * 255 + 0.5f), 3)
            << (cullHidden ? "hidden parts left out" : "everything drawn");
    }
}

}  // namespace
}  // namespace game::test
