/*
 * Uses one stored integer as the flag: 0 means first play, and Save sets 1.
 */
#include "core/PlayGameFirstTime.h"

#include "core/UtilsLocal.h"
#include "engine/Store.h"

bool PlayGameFirstTime::IsPlayFirstTime() { return qe::Store::GetInt(UtilsLocal::PLAY_GAME_FIRST_TIME) == 0; }

void PlayGameFirstTime::Save() { qe::Store::SetInt(UtilsLocal::PLAY_GAME_FIRST_TIME, 1); }
