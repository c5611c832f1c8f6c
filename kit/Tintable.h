#pragma once
#include "engine/Math.h"

namespace kit {

// Anything drawn that can take a colour over its own: the hit flicker of Health uses it.
class Tintable {
public:
    virtual ~Tintable() = default;
    virtual void SetTint(qe::Color tint) = 0;
    virtual qe::Color Tint() const = 0;
};

}  // namespace kit
