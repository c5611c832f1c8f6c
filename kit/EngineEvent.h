/*
 * Carries level-flow announcements from any caller of Trigger to the listeners on the event bus,
 * as one small value.
 */
#pragma once
#include "engine/EventBus.h"

namespace kit {

class Character;

enum class EngineEventType {
    LevelStart,
    LevelComplete,
    LevelEnd,
    Pause,
    UnPause,
    PlayerDeath,
    SpawnComplete,
    RespawnStarted,
    RespawnComplete,
    StarPicked,
    GameOver,
    CharacterSwitch,
};

// The kit's level-flow announcements on the typed bus.
struct EngineEvent {
    EngineEventType EventType = EngineEventType::LevelStart;
    // Null unless the caller of Trigger names a character, so listeners have to check it before
    // use.
    Character* originCharacter = nullptr;

    static void Trigger(EngineEventType type, Character* origin = nullptr) {
        qe::EventBus::Trigger(EngineEvent{type, origin});
    }
};

}  // namespace kit
