#pragma once
#include "engine/Ref.h"
#include "meta/MapDialog.h"

namespace qe {
class UiText;
}
class DialogUpdatetHero;

// Offers to pay the materials an upgrade lacks with profile gold.
class DialogUpdateMoreHero final : public MapDialog {
public:
    qe::Ref<qe::UiText> txtMissing;
    qe::Ref<qe::UiText> txtGold;
    qe::Ref<DialogUpdatetHero> heroDialog;
    int missing = 0;
    int goldPay = 0;
    int materialsPay = 0;

    static DialogUpdateMoreHero& Build(qe::SceneObject& canvas);
    void Open(int missingMaterials, int gold, int materials);
    void OnClickConfirm();
};
