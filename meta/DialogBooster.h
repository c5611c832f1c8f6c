#pragma once
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "meta/MapDialog.h"

namespace qe {
class UiText;
}
class BoosterDefinition;
class DialogBuyBooster;
class DialogUnlockBooster;
class InfoBooster;

// The booster screen: one slot per booster of the table, the info panel of the selected one, and the buy
// and unlock dialogs its slots open. Each showing also makes the one-time grants that have come due.
class DialogBooster final : public MapDialog {
public:
    static constexpr int kColumns = 3;
    static constexpr int kOnceGrant = 10;

    std::vector<qe::Ref<BoosterDefinition>> slots;
    qe::Ref<InfoBooster> info;
    qe::Ref<DialogBuyBooster> buyDialog;
    qe::Ref<DialogUnlockBooster> unlockDialog;
    qe::Ref<qe::SceneObject> slotHost;
    qe::Ref<qe::UiText> txtGold;

    static DialogBooster& Build(qe::SceneObject& canvas);

    void ShowDialog() override;

    void LoadSlots();
    void OpenBuy();
    void OpenUnlock();
    // Refreshes every slot and the purse after a change of the stock.
    void Refresh();
    qe::Routine SetBoosterOnceTime();
    // Grants the due one-time packs at once (the routine's body after its wait).
    static void GrantOnce();
};
