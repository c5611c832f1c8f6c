#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRasterizer.h"
#include "presentation/TitleLogo.h"
#include "presentation/TitleScreen.h"

namespace game::test {
namespace {

// The title's logo keeps its letters in a layer cut to the pixels they cover. Wherever the floating logo
// is, at every screen size, it must look as it does painted straight onto the screen: nothing of the
// rims, depth or shadow cut off.
TEST(TitleLogoTest, TheKeptLettersLookLikeTheLogoPaintedStraightOntoTheScreen) {
    for (const auto& [w, h] : {std::pair{1280, 720}, {1920, 1080}, {2400, 1080}}) {
        qe::World world;
        auto& graphics = qe::RenderSystem::Of(world);
        graphics.SetViewport({static_cast<float>(w), static_cast<float>(h)});
        BuildTitleScreen(world);
        const TitleLogo* logo = world.FindFirst<TitleLogo>();
        ASSERT_NE(logo, nullptr);
        qe::OffscreenTarget kept(w, h);
        qe::DrawList list;
        std::vector<uint32_t> straight(static_cast<size_t>(w) * static_cast<size_t>(h));
        // Frames a few apart: the logo passes through fractions of a pixel while its layer stays.
        for (int frame = 1; frame <= 40; ++frame) {
            world.Tick();
            if (frame % 9 != 0) continue;
            graphics.BuildFrame(world, list);
            kept.Draw(list, graphics.Textures(), graphics.FrameClearColor(world));
            const qe::PixelTarget target{straight.data(), w, h, w};
            qe::SoftwareRasterizer::Clear(target, 0xFF000000u);
            qe::SoftwareRasterizer::DrawBatches(list, graphics.Textures(), 0,
                                                static_cast<uint32_t>(list.Batches().size()), {0, 0}, target);
            const auto layer = std::find_if(list.Caches().begin(), list.Caches().end(), [&](const qe::DrawCache& c) {
                return c.key == reinterpret_cast<uintptr_t>(logo);
            });
            ASSERT_NE(layer, list.Caches().end()) << "the letters are not kept";
            // The layer and a band around it, where clipped rims would show. Other
            // kept layers (drifting clouds) are shown on whole pixels, unlike a straight paint: left out.
            const qe::RectF r = layer->bounds;
            auto elsewhere = [&](int x, int y) {
                return std::any_of(list.Caches().begin(), list.Caches().end(), [&](const qe::DrawCache& c) {
                    return &c != &*layer && !c.opaque && c.bounds.Contains({x + 0.5f, y + 0.5f});
                });
            };
            int differ = 0, compared = 0;
            for (int y = std::max(0, static_cast<int>(r.y) - 24); y < std::min(h, static_cast<int>(r.Bottom()) + 24);
                 ++y)
                for (int x = std::max(0, static_cast<int>(r.x) - 24); x < std::min(w, static_cast<int>(r.Right()) + 24);
                     ++x) {
                    if (elsewhere(x, y)) continue;
                    const qe::Color a = kept.PixelAt(x, y);
                    const uint32_t b =
                        straight[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
                    const int d = std::abs(static_cast<int>(a.r * 255 + 0.5f) - static_cast<int>((b >> 16) & 255)) +
                                  std::abs(static_cast<int>(a.g * 255 + 0.5f) - static_cast<int>((b >> 8) & 255)) +
                                  std::abs(static_cast<int>(a.b * 255 + 0.5f) - static_cast<int>(b & 255));
                    differ += d > 6;
                    ++compared;
                }
            EXPECT_GT(compared, static_cast<int>(r.w * r.h / 2));
            EXPECT_EQ(differ, 0) << w << "x" << h << " frame " << frame;
        }
    }
}

}  // namespace
}  // namespace game::test
