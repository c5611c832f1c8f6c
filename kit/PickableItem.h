#pragma once
#include <string>

#include "engine/Component.h"

namespace kit {

class Character;

// Something a character collects by touching it: Pick runs, then the pick effect and sound, and the item goes.
class PickableItem : public qe::Component {
public:
    std::string pickEffect;  // template on the "Particles" pool
    std::string pickSfx;
    bool disableObjectOnPick = true;
    bool onlyPlayers = true;

    void OnSensorEnter(qe::Collider& other) override;
    // The whole pick by this collector (for code that decides the touch itself).
    void PickBy(qe::SceneObject& collector);

protected:
    virtual bool CheckIfPickable(qe::SceneObject& collector) const;
    virtual void Pick(qe::SceneObject& picker) = 0;
    virtual void Effects();

    bool _picked = false;
};

}  // namespace kit
