#pragma once
#include "engine/Ref.h"
#include "meta/CharacterItem.h"
#include "meta/MapDialog.h"

namespace qe {
class UiButton;
class UiText;
}  // namespace qe
class DialogShopCharacter;
class HeroPreview;

// An arena shop hero in full: name, skill, price, and buy (not bought yet) or equip (bought).
class DialogDetailCharacter final : public MapDialog {
public:
    CharacterItem item;
    qe::Ref<qe::UiText> txtName;
    qe::Ref<qe::UiText> txtSkillName;
    qe::Ref<qe::UiText> txtPrice;
    qe::Ref<qe::UiText> txtDes;
    qe::Ref<HeroPreview> preview;
    qe::Ref<qe::UiButton> buttonBuy;
    qe::Ref<qe::UiButton> buttonEquip;
    qe::Ref<DialogShopCharacter> shop;

    static DialogDetailCharacter& Build(qe::SceneObject& canvas);

    void Show(const CharacterItem& hero);
    void OnClickBuy();
    void OnClickEquip();
    void OnUpdate() override;

private:
    float _clock = 0;
};
