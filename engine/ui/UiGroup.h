#pragma once
#include "engine/Colored.h"
#include "engine/Component.h"

namespace qe {

// Fades, disables or makes tap-through a whole subtree at once (a popup fading in, a locked panel).
class UiGroup final : public Component, public Colored {
public:
    float alpha = 1;
    bool acceptsInput = true;
    bool blocksTaps = true;

    // Colored: fades drive the alpha (the colour channels are ignored).
    Color GetColor() const override { return Color::White().WithAlpha(alpha); }
    void SetColor(Color color) override { alpha = color.a; }
};

}  // namespace qe
