#pragma once
#include "engine/Component.h"
#include "engine/Event.h"

namespace kit {

class Character;

// A zone (on a trigger collider) where a character may press a button to act: doors, levers, talk.
class ButtonActivated : public qe::Component {
public:
    bool RequiresButton = true;
    qe::Event<Character&> onActivate;

    void Activate(Character& by) { onActivate.Invoke(by); }
};

}  // namespace kit
