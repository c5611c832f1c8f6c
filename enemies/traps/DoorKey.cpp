/*
 * Turns a pickup into a raised signal, whoever picks it up.
 */
#include "enemies/traps/DoorKey.h"

#include "enemies/traps/LevelSignals.h"

void DoorKey::Pick(qe::SceneObject& /*picker*/) { LevelSignals::Raise(opens); }
