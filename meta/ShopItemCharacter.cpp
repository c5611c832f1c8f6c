/*
 * Builds a hero's card for the arena shop and follows purchases through DelegateManager. A tap on
 * the card or on its BUY button only opens the detail dialog; the purchase itself is reported back
 * by hero id through a delegate. The matching card then records it in the store and hides, and
 * Build reads the same record to keep a bought hero's card hidden from the start.
 */
#include "meta/ShopItemCharacter.h"

#include <string>

#include "core/DelegateManager.h"
#include "core/UtilsLocal.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "meta/DialogDetailCharacter.h"
#include "meta/DialogHandleBuyCharacter.h"
#include "meta/DialogShopCharacter.h"
#include "meta/HeroPreview.h"
#include "meta/HeroSkeleton.h"
#include "meta/MetaUi.h"

using qe::Color;
using qe::UiFactory;
namespace Theme = qe::UiTheme;

namespace {

constexpr Color kEquipped = Color::FromBytes(0, 171, 255, 255);

}  // namespace

// The caller has to set shop on the returned card, because Build leaves it empty and OnClick does
// nothing without it.
ShopItemCharacter& ShopItemCharacter::Build(qe::SceneObject& parent, const CharacterItem& item, int index) {
    // Cards sit 340 apart around the centre: index 0 lands at -170 and index 1 at 170, which
    // leaves a gap of 40 between cards 300 wide.
    qe::SceneObject& root = UiFactory::Element(parent, "Character" + item.ID, {0.5f, 0.5f},
                                               {(static_cast<float>(index) - 0.5f) * 340, 0}, {300, 440});
    qe::UiImage& card = root.Add<qe::UiImage>();
    card.color = Color::FromBytes(110, 126, 210);
    card.gradientBottom = Color::FromBytes(66, 76, 156);
    card.cornerRadius = 28;
    card.outlineColor = Color::FromBytes(255, 255, 255, 90);
    card.outlineWidth = 4;
    qe::UiButton& tap = root.Add<qe::UiButton>();
    tap.targetGraphic = qe::Ref<qe::UiGraphic>(&card);
    ShopItemCharacter& shopItem = root.Add<ShopItemCharacter>();
    // The card keeps its own copy, since the handlers need the hero's data after Build has
    // returned.
    shopItem.item = item;
    shopItem.background = qe::Ref<qe::UiImage>(&card);
    qe::SceneObject& face = UiFactory::Element(root, "Icon", {0.5f, 1}, {0, -60}, {200, 220});
    HeroPreview& preview = face.Add<HeroPreview>();
    preview.SetSkeleton(HeroSkeleton::PathFor(item.IdNumber()));
    preview.Play("Idle", true);
    shopItem.icon = qe::Ref<HeroPreview>(&preview);
    qe::UiText& name = MetaUi::Heading(root, "txtName", item.NameExtends, {0.5f, 1}, {0, -8}, {290, 50});
    name.fontSize = Theme::kCaption;
    shopItem.txtName = qe::Ref<qe::UiText>(&name);
    MetaUi::Glyph(root, "Coin", MapGlyph::Shape::Trophy, {0.5f, 0}, {-70, 150}, 56);
    qe::UiText& price = MetaUi::Value(root, "txtPrice", item.Price, Theme::kBody + 4, {0.5f, 0}, {30, 150}, {150, 56});
    shopItem.txtPrice = qe::Ref<qe::UiText>(&price);
    qe::UiButton& buy = UiFactory::Button(root, "ButtonBuy", "BUY", {0.5f, 0}, {0, 22}, {240, 104}, Theme::kPrimary);
    shopItem.buttonBuy = qe::Ref<qe::SceneObject>(&buy.Owner());
    qe::UiText& equipped = MetaUi::Value(root, "textEquipped", "EQUIPPED", Theme::kBody, {0.5f, 0}, {0, 50}, {260, 60});
    equipped.color = kEquipped;
    equipped.Owner().SetLive(false);
    shopItem.textEquipped = qe::Ref<qe::UiText>(&equipped);
    tap.onClick.Add(&shopItem, &ShopItemCharacter::OnClick);
    // Shares the card's handler, so BUY leads to the details and doesn't charge anything here.
    buy.onClick.Add(&shopItem, &ShopItemCharacter::OnClick);
    if (shopItem.IsBought()) root.SetLive(false);
    return shopItem;
}

// The subscriptions last only while the card is enabled. Each one added here needs its match in
// OnDisable, or the delegates would go on calling a card that is hidden or destroyed.
void ShopItemCharacter::OnEnable() {
    DelegateManager::dlgBuyCharacterSuccessed.Add(this, &ShopItemCharacter::BuyCharacterSuccessed);
    DelegateManager::dlgEquippedCharacterSuccessed.Add(this, &ShopItemCharacter::EquippedCharacterSuccessed);
}

void ShopItemCharacter::OnDisable() {
    DelegateManager::dlgBuyCharacterSuccessed.Remove(this, &ShopItemCharacter::BuyCharacterSuccessed);
    DelegateManager::dlgEquippedCharacterSuccessed.Remove(this, &ShopItemCharacter::EquippedCharacterSuccessed);
}

// The store holds one key per hero id, and only the value 1 counts as bought.
bool ShopItemCharacter::IsBought() const {
    return qe::Store::GetInt(UtilsLocal::Key(UtilsLocal::BUY_HERO_ARENA, item.IdNumber())) == 1;
}

void ShopItemCharacter::OnClick() {
    if (DialogShopCharacter* host = shop.Get())
        if (DialogDetailCharacter* detail = host->detail.Get()) detail->Show(item);
}

void ShopItemCharacter::BuyCharacterSuccessed(int id) {
    // The delegate carries just an id and reaches the subscribed cards alike, so a card drops the
    // ids of other heroes.
    if (id != item.IdNumber()) return;
    if (qe::SceneObject* buy = buttonBuy.Get()) buy->SetLive(false);
    // Writes the key that IsBought reads, which keeps the card out of the shop the next time it is
    // built.
    qe::Store::SetInt(UtilsLocal::Key(UtilsLocal::BUY_HERO_ARENA, id), 1);
    Owner().SetLive(false);
}

void ShopItemCharacter::EquippedCharacterSuccessed(int id) {
    if (!IsBought()) return;
    const bool equipped = id == item.IdNumber();
    if (qe::UiText* label = textEquipped.Get()) label->Owner().SetLive(equipped);
    if (qe::UiImage* back = background.Get()) back->color = equipped ? kEquipped : Color::White();
}
