#include "engine/ui/UiGraphic.h"

#include "engine/ui/UiNode.h"

namespace qe {

Color UiGraphic::DrawColor(const UiNode& node) const {
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a * node.alpha};
}

}  // namespace qe
