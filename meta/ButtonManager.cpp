#include "meta/ButtonManager.h"

#include <SDL.h>

#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "level/PopupManager.h"
#include "level/Toast.h"
#include "meta/DialogFeature.h"

namespace {

int Progress() { return DataManager::HasInstance() ? DataManager::Instance()->playerData.level : 1; }

}  // namespace

void ButtonManager::Feature(const std::string& name) {
    if (DialogFeature* dialog = featureDialog.Get()) dialog->Open(name);
}

void ButtonManager::ButtonSpin() {
    if (Progress() < kSpinLevel) {
        Toast::Ensure(GetWorld()).ShowText("Completed Level 5");
        return;
    }
    Feature("Lucky Spin");
}

void ButtonManager::ButtonDailyReward() {
    if (Progress() < kDailyRewardLevel) {
        Toast::Ensure(GetWorld()).ShowText("Completed Level 3");
        return;
    }
    Feature("Daily Reward");
}

void ButtonManager::ButtonSetting() {
    // The settings popup comes with its own change; until it is there, its dialog names it.
    if (qe::Resources::HasTemplate("Popup/PopupSetting")) {
        if (PopupManager* popups = PopupManager::Instance()) popups->SpawnPopup(PopupType::PopupSetting);
        return;
    }
    Feature("Settings");
}

void ButtonManager::ButtonRate() { OpenUrl(std::string("market://details?id=") + kAppIdentifier); }

void ButtonManager::ButtonSocial() { OpenUrl(kSocialPage); }

void ButtonManager::ButtonMissions() { Feature("Daily Missions"); }

void ButtonManager::ButtonShop() { Feature("Shop"); }

void ButtonManager::ButtonArena() {
    Feature("Arena");
    // The arena's hero change list is here already; the matches come with the arena.
    if (DialogFeature* dialog = featureDialog.Get())
        if (MapDialog* change = changeHeroDialog.Get()) dialog->ShowExtra("CHANGE HERO", *change);
}

void ButtonManager::ButtonChallenges() { Feature("Challenges"); }

void ButtonManager::OpenUrl(const std::string& url) {
    lastUrl = url;
    qe::Log::Message("Open " + url);
    // Headless runs and tests have no desktop to hand the address to.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_OpenURL(url.c_str());
}

void ButtonHouse::ShowPopupLevel() {
    if (PopupManager* popups = PopupManager::Instance()) popups->SpawnPopup(PopupType::PopupLevel);
}
