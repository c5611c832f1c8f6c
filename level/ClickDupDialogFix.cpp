#include "level/ClickDupDialogFix.h"

#include "engine/Time.h"
#include "engine/World.h"

namespace {

// Real seconds of the current world; a world that does not run yet counts as time zero.
double RealNow() { return qe::World::HasCurrent() ? qe::Time::RealNow() : 0.0; }

}  // namespace

void ClickDupDialogFix::ClickButton() {
    isClick = true;
    _releaseAt = RealNow() + 1.0;
}

bool ClickDupDialogFix::IsBlocked() {
    // A guard older than a second, or one taken in an earlier world, is over.
    const double now = RealNow();
    if (isClick && (now >= _releaseAt || _releaseAt - now > 1.0)) isClick = false;
    return isClick;
}

bool ClickDupDialogFix::TryClick() {
    if (IsBlocked()) return false;
    ClickButton();
    return true;
}

void ClickDupDialogFix::Release() { isClick = false; }
