/*
 * Keeps the stored control mode, the two toggles and the two panels in step. OnStart brings the
 * stored choice to the screen, and the two switch methods change the panels and store the new
 * mode.
 */
#include "player/ControlManagers.h"

#include "core/UtilsLocal.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/ui/UiToggle.h"

// Maps 0 to arrows without writing to the store, so it also works before OnStart has saved a
// default.
int ControlManagers::StoredMode() {
    const int mode = qe::Store::GetInt(UtilsLocal::ControlMode);
    return mode == 0 ? kArrows : mode;
}

void ControlManagers::OnStart() {
    if (qe::Store::GetInt(UtilsLocal::ControlMode) == 0) qe::Store::SetInt(UtilsLocal::ControlMode, kArrows);
    // Read after the default is written, so a first run gives arrows. A stored value other than 1
    // shows the joystick.
    const bool arrows = qe::Store::GetInt(UtilsLocal::ControlMode) == kArrows;
    if (qe::UiToggle* t = toggleArrow.Get()) t->SetIsOn(arrows, false);
    if (qe::UiToggle* t = toggleJoystick.Get()) t->SetIsOn(!arrows, false);
    Show(arrows);
}

// One flag drives both panels in opposite directions, so they aren't shown together.
void ControlManagers::Show(bool arrows) {
    if (qe::SceneObject* o = arrowBG.Get()) o->SetLive(arrows);
    if (qe::SceneObject* o = joystickBG.Get()) o->SetLive(!arrows);
}

void ControlManagers::SwitchArrow() {
    Show(true);
    qe::Store::SetInt(UtilsLocal::ControlMode, kArrows);
}

void ControlManagers::SwitchJoystick() {
    Show(false);
    qe::Store::SetInt(UtilsLocal::ControlMode, kJoystick);
}
