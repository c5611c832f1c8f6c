#pragma once

namespace qe {
class World;
}

// Builds the "LoadingScreenCustom" scene: the title's painted world under a dark veil, the logo, a
// progress bar with its label and the tip of this visit.
void BuildLoadingScreen(qe::World& world);
