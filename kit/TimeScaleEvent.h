#pragma once
#include "engine/EventBus.h"

namespace kit {

// Set pushes a scale, Reset pops back to the previous one, For sets it for Duration seconds.
enum class TimeScaleMethod { Set, Reset, Unfreeze, For };

struct TimeScaleEvent {
    TimeScaleMethod Method = TimeScaleMethod::Set;
    float TimeScale = 1;
    float Duration = 0;

    static void Trigger(TimeScaleMethod method, float scale = 1, float duration = 0) {
        qe::EventBus::Trigger(TimeScaleEvent{method, scale, duration});
    }
};

}  // namespace kit
