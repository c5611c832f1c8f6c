/*
 * Hands its music name and loop flag to the world's audio system on start.
 */
#include "engine/audio/MusicPlayer.h"

#include "engine/World.h"
#include "engine/audio/AudioSystem.h"

namespace qe {

void MusicPlayer::OnStart() { AudioSystem::Of(GetWorld()).PlayMusic(music, loop); }

}  // namespace qe
