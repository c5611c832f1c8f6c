#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace qe {
class SceneObject;
}

// A button that makes the hero untouchable (and flicker) for timeBatTu seconds, through a hit of 0.
class ButtonBatTu final : public qe::Component {
public:
    float timeBatTu = 3;
    qe::Ref<qe::SceneObject> Player;

    void ButtonBat();
    // Ends it early: a 0 hit that takes effect once the hero is no longer invulnerable.
    void ButtonCancel();

private:
    void Hit(float damage, float seconds);
};
