#pragma once
#include "engine/Component.h"

// A level's music: the HUD manager picks the season's level piece or, on a boss level, its boss piece, and
// this plays it through the game's audio when the level starts.
class LoadBgMusicBySeason final : public qe::Component {
public:
    void OnStart() override;
};
