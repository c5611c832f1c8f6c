#pragma once
#include "engine/EventBus.h"

namespace kit {

// Set pushes a scale, Reset pops back to the previous one, For sets it for Duration seconds.
enum class SlowMotionMethod { Set, Reset, Unfreeze, For };

struct SlowMotionEvent {
    SlowMotionMethod Method = SlowMotionMethod::Set;
    float TimeScale = 1;
    float Duration = 0;

    static void Trigger(SlowMotionMethod method, float scale = 1, float duration = 0) {
        qe::EventBus::Trigger(SlowMotionEvent{method, scale, duration});
    }
};

}  // namespace kit
