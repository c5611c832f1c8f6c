#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/FontCache.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextureBank.h"

namespace qe {
namespace {

// Glyphs are added to a face's page as text first needs them, and the page fills up on the way. Text must
// look the same whether its glyphs were already there or came in while it was being drawn, and a layout
// kept from an earlier frame must stay right after other text has filled the page further.
class GlyphPageTest : public ::testing::Test {
protected:
    void SetUp() override { fonts.ForceBitmapFallback(true); }  // pixels that do not depend on the machine

    static constexpr int kW = 640, kH = 200;
    static constexpr float kSize = 40;

    TextBlock Lay(const std::string& text) {
        TextStyle style;
        style.pixelSize = kSize;
        const TextRun run{text, Color::White()};
        return TextLayout::Layout(fonts, std::span(&run, 1), style, {kW, kH});
    }
    // The block with a dark rim, as labels over busy art draw it, then the text itself.
    std::vector<Color> Render(const TextBlock& block) {
        DrawList list;
        TextStyle style;
        style.pixelSize = kSize;
        TextLayout::DrawOutline(list, fonts, block, style, 3, {10, 10}, Color::FromBytes(20, 30, 40));
        TextLayout::Draw(list, block, {10, 10});
        OffscreenTarget target(kW, kH);
        target.Draw(list, textures, Color::FromBytes(200, 120, 60));
        std::vector<Color> pixels;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) pixels.push_back(target.PixelAt(x, y));
        return pixels;
    }
    static int Differing(const std::vector<Color>& a, const std::vector<Color>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i)
            n += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b) > 0.02f;
        return n;
    }

    TextureBank textures;
    FontCache fonts{textures};
};

TEST_F(GlyphPageTest, TextWhoseGlyphsFillThePageLooksTheSameOnItsFirstFrameAsLater) {
    // More glyphs than the first page holds at this size: it fills while the first frame is drawn.
    const std::string text = "ABCDEFGHIJKLM\nNOPQRSTUVWXYZ\nabcdefghijklm";
    const TextBlock block = Lay(text);
    const auto first = Render(block);
    const auto later = Render(Lay(text));
    EXPECT_EQ(Differing(first, later), 0);
}

TEST_F(GlyphPageTest, AKeptLayoutStaysRightAfterOtherTextFillsThePage) {
    const TextBlock kept = Lay("Level 1");
    const auto before = Render(kept);
    // Other text brings in many new glyphs of the same face (and of its rimmed twin).
    Render(Lay("ABCDEFGHIJKMNOPQRSTUVWXYZ\nabcdfghijkmnopqrstuwxyz\n0234567890!?"));
    EXPECT_EQ(Differing(Render(kept), before), 0);
    EXPECT_EQ(Differing(Render(Lay("Level 1")), before), 0);
}

}  // namespace
}  // namespace qe
