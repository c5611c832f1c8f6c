#pragma once
#include "engine/Component.h"

// The leave and replay buttons of the in-level dialogs.
class ButtonDefinition final : public qe::Component {
public:
    static void ButtonMenu();
    // Reloads the active scene by its build index; the hand-over values stay, so the replay pays as before.
    static void ButtonReplay();
    static void ButtonPause() {}
};
