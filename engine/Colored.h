#pragma once
#include "engine/Math.h"

namespace qe {

// Anything drawn with a colour (sprites, images, texts, canvas groups): what fade and tint tweens drive.
// Implemented by components; a fade looks for the first one on its target object.
class Colored {
public:
    virtual ~Colored() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

}  // namespace qe
