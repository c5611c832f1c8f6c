/*
 * Sets the level's flag that the hero has moved; without a level manager nothing happens.
 */
#include "player/ButtonMove.h"

#include "level/GameManagerCustom.h"

void ButtonMove::Moving() {
    if (GameManagerCustom* game = GameManagerCustom::Instance()) game->isPlayerMoving = true;
}
