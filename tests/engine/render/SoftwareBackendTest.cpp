#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/render/TextureBank.h"

namespace qe {
namespace {

// A frame with what a level has: a screen-wide kept backdrop, gradients, round shapes with soft rims,
// a clipped stretch, a texture, half-transparent shapes crossing the band edges and a kept layer that
// two places share.
void Frame(DrawList& list, TextureId tex, float shift) {
    list.Clear();
    list.BeginCached(1, 1, {0, 0, 320, 400}, true);
    list.GradientRect({0, 0, 320, 400}, Color::FromBytes(90, 170, 250), Color::FromBytes(200, 240, 255));
    list.Circle({250, 60}, 30, Color{1, 1, 0.8f, 0.4f});
    list.EndCached();
    list.RoundedRect({20 + shift, 90, 200, 230}, 24, Color::FromBytes(200, 60, 20), Color::FromBytes(20, 60, 200));
    list.PushClip({40, 150, 100, 120});
    list.Circle({90 + shift, 200}, 80, Color{0, 0.6f, 0, 0.6f});
    list.PopClip();
    list.Image(tex, {150, 250 + shift, 64, 64}, {0, 0, 1, 1}, Color{1, 1, 1, 0.8f});
    for (const float x : {30.0f, 200.0f}) {
        list.BeginCached(2, 1, {x, 330, 60, 60});
        list.Circle({x + 30, 360}, 25, Color::FromBytes(255, 200, 40));
        list.EndCached();
    }
}

std::vector<uint32_t> Draw(SoftwareBackend& backend, const DrawList& list, const TextureBank& textures) {
    std::vector<uint32_t> pixels(320 * 400);
    backend.Draw(list, textures, Color::Black(), {pixels.data(), 320, 400, 320});
    return pixels;
}

TEST(SoftwareBackend, BandsOnWorkerThreadsDrawWhatOneThreadDraws) {
    TextureBank textures;
    PixelImage checker(4, 4, Color::FromBytes(0, 200, 0));
    for (int i = 0; i < 4; ++i) checker.Set(i, i, Color{1, 0, 1, 0.5f});
    const TextureId tex = textures.Add(std::move(checker), false);
    SoftwareBackend one(1), four(4);
    ASSERT_EQ(one.Threads(), 1);
    ASSERT_EQ(four.Threads(), 4);
    DrawList list;
    // Frames in a row: the first paints the kept layers, the next ones copy them while the rest moves.
    for (const float shift : {0.0f, 3.5f, 7.25f}) {
        Frame(list, tex, shift);
        const auto a = Draw(one, list, textures);
        const auto b = Draw(four, list, textures);
        for (size_t i = 0; i < a.size(); ++i)
            ASSERT_EQ(a[i], b[i]) << "pixel " << i % 320 << "," << i / 320 << " at shift " << shift;
    }
    // The backdrop and the layer shared by two places were painted once each, on the first frame.
    EXPECT_EQ(one.CacheRedraws(), 2u);
    EXPECT_EQ(four.CacheRedraws(), 2u);
}

}  // namespace
}  // namespace qe
