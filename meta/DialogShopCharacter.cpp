/*
 * Builds the arena hero shop together with the detail, purchase and equip dialogs it owns
 * references to, and fills it with one entry per loaded hero. Entries are made on the first
 * ShowDialog and kept, while the note and the gold label are renewed at each opening. The detail
 * and purchase dialogs get a reference back to the shop, which the purchase uses to refresh the
 * gold and close the shop.
 */
#include "meta/DialogShopCharacter.h"

#include <string>

#include "core/ConnectData.h"
#include "core/UtilsLocal.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "meta/DialogDetailCharacter.h"
#include "meta/DialogEquippedCharacter.h"
#include "meta/DialogHandleBuyCharacter.h"
#include "meta/MetaUi.h"
#include "meta/ShopItemCharacter.h"

using qe::Color;
using qe::UiFactory;
namespace Theme = qe::UiTheme;

DialogShopCharacter& DialogShopCharacter::Build(qe::SceneObject& canvas) {
    PopupFrameParts parts = MapDialog::Frame(canvas, "DialogShopCharacter", "ARENA HEROES", {1300, 760});
    DialogShopCharacter& dialog = parts.root->GetTransform().Parent()->Owner().Add<DialogShopCharacter>();
    dialog.Attach(parts);
    qe::SceneObject& host = UiFactory::Element(*parts.content, "Characters", {0.5f, 1}, {0, -20}, {1100, 450});
    dialog.itemHost = qe::Ref<qe::SceneObject>(&host);
    qe::UiText& note = PopupFrame::BodyText(*parts.content, "txtNote", "", {0.5f, 0}, {0, 30}, {1040, 80});
    dialog.txtNote = qe::Ref<qe::UiText>(&note);
    qe::SceneObject& purse = UiFactory::Element(*parts.root, "PurseArena", {0, 1}, {30, 50}, {220, 70});
    qe::UiImage& pill = purse.Add<qe::UiImage>();
    pill.color = Color::FromBytes(26, 22, 58, 235);
    pill.cornerRadius = 35;
    pill.outlineColor = Theme::kGold.WithAlpha(0.8f);
    pill.outlineWidth = 3;
    pill.takesPointer = false;
    MetaUi::Glyph(purse, "Icon", MapGlyph::Shape::Trophy, {0, 0.5f}, {-4, 0}, 72);
    qe::UiText& gold = MetaUi::Value(purse, "txtGoldArena", "", Theme::kBody, {0, 0.5f}, {80, 0}, {130, 60});
    gold.align = qe::TextAlign::Left;
    dialog.txtGoldArena = qe::Ref<qe::UiText>(&gold);
    // The references must be set before the next lines reach through them to fill in shop. The
    // equip dialog gets no link back, since it works from a hero id alone.
    dialog.detail = qe::Ref<DialogDetailCharacter>(&DialogDetailCharacter::Build(canvas));
    dialog.detail->shop = qe::Ref<DialogShopCharacter>(&dialog);
    dialog.purchase = qe::Ref<DialogHandleBuyCharacter>(&DialogHandleBuyCharacter::Build(canvas));
    dialog.purchase->shop = qe::Ref<DialogShopCharacter>(&dialog);
    dialog.equip = qe::Ref<DialogEquippedCharacter>(&DialogEquippedCharacter::Build(canvas));
    return dialog;
}

void DialogShopCharacter::ShowDialog() {
    MapDialog::ShowDialog();
    // Loading happens once per dialog. Without the flag each opening would add a second set of
    // entries to itemHost and to items.
    if (!_loaded) {
        _loaded = true;
        int index = 0;
        for (const CharacterItem& item : CharacterItem::Load()) {
            // The index starts at 0 and goes up by one per hero in load order, giving each entry
            // its own place number.
            ShopItemCharacter& shopItem = ShopItemCharacter::Build(*itemHost, item, index++);
            shopItem.shop = qe::Ref<DialogShopCharacter>(this);
            items.emplace_back(&shopItem);
        }
        // Started only after the loop, because PopIn walks items and the vector must not grow
        // under a suspended range loop.
        StartRoutine(PopIn());
    }
    const bool boughtLast = qe::Store::GetInt(UtilsLocal::Key(UtilsLocal::BUY_HERO_ARENA, 8)) == 1;
    if (qe::UiText* note = txtNote.Get())
        note->text = boughtLast ? "New hero you bought in update hero" : "Heroes of the arena, paid with arena gold";
    RefreshGold();
}

qe::Routine DialogShopCharacter::PopIn() {
    for (auto& item : items) {
        // An entry may be gone by the time its turn comes, as the routine sleeps between entries.
        if (!item) continue;
        item->Owner().GetTransform().scale = {0, 0, 1};
        qe::Tweens::Scale(item->Owner(), {1, 1, 1}, 0.3f).WithEase(qe::Ease::OutBack).IgnoreTimeScale();
        // Staggers the pops by 0.08 s: the fifth entry starts about 0.32 s after the first, while
        // the first still has its last moment to go or has just ended. Real time keeps this
        // running when game time is stopped.
        co_await qe::WaitRealtime(0.08f);
    }
}

void DialogShopCharacter::RefreshGold() {
    if (ConnectData::HasInstance())
        if (qe::UiText* t = txtGoldArena.Get()) t->text = std::to_string(ConnectData::Instance()->MyItem.GoldArena);
}
