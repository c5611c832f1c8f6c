#pragma once
#include "engine/Component.h"

namespace qe {

// Clips the element's children to its rectangle (the viewport of a scroll view). Taps outside it
// miss the children too.
class UiMask final : public Component {};

}  // namespace qe
