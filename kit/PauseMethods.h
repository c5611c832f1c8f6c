#pragma once

namespace kit {

// Whether pausing opens the pause screen.
enum class PauseMethods { PauseMenu, NoPauseMenu };

}  // namespace kit
