/*
 * Asks the HUD manager for the track's name and plays it; without a manager nothing is requested.
 */
#include "presentation/LoadBgMusicBySeason.h"

#include "engine/World.h"
#include "engine/audio/AudioSystem.h"
#include "level/GUIManagerCustom.h"

void LoadBgMusicBySeason::OnStart() {
    if (const GUIManagerCustom* gui = GUIManagerCustom::Instance())
        qe::AudioSystem::Of(GetWorld()).PlayMusic(gui->MusicName());
}
