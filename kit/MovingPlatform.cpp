/*
 * Adds a timed pause to path movement whenever the travel direction flips.
 */
#include "kit/MovingPlatform.h"

#include "engine/Time.h"

namespace kit {

void MovingPlatform::OnFixedStep() {
    if (_wait > 0) {
        _wait -= qe::Time::Step();
        // Zeroed so that riders are not carried on by the last step's motion.
        _frameDelta = {};
        _speed = {};
        return;
    }
    PathMovement::OnFixedStep();
    if (_direction != _lastDirection) {
        _lastDirection = _direction;
        _wait = pauseAtEnds;
    }
}

}  // namespace kit
