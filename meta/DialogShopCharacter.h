#pragma once
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "meta/CharacterItem.h"
#include "meta/MapDialog.h"

namespace qe {
class UiText;
}
class DialogDetailCharacter;
class DialogEquippedCharacter;
class DialogHandleBuyCharacter;
class ShopItemCharacter;

// The arena hero shop: the heroes sold for arena gold, their details, the purchase and the equip dialog.
class DialogShopCharacter final : public MapDialog {
public:
    std::vector<qe::Ref<ShopItemCharacter>> items;
    qe::Ref<qe::SceneObject> itemHost;
    qe::Ref<qe::UiText> txtNote;
    qe::Ref<qe::UiText> txtGoldArena;
    qe::Ref<DialogDetailCharacter> detail;
    qe::Ref<DialogHandleBuyCharacter> purchase;
    qe::Ref<DialogEquippedCharacter> equip;

    static DialogShopCharacter& Build(qe::SceneObject& canvas);

    void ShowDialog() override;
    void RefreshGold();

private:
    qe::Routine PopIn();
    bool _loaded = false;
};
