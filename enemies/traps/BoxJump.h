#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace qe {
class Collider;
}

// A crumbling block: stepped on, it blinks, gives way a second later and is back two seconds after the
// blinking began.
class BoxJump final : public qe::Component {
public:
    qe::Ref<qe::Collider> solid;  // the collider the hero stands on

    void OnSensorEnter(qe::Collider& other) override;
    bool Solid() const;

private:
    qe::Routine Crumble();
    bool _crumbling = false;
};
