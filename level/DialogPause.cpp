/*
 * Writes the level line into the pause dialog's label whenever it is enabled; resuming restores
 * normal game speed.
 */
#include "level/DialogPause.h"

#include "core/DataManager.h"
#include "engine/Time.h"
#include "engine/ui/UiText.h"
#include "level/PopupPause.h"

std::string DialogPause::LevelText() { return PopupPause::LevelLine(); }

void DialogPause::ButtonResume() { qe::Time::SetScale(1); }

void DialogPause::OnEnable() {
    if (qe::UiText* t = txtLevel.Get()) t->text = LevelText();
}
