#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace qe {
class SceneObject;
}

// A lamp that switches itself on for 2 s and off for 2 s.
class LightAuto final : public qe::Component {
public:
    qe::Ref<qe::SceneObject> light;

    void OnStart() override;
    bool Lit() const { return _lit; }

private:
    qe::Routine Cycle();
    void Set(bool on);
    bool _lit = false;
};
