#pragma once
#include "engine/Component.h"
#include "engine/Event.h"

namespace kit {

class Character;

// A zone (on a trigger collider) where a character may press a button to act: doors, levers, talk.
class UseZone : public qe::Component {
public:
    bool requiresButton = true;
    qe::Event<Character&> onActivate;

    void Activate(Character& by) { onActivate.Raise(by); }
};

}  // namespace kit
