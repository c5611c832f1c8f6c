#pragma once
#include "engine/EventBus.h"

namespace kit {

class Character;

enum class CharacterEventType { Jump, Land, Dash, Crouch, Death, Respawn };

// Something a character did, for sounds, effects and tutorials.
struct CharacterEvent {
    Character* targetCharacter = nullptr;
    CharacterEventType EventType = CharacterEventType::Jump;

    static void Trigger(Character* character, CharacterEventType type) {
        qe::EventBus::Trigger(CharacterEvent{character, type});
    }
};

}  // namespace kit
