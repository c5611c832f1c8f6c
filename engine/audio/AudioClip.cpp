/*
 * Finds a clip's largest absolute sample, or 0 for no samples.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

namespace qe {

float AudioClip::Peak() const {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

}  // namespace qe
