#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

// One spike of the island boss's smash: it pokes out of the ground and grows to full height, each spike of a
// row a little taller from the start than the one before.
class SpikeBossIsland final : public qe::Component {
public:
    std::string soundFx;
    float j = 0;

    qe::Routine Scale(int num);
};
