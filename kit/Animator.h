#pragma once
#include "engine/Component.h"
#include "kit/AnimatorParameters.h"

namespace kit {

// The animation values of an object that is not a character (a spring pad, a flag): code sets them,
// the object's visual reads them.
class Animator : public qe::Component {
public:
    AnimatorParameters parameters;

    void SetTrigger(const char* name) {
        parameters.Register(name, ParamKind::Trigger);
        parameters.SetTrigger(name);
    }
};

}  // namespace kit
