#include "level/DialogPause.h"

#include "core/DataManager.h"
#include "engine/Time.h"
#include "engine/ui/UiText.h"

std::string DialogPause::LevelText() { return "Level : " + std::to_string(DataManager::LevelSelect); }

void DialogPause::ButtonResume() { qe::Time::SetScale(1); }

void DialogPause::OnEnable() {
    if (qe::UiText* t = txtLevel.Get()) t->text = LevelText();
}
