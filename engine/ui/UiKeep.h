#pragma once
#include "engine/Component.h"

namespace qe {

// Keeps an element and its children as one texture for as long as they look the same (moving is
// fine): a button or panel made of shadows, gradients and outlined text then costs one copy a frame.
// The margin (canvas units) leaves room for shadows that spill over the element's rectangle.
class UiKeep final : public Component {
public:
    float margin = 48;
};

}  // namespace qe
