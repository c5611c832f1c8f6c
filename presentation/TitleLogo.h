#pragma once
#include <string>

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
    void DrawLetters(const qe::UiDrawInfo& info, const qe::UiNode& node, float alpha);
    qe::TextBlock _block;
    float _blockSize = 0;
};
