#pragma once
#include "engine/Component.h"

namespace kit {

// A block that takes a number of hits (from below, or from a weapon) before it gives what it holds.
class BonusBlock : public qe::Component {
public:
    int NumberOfAllowedHits = 1;

    void OnStart() override { _hitsLeft = NumberOfAllowedHits; }
    int HitsLeft() const { return _hitsLeft; }
    // Counts one hit; true on the last one.
    bool Hit() {
        if (_hitsLeft <= 0) return false;
        return --_hitsLeft == 0;
    }

protected:
    int _hitsLeft = 1;
};

}  // namespace kit
