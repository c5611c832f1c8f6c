#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/render/DrawList.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/TextureBank.h"

namespace qe {
namespace {

// The window's SDL path, run on SDL's own software renderer over a surface: it must show what our
// rasterizer shows, kept layers, clips and textures included.
class SdlBackendTest : public ::testing::Test {
protected:
    SdlBackendTest() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 160, 120, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    ~SdlBackendTest() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    Color SdlPixel(int x, int y) const {
        Uint32 p = 0;
        std::memcpy(&p, static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4, 4);
        return Color::FromBytes((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    // A frame with a kept layer, a clipped rectangle and a textured quad.
    void Build(DrawList& list, TextureBank& textures, Vec2 layerAt) {
        PixelImage checker(2, 2, Color::FromBytes(0, 200, 0));
        checker.Set(1, 0, Color::FromBytes(200, 0, 200));
        checker.Set(0, 1, Color::FromBytes(200, 0, 200));
        const TextureId tex = textures.Add(std::move(checker), false);
        list.BeginCached(1, 1, {layerAt.x, layerAt.y, 40, 30});
        list.Rect({layerAt.x + 5, layerAt.y + 5, 30, 20}, Color::FromBytes(250, 120, 0));
        list.EndCached();
        list.PushClip({100, 0, 20, 120});
        list.Rect({90, 10, 60, 20}, Color::FromBytes(0, 0, 250));
        list.PopClip();
        list.Image(tex, {10, 70, 40, 40}, {0, 0, 1, 1}, Color::White());
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(SdlBackendTest, ShowsWhatTheSoftwareRasterizerShows) {
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    TextureBank textures;
    DrawList list;
    Build(list, textures, {10, 10});
    SdlRenderBackend backend(renderer);
    backend.Draw(list, textures, Color::Black());
    backend.Draw(list, textures, Color::Black());  // the second frame draws the layer from its texture
    SDL_RenderPresent(renderer);
    EXPECT_EQ(backend.CacheRedraws(), 1u);
    OffscreenTarget ours(160, 120);
    ours.Draw(list, textures, Color::Black());
    struct Probe {
        int x, y;
    };
    for (const Probe p : {Probe{25, 25}, Probe{12, 12}, Probe{110, 20}, Probe{95, 20}, Probe{130, 20}, Probe{20, 80},
                          Probe{40, 80}, Probe{20, 100}, Probe{80, 100}}) {
        const Color a = SdlPixel(p.x, p.y), b = ours.PixelAt(p.x, p.y);
        EXPECT_NEAR(a.r, b.r, 0.02f) << p.x << "," << p.y;
        EXPECT_NEAR(a.g, b.g, 0.02f) << p.x << "," << p.y;
        EXPECT_NEAR(a.b, b.b, 0.02f) << p.x << "," << p.y;
    }
    EXPECT_NEAR(ours.PixelAt(110, 20).b, 250 / 255.0f, 0.01f);  // inside the clip
    EXPECT_NEAR(ours.PixelAt(130, 20).b, 0, 0.01f);             // clipped away
}

TEST_F(SdlBackendTest, AKeptLayerFollowsItsBoundsWithoutBeingRedrawn) {
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    TextureBank textures;
    SdlRenderBackend backend(renderer);
    for (const Vec2 at : {Vec2{10, 10}, Vec2{50, 40}}) {
        DrawList list;
        Build(list, textures, at);
        backend.Draw(list, textures, Color::Black());
    }
    SDL_RenderPresent(renderer);
    EXPECT_EQ(backend.CacheRedraws(), 1u);
    EXPECT_NEAR(SdlPixel(65, 55).r, 250 / 255.0f, 0.02f);  // the orange box moved with the layer
    EXPECT_NEAR(SdlPixel(25, 25).r, 0, 0.02f);
}

TEST_F(SdlBackendTest, LayersLeftBehindGiveTheirRoomToNewOnes) {
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    TextureBank textures;
    SdlRenderBackend backend(renderer);
    // A level scrolling on: a new large chunk every frame, the old ones never seen again, and a layer on
    // top (a HUD) that stays. Nine chunks fill a page.
    constexpr int kFrames = 100;
    for (int f = 0; f < kFrames; ++f) {
        DrawList list;
        list.BeginCached(1000 + static_cast<uint64_t>(f), 1, {0, 0, 600, 600});
        list.Rect({0, 0, 600, 600}, Color::FromBytes(static_cast<uint8_t>(f * 2), 100, 50));
        list.EndCached();
        list.BeginCached(1, 1, {100, 80, 40, 30});
        list.Rect({100, 80, 40, 30}, Color::FromBytes(0, 0, 250));
        list.EndCached();
        backend.Draw(list, textures, Color::Black());
    }
    SDL_RenderPresent(renderer);
    // Without taking back the room, a page for every nine frames.
    EXPECT_LE(backend.KeptPages(), 6u);
    EXPECT_EQ(backend.CacheRedraws(), static_cast<uint64_t>(kFrames) + 1);  // the HUD layer painted once
    EXPECT_NEAR(SdlPixel(20, 20).r, (kFrames - 1) * 2 / 255.0f, 0.02f);
    EXPECT_NEAR(SdlPixel(120, 90).b, 250 / 255.0f, 0.02f);
}

TEST_F(SdlBackendTest, ALayerPaintedEveryFrameIsReadBackOnlyOnceItKeepsStill) {
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    TextureBank textures;
    SdlRenderBackend backend(renderer, /*cullHidden=*/true);
    // A solid layer over the whole screen with a ticking counter's colour, and a big blended rectangle
    // behind it that only a read-back layer can hide.
    const auto frame = [&](uint32_t version) {
        DrawList list;
        list.Rect({0, 0, 160, 120}, Color{0.2f, 0.4f, 0.9f, 0.5f});
        list.BeginCached(7, version, {0, 0, 160, 120});
        list.Rect({0, 0, 160, 120}, Color::FromBytes(static_cast<uint8_t>(version * 10), 90, 30));
        list.EndCached();
        backend.Draw(list, textures, Color::Black());
        SDL_RenderPresent(renderer);
        return backend.ShadedPixels();
    };
    const double screen = 160.0 * 120.0;
    EXPECT_DOUBLE_EQ(frame(1), screen) << "read back when first painted: the rectangle behind is left out";
    uint32_t version = 1;
    double ticking = 0;
    for (int i = 0; i < 10; ++i) ticking = frame(++version);
    EXPECT_DOUBLE_EQ(ticking, 2 * screen) << "painted every frame: not read back, so nothing is hidden";
    EXPECT_NEAR(SdlPixel(80, 60).r, version * 10 / 255.0f, 0.02f);
    double still = 0;
    for (int i = 0; i < 40; ++i) still = frame(version);
    EXPECT_DOUBLE_EQ(still, screen) << "read back once it kept still";
    EXPECT_NEAR(SdlPixel(80, 60).r, version * 10 / 255.0f, 0.02f);
    EXPECT_NEAR(SdlPixel(80, 60).b, 30 / 255.0f, 0.02f);
}

TEST_F(SdlBackendTest, ALayerItHoldsIsDrawnWithoutItsContentBeingBuiltAgain) {
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    TextureBank textures;
    SdlRenderBackend backend(renderer);
    // A plain rectangle, then the kept layer last in the list (nothing follows it to find it by).
    const auto build = [&](DrawList& list, uint32_t version, Color c) {
        list.Clear();
        list.SetHeld(&backend.Held());
        list.Rect({0, 0, 20, 20}, Color::FromBytes(0, 0, 250));
        list.BeginCached(9, version, {30, 30, 60, 40});
        list.Rect({30, 30, 60, 40}, c);
        list.EndCached();
    };
    DrawList list;
    const Color orange = Color::FromBytes(250, 120, 0), green = Color::FromBytes(0, 200, 0);
    build(list, 1, orange);
    ASSERT_EQ(list.Caches().size(), 1u);
    EXPECT_FALSE(list.Caches()[0].held) << "nothing is held before the first frame";
    backend.Draw(list, textures, Color::Black());

    build(list, 1, orange);
    ASSERT_EQ(list.Caches().size(), 1u);
    EXPECT_TRUE(list.Caches()[0].held);
    EXPECT_EQ(list.Vertices().size(), 4u) << "only the plain rectangle is built";
    SDL_RenderClear(renderer);
    backend.Draw(list, textures, Color::Black());
    SDL_RenderPresent(renderer);
    EXPECT_NEAR(SdlPixel(60, 50).r, 250 / 255.0f, 0.02f) << "the held layer is drawn from its texture";
    EXPECT_NEAR(SdlPixel(10, 10).b, 250 / 255.0f, 0.02f);
    EXPECT_EQ(backend.CacheRedraws(), 1u);

    // Another version, or another size, is built and painted again.
    build(list, 2, green);
    EXPECT_FALSE(list.Caches()[0].held);
    backend.Draw(list, textures, Color::Black());
    SDL_RenderPresent(renderer);
    EXPECT_NEAR(SdlPixel(60, 50).g, 200 / 255.0f, 0.02f);
    EXPECT_EQ(backend.CacheRedraws(), 2u);
    list.Clear();
    list.BeginCached(9, 2, {30, 30, 70, 40});
    EXPECT_FALSE(list.Caches().back().held);
}

}  // namespace
}  // namespace qe
