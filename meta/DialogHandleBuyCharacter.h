#pragma once
#include "engine/Ref.h"
#include "meta/CharacterItem.h"
#include "meta/MapDialog.h"

namespace qe {
class UiText;
}
class DialogShopCharacter;
class HeroPreview;

// Confirms an arena hero purchase: shows the hero and takes the arena gold when claimed.
class DialogHandleBuyCharacter final : public MapDialog {
public:
    CharacterItem item;
    qe::Ref<HeroPreview> PlayerAnim;
    qe::Ref<qe::UiText> txtPrice;
    qe::Ref<DialogShopCharacter> shop;

    static DialogHandleBuyCharacter& Build(qe::SceneObject& canvas);

    void Show(const CharacterItem& hero);
    void OnClickClaim();
};
