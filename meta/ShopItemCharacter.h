#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "meta/CharacterItem.h"

namespace qe {
class SceneObject;
class UiImage;
class UiText;
}  // namespace qe
class DialogShopCharacter;
class HeroPreview;

// One hero of the arena hero shop: portrait, name and price in arena gold. A tap shows its details;
// once bought it leaves the shop.
class ShopItemCharacter final : public qe::Component {
public:
    CharacterItem item;
    qe::Ref<HeroPreview> icon;
    qe::Ref<qe::UiText> txtName;
    qe::Ref<qe::UiText> txtPrice;
    qe::Ref<qe::SceneObject> buttonBuy;
    qe::Ref<qe::UiText> textEquipped;
    qe::Ref<qe::UiImage> background;
    qe::Ref<DialogShopCharacter> shop;

    static ShopItemCharacter& Build(qe::SceneObject& parent, const CharacterItem& item, int index);

    void OnEnable() override;
    void OnDisable() override;

    void OnClick();
    void BuyCharacterSuccessed(int id);
    void EquippedCharacterSuccessed(int id);
    bool IsBought() const;
};
