/*
 * Shows an arena hero on offer and, on a claim, turns arena gold into an unlocked and selected
 * hero. Show copies the hero into item, and OnClickClaim charges and unlocks from that copy, so
 * Show must run before a claim. A paid claim also closes the detail dialog and the shop it came
 * from, reached through the shop reference that the shop sets after Build.
 */
#include "meta/DialogHandleBuyCharacter.h"

#include <string>

#include "core/ConnectData.h"
#include "core/DelegateManager.h"
#include "core/UtilsLocal.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "kit/KitAudio.h"
#include "level/Toast.h"
#include "meta/DialogDetailCharacter.h"
#include "meta/DialogShopCharacter.h"
#include "meta/HeroPreview.h"
#include "meta/HeroSkeleton.h"
#include "meta/MetaUi.h"

using qe::UiFactory;
namespace Theme = qe::UiTheme;

DialogHandleBuyCharacter& DialogHandleBuyCharacter::Build(qe::SceneObject& canvas) {
    PopupFrameParts parts = MapDialog::Frame(canvas, "DialogHandleBuyCharacter", "NEW HERO", {900, 660});
    DialogHandleBuyCharacter& dialog = parts.root->GetTransform().Parent()->Owner().Add<DialogHandleBuyCharacter>();
    dialog.Attach(parts);
    qe::SceneObject& face = UiFactory::Element(*parts.content, "PlayerAnim", {0.5f, 1}, {0, -10}, {260, 300});
    dialog.PlayerAnim = qe::Ref<HeroPreview>(&face.Add<HeroPreview>());
    qe::UiButton& claim =
        UiFactory::Button(*parts.content, "ButtonClaim", "", {0.5f, 0}, {0, 24}, {380, 120}, Theme::kSuccess);
    MetaUi::Value(claim.Owner(), "Label", "CLAIM", Theme::kHeading, {0, 0.5f}, {30, 6}, {170, 90});
    MetaUi::Glyph(claim.Owner(), "Coin", MapGlyph::Shape::Trophy, {0, 0.5f}, {200, 6}, 60);
    qe::UiText& price =
        MetaUi::Value(claim.Owner(), "txtPrice", "", Theme::kHeading - 4, {0, 0.5f}, {264, 6}, {110, 90});
    price.align = qe::TextAlign::Left;
    dialog.txtPrice = qe::Ref<qe::UiText>(&price);
    claim.onClick.Add(&dialog, &DialogHandleBuyCharacter::OnClickClaim);
    return dialog;
}

void DialogHandleBuyCharacter::Show(const CharacterItem& hero) {
    item = hero;
    if (HeroPreview* p = PlayerAnim.Get()) {
        p->SetSkeleton(HeroSkeleton::PathFor(hero.IdNumber()));
        p->Play("Win", true);
    }
    // The label uses the price as text, while the claim charges PriceNumber() of the same item.
    if (qe::UiText* t = txtPrice.Get()) t->text = hero.Price;
    kit::KitAudio::Play("OpenBox", GetTransform().Position());
    ShowDialog();
}

void DialogHandleBuyCharacter::OnClickClaim() {
    if (!ConnectData::HasInstance()) return;
    ConnectData& data = *ConnectData::Instance();
    const int id = item.IdNumber(), price = item.PriceNumber();
    // The hero is the player's once it is paid for, not when the offer is shown.
    if (data.MyItem.GoldArena < price) {
        Toast::Ensure(GetWorld()).ShowText("Not enough arena gold: " + std::to_string(price) + " needed");
        return;
    }
    data.MyItem.GoldArena -= price;
    qe::Store::SetInt(UtilsLocal::COIN_ARENA, data.MyItem.GoldArena);
    DelegateManager& hub = *DelegateManager::Instance();
    // Both signals go out after the gold is taken and stored, but before UnlockNewHero and the
    // change of HeroSelect, so a listener that reads HeroSelect directly in its handler still
    // finds the earlier choice.
    hub.BuyCharacterSuccessed(id);
    hub.EquippedCharacterSuccessed(id);
    data.UnlockNewHero(id);
    data.MyItem.HeroSelect = id;
    data.SaveHeroSelect();
    DialogShopCharacter* host = shop.Get();
    ExitDialog();
    // With no shop linked, the purchase stands and only this dialog closes. Otherwise the detail
    // view goes first, then the shop, whose gold label is brought up to date before it closes.
    if (host) {
        if (DialogDetailCharacter* detail = host->detail.Get()) detail->ExitDialog();
        host->RefreshGold();
        host->ExitDialog();
    }
}
