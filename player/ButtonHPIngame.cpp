/*
 * Sells health for gold in a level. The price and the restored percentage are read from the store
 * at each use, so a changed setting counts from the next purchase. OnStart sets the button's
 * visibility and price label; ButtonBuyHP checks the health, then takes the payment, then heals.
 * ShowTuts waits until the hero has lost enough health before it brings up the tutorial.
 */
#include "player/ButtonHPIngame.h"

#include <charconv>
#include <string>

#include "core/UtilsLocal.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "engine/physics/RectCollider.h"
#include "engine/ui/UiText.h"
#include "kit/Health.h"
#include "level/GUIManagerCustom.h"
#include "level/Toast.h"
#include "modes/MenuPVPManager.h"
#include "player/CharacterControllerExtend.h"

namespace {
// The stored text as a whole number, or the fallback when it is empty or not a number.
int StoredInt(std::string_view key, int fallback) {
    const std::string text = qe::Store::GetString(key);
    int value = 0;
    // The end check refuses trailing characters and the error check refuses overflow, so "50"
    // gives 50 while "50g" gives the fallback.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return text.empty() || error != std::errc{} || end != text.data() + text.size() ? fallback : value;
}
}  // namespace

int ButtonHPIngame::GetGoldBuyHP() { return StoredInt(UtilsLocal::GOLD_BUY_HP, kDefaultPrice); }
int ButtonHPIngame::GetPercentReviveHP() { return StoredInt(UtilsLocal::PERCENT_REVIVE_HP, kDefaultPercent); }

bool ButtonHPIngame::ShownInThisLevel() {
    return MenuPVPManager::PVPMode == PlayMode::PlayNormal && qe::Store::GetInt(UtilsLocal::LEVELLAST) > 10;
}

void ButtonHPIngame::OnStart() {
    const float s = ShownInThisLevel() ? 1.0f : 0.0f;
    // A zero scale hides the button while the object itself stays live.
    GetTransform().scale = {s, s, 1};
    if (qe::UiText* t = TextPrice.Get()) t->text = std::to_string(GetGoldBuyHP());
}

void ButtonHPIngame::ButtonBuyHP() {
    if (!Player.Get()) Player = qe::Ref<qe::SceneObject>(GetWorld().FindTagged("Player"));
    kit::Health* health = Player.Get() ? Player.Get()->Get<kit::Health>() : nullptr;
    if (!health) return;
    Toast* toast = Toast::Instance();
    // Tested before the payment, so a press at full health costs nothing.
    if (health->CurrentHealth == health->MaximumHealth) {
        if (toast) toast->ShowText("Full HP");
        return;
    }
    const int price = GetGoldBuyHP();
    GUIManagerCustom* gui = GUIManagerCustom::Instance();
    if (!gui || !gui->SpendFromPurse(price)) {
        if (toast) toast->ShowText("Don't Enough Gold");
        return;
    }
    const float m = health->MaximumHealth;
    const float part = m * static_cast<float>(GetPercentReviveHP()) / 100;
    // With a maximum of 100 and 30 %, a hero at 40 goes to 70, and one at 75 is filled to 100
    // instead of passing the maximum.
    health->CurrentHealth = health->CurrentHealth >= m - part ? m : health->CurrentHealth + part;
    health->UpdateHealthBar(true);
    if (CharacterControllerExtend* hero = CharacterControllerExtend::Instance()) hero->ShowHeal();
}

qe::Routine ButtonHPIngame::ShowTuts() {
    if (qe::Store::GetInt(UtilsLocal::TUT_HP) != 0) co_return;
    const float share = static_cast<float>(GetPercentReviveHP()) / 100;
    // Waits until at least one purchase's worth of health is missing: about 70 or less out of 100
    // at 30 %. While Player is empty the wait simply goes on.
    co_await qe::WaitUntil([this, share] {
        qe::SceneObject* p = Player.Get();
        const kit::Health* h = p ? p->Get<kit::Health>() : nullptr;
        return h && h->CurrentHealth <= h->MaximumHealth - h->MaximumHealth * share;
    });
    if (qe::SceneObject* p = Player.Get())
        if (auto* box = p->Get<qe::RectCollider>()) box->SetEnabled(false);
    if (qe::SceneObject* tut = Tut.Get()) tut->SetLive(true);
    if (qe::UiText* t = TextPercentHP.Get())
        t->text = "Use this item to increase " + std::to_string(GetPercentReviveHP()) + "% HP";
}
