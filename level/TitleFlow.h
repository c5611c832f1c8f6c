#pragma once

namespace qe {
class World;
}

// What the title screen does beyond its look: the play button goes through ButtonPlayMenu, the gear opens
// the settings popup, the back key opens the exit dialog, and the screen has its popup host, toast and
// cover transition.
void AddTitleFlow(qe::World& world);
