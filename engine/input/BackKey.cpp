/*
 * Fills the key list and the controller list separately, so bindings that name only one still get
 * defaults for the other. An empty list counts as unnamed.
 */
#include "engine/input/BackKey.h"

#include <SDL.h>

#include "engine/input/KeyBindings.h"

namespace qe {

void BackKey::Bind(KeyBindings& bindings) {
    if (bindings.Keys(kButton).empty())
        bindings.SetKeys(kButton, {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_B, SDL_SCANCODE_AC_BACK});
    if (bindings.ControllerButtons(kButton).empty())
        bindings.SetControllerButtons(kButton, {SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_B});
}

}  // namespace qe
