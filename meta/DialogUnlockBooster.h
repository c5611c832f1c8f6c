#pragma once
#include "engine/Ref.h"
#include "meta/MapDialog.h"

namespace qe {
class UiText;
}
class DialogBooster;
class MapGlyph;

// Tells when a locked booster opens; once the player has passed its level it grants the unlock pack.
class DialogUnlockBooster final : public MapDialog {
public:
    qe::Ref<MapGlyph> icon;
    qe::Ref<qe::UiText> txtName;
    qe::Ref<qe::UiText> txtInfo;
    qe::Ref<qe::UiText> txtAmount;
    qe::Ref<qe::UiText> txtButton;
    qe::Ref<DialogBooster> screen;
    bool locked = true;
    int idBooster = 0;

    static DialogUnlockBooster& Build(qe::SceneObject& canvas);

    void OnCreate() override;
    void OnEnable() override;
    void OnClickButton();
};
