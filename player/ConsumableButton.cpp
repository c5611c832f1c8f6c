/*
 * Shared behaviour of the consumable buttons; derived classes supply the click and the stock.
 * SpendOne takes one item and saves, and StartCooldown locks the button. OnUpdate then drains the
 * shade, unlocks the button and calls OnCooldownEnd.
 */
#include "player/ConsumableButton.h"

#include <string>

#include "core/DataManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiText.h"
#include "level/PopupManager.h"
#include "player/RadialShade.h"
#include "services/RemoteConfigManager.h"

void ConsumableButton::OnStart() {
    if (RadialShade* shade = ImageShadown.Get()) {
        shade->fillFraction = 1;
        shade->Owner().SetLive(false);
    }
    RefreshText();
}

void ConsumableButton::RefreshText() {
    const int stock = Stock();
    if (qe::UiText* t = TextAmount.Get()) t->text = stock <= 0 ? "+" : std::to_string(stock);
    if (qe::UiGroup* f = face.Get()) f->alpha = stock <= 0 ? 0.5f : 1.0f;
}

void ConsumableButton::SetInteractable(bool on) {
    if (qe::UiButton* b = button.Get()) b->acceptsInput = on;
}

void ConsumableButton::StartCooldown() {
    SetInteractable(false);
    isClicked = true;
}

void ConsumableButton::Save() {
    if (DataManager::HasInstance()) DataManager::Instance()->SavePlayerData();
}

// There is no stock check here, so callers must make sure that something is left. The new count is
// saved before the label is redrawn.
void ConsumableButton::SpendOne(const char* analyticsEvent) {
    if (RemoteConfigManager::HasInstance()) RemoteConfigManager::Instance()->LogEvent(analyticsEvent);
    --Stock();
    Save();
    RefreshText();
}

void ConsumableButton::OpenBoosterPopup() {
    if (PopupManager* popups = PopupManager::Instance()) popups->SpawnPopup(PopupType::PopupBooster);
}

void ConsumableButton::OnUpdate() {
    if (!Cooling()) return;
    RadialShade* shade = ImageShadown.Get();
    if (!shade) return;
    shade->Owner().SetLive(true);
    // Scaled by the time step, so the length doesn't depend on the frame rate: a step of 0.02 s
    // takes 0.002, which makes 500 updates or 10 s.
    shade->fillFraction -= kCooldownRate * qe::Time::Step();
    if (shade->fillFraction > 0) return;
    // Full again for the next cooldown, which starts draining from whatever value is left here.
    shade->fillFraction = 1;
    shade->Owner().SetLive(false);
    SetInteractable(true);
    // Cleared before the hook runs, so OnCooldownEnd already sees an unlocked button.
    isClicked = false;
    OnCooldownEnd();
}
