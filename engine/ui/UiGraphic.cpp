/*
 * Combines a graphic's own colour with its state tint and group alpha, and hashes the settings
 * common to graphics.
 */
#include "engine/ui/UiGraphic.h"

#include "engine/ui/UiLook.h"
#include "engine/ui/UiNode.h"

namespace qe {

// Overrides call this first, then mix in their own settings.
void UiGraphic::HashLook(UiLook& look) const {
    look.Mix(color);
    look.Mix(stateTint);
    look.Mix(Enabled() ? 1u : 0u);
}

Color UiGraphic::DrawColor(const UiNode& node) const {
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a * node.alpha};
}

}  // namespace qe
