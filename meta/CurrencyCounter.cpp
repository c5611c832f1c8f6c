/*
 * Shows one currency balance and pays changes into it in small steps, so the number visibly runs
 * up or down. The base class does the work, and the subclasses supply only the event to listen to
 * and the balance to change. An event reaches OnChange, which pulses the label and starts Apply to
 * change the player data, redraw after each step and save at the end.
 */
#include "meta/CurrencyCounter.h"

#include <string>

#include "core/DataManager.h"
#include "core/DelegateManager.h"
#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "engine/ui/UiText.h"
#include "level/PopupManager.h"

// The parts add up to the exact amount: 57 gives nine steps of 5 and a last one of 5 + 7 = 12. An
// amount below ten, such as 7, arrives whole in the last step.
int CurrencyCounter::StepAmount(int amount, int step) {
    return amount / kSteps + (step == kSteps - 1 ? amount % kSteps : 0);
}

void CurrencyCounter::OnEnable() {
    UpdateCoins();
    Changes().Add(this, &CurrencyCounter::OnChange);
}

// Changes are applied by the listener itself, so one raised while this counter is disabled is not
// applied by it, and two enabled counters of one currency would each apply it.
void CurrencyCounter::OnDisable() { Changes().Remove(this, &CurrencyCounter::OnChange); }

void CurrencyCounter::UpdateCoins() {
    qe::UiText* text = txtCoins.Get();
    if (!text || !DataManager::HasInstance()) return;
    if (const int* balance = Balance(DataManager::Instance()->playerData)) text->text = std::to_string(*balance);
}

void CurrencyCounter::ShowEffect() {
    qe::UiText* text = txtCoins.Get();
    if (!text) return;
    qe::SceneObject& label = text->Owner();
    qe::Tweens::StopAll(label);
    qe::Tweens::Scale(label, {1.2f, 1.2f, 1}, 0.3f)
        .WithEase(qe::Ease::InOutBounce)
        .IgnoreTimeScale()
        .WhenDone([&label] {
            qe::Tweens::Scale(label, {1, 1, 1}, 0.3f).WithEase(qe::Ease::InOutBounce).IgnoreTimeScale();
        });
}

void CurrencyCounter::ButtonShop() {
    if (PopupManager* popups = PopupManager::Instance()) popups->SpawnPopup(PopupType::PopupShop);
}

void CurrencyCounter::OnChange(int amount, bool isPlus) {
    ShowEffect();
    // Changes that overlap run as separate routines. Each adds its own parts rather than counting
    // towards a target, so their sums combine.
    StartRoutine(Apply(amount, isPlus));
}

qe::Routine CurrencyCounter::Apply(int amount, bool isPlus) {
    for (int step = 0; step < kSteps; ++step) {
        co_await qe::WaitRealtime(kStepSeconds);
        // Checked again after each wait, as the manager may have gone while the routine was
        // suspended; the balance pointer is fetched anew for the same reason.
        if (!DataManager::HasInstance()) co_return;
        int* balance = Balance(DataManager::Instance()->playerData);
        if (!balance) co_return;
        const int part = StepAmount(amount, step);
        *balance += isPlus ? part : -part;
        UpdateCoins();
    }
    DataManager::Instance()->SavePlayerData();
}

qe::Event<int, bool>& ButtonGold::Changes() const { return DelegateManager::dlgUpdateGold; }
int* ButtonGold::Balance(PlayerData& data) const { return &data.gold; }

qe::Event<int, bool>& ButtonGem::Changes() const { return DelegateManager::dlgUpdateGem; }
int* ButtonGem::Balance(PlayerData& data) const { return &data.gem; }
