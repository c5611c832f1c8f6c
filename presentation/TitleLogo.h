#pragma once
#include <string>

#include "engine/Transform.h"

namespace qe {
class TextureBank;
}
#include "engine/render/TextLayout.h"
#include "engine/ui/UiGraphic.h"

// The game's name as a logo: gold letters with a deep rim and extruded depth, a sword laid behind
// them and a few glints. Fills its element's rectangle.
class TitleLogo final : public qe::UiGraphic {
public:
    TitleLogo() { takesPointer = false; }
    std::string title = "Quorrel";

    void DrawGraphic(const qe::UiDrawInfo& info, const qe::UiNode& node) override;

private:
    void DrawSword(qe::DrawList& list, qe::RectF r, float alpha);
    void DrawGlint(qe::DrawList& list, qe::Vec2 at, float size, float alpha);
    // `toPixels` is the node's, or the node's snapped to whole pixels.
    void DrawLetters(qe::DrawList& list, const qe::Affine2D& toPixels, const qe::UiDrawInfo& info,
                     const qe::UiNode& node, float alpha);
    // The pixels the list covers when painted, from `origin`, with a little room around.
    static qe::RectF PaintedExtent(const qe::DrawList& list, const qe::TextureBank& textures, qe::Vec2 origin);
    qe::TextBlock _block;
    float _blockSize = 0;
    // What the letters cover, from the node's top-left pixel, at the pixel size they were measured at.
    qe::RectF _lettersExtent;
    qe::Vec2 _lettersMeasuredAt;
};
