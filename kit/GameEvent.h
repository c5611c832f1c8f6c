#pragma once
#include <string>

#include "engine/EventBus.h"

namespace kit {

// A named game moment ("Load", "Save"...) for whoever cares.
struct GameEvent {
    std::string EventName;

    static void Trigger(std::string name) { qe::EventBus::Trigger(GameEvent{std::move(name)}); }
};

}  // namespace kit
