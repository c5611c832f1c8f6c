#pragma once
#include "engine/Event.h"

namespace kit {

// A current state with the one before it; listeners hear every real change.
template <class S>
class StateMachine final {
public:
    explicit StateMachine(S initial = S{}) : _current(initial), _previous(initial) {}

    S Current() const { return _current; }
    S Previous() const { return _previous; }
    void Change(S next) {
        if (next == _current) return;
        _previous = _current;
        _current = next;
        onChange.Raise(_previous, _current);
    }
    void RestorePrevious() { Change(_previous); }

    qe::Event<S, S> onChange;  // (from, to)

private:
    S _current;
    S _previous;
};

}  // namespace kit
