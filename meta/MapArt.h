#pragma once
#include "engine/ui/UiGraphic.h"

namespace qe {
class DrawList;
}

// The painted world under the level nodes: sea, an island of five lands (meadow, forest, canyon, the boss's
// volcano and the misty next area), the dotted trail from node to node and the decor of each land. Drawn
// from shapes on the scrolling content's rectangle; only the part in view is drawn.
class MapArt final : public qe::UiGraphic {
public:
    MapArt() { takesPointer = false; }

    void DrawGraphic(const qe::UiDrawInfo& info, const qe::UiNode& node) override;

private:
    struct View {
        qe::DrawList* list;
        qe::Vec2 origin;    // content x = 0, y = its middle
        float left, right;  // visible content x
    };
    void Sea(const View& v, float height) const;
    void Land(const View& v) const;
    void Trail(const View& v) const;
    void Decor(const View& v) const;
    void Clouds(const View& v) const;
};
