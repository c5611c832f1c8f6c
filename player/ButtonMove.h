#pragma once
#include "engine/Component.h"

// On the touch move buttons: remembers for the level that the hero has been moved.
class ButtonMove final : public qe::Component {
public:
    void Moving();
};
