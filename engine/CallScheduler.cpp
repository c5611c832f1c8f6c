#include "engine/CallScheduler.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Time.h"

namespace qe {

void CallScheduler::Schedule(Component& owner, HandlerKey key, std::function<void()> call, float delay,
                             float interval) {
    _calls.push_back({&owner, owner.Life(), key, std::move(call), _time.time + std::max(0.0f, delay),
                      interval > 0 ? interval : -1.0});
    ++owner._callCount;
}

void CallScheduler::Cancel(const Component& owner, const HandlerKey& key, bool all) {
    for (auto& c : _calls)
        if (c.owner == &owner && !c.cancelled && (all || c.key == key)) c.cancelled = true;
}

bool CallScheduler::Has(const Component& owner, const HandlerKey& key) const {
    return std::any_of(_calls.begin(), _calls.end(),
                       [&](const Call& c) { return c.owner == &owner && !c.cancelled && c.key == key; });
}

void CallScheduler::RunDue() {
    const size_t count = _calls.size();
    for (size_t i = 0; i < count; ++i) {
        if (_calls[i].cancelled || !_calls[i].ownerLife->alive) {
            _calls[i].cancelled = true;
            continue;
        }
        if (_time.time + 1e-7 < _calls[i].due) continue;
        // The call may schedule more calls, which can move the vector: copy what we need first.
        std::function<void()> call = _calls[i].call;
        if (_calls[i].interval > 0)
            _calls[i].due += _calls[i].interval;
        else
            _calls[i].cancelled = true;
        call();
    }
    // Owners' counts are settled before the removal: remove_if leaves the removed entries moved-from (their
    // owner's life gone), so they cannot be read afterwards.
    for (const Call& c : _calls)
        if (c.cancelled && c.ownerLife && c.ownerLife->alive && c.owner->_callCount) --c.owner->_callCount;
    _calls.erase(std::remove_if(_calls.begin(), _calls.end(), [](const Call& c) { return c.cancelled; }), _calls.end());
}

}  // namespace qe
