/*
 * Shows one shop hero with a moving preview, skill text and price, and offers either buying or
 * equipping. Show is the entry point: it keeps the hero, fills the widgets, picks the button from
 * the stored purchase flag and then opens the dialog. The buttons pass the kept hero on to the
 * purchase or equip dialog, which are reached through the shop dialog. OnUpdate runs a clock that
 * switches the preview between idling and attacking.
 */
#include "meta/DialogDetailCharacter.h"

#include <string>

#include "core/DelegateManager.h"
#include "core/UtilsLocal.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "meta/DialogEquippedCharacter.h"
#include "meta/DialogHandleBuyCharacter.h"
#include "meta/DialogShopCharacter.h"
#include "meta/HeroPreview.h"
#include "meta/HeroSkeleton.h"
#include "meta/MetaUi.h"

using qe::UiFactory;
namespace Theme = qe::UiTheme;

namespace {

// The preview idles for ten seconds, then shows its attack for two.
constexpr float kIdleSeconds = 10, kAttackSeconds = 2;

}  // namespace

DialogDetailCharacter& DialogDetailCharacter::Build(qe::SceneObject& canvas) {
    PopupFrameParts parts = MapDialog::Frame(canvas, "DialogDetailCharacter", "HERO", {1100, 660});
    DialogDetailCharacter& dialog = parts.root->GetTransform().Parent()->Owner().Add<DialogDetailCharacter>();
    dialog.Attach(parts);
    // The frame's title doubles as the name label, so "HERO" stands only until Show writes the
    // hero's name.
    dialog.txtName = qe::Ref<qe::UiText>(parts.title);
    qe::SceneObject& content = *parts.content;
    qe::UiImage& stage = MetaUi::Card(content, "Stage", {0, 0.5f}, {20, 0}, {360, 480});
    qe::SceneObject& face = UiFactory::Element(stage.Owner(), "Preview", {0.5f, 0}, {0, 30}, {300, 400});
    dialog.preview = qe::Ref<HeroPreview>(&face.Add<HeroPreview>());
    qe::UiText& skill = MetaUi::Heading(content, "txtSkillName", "", {1, 1}, {-20, -20}, {560, 60});
    dialog.txtSkillName = qe::Ref<qe::UiText>(&skill);
    qe::UiText& des = PopupFrame::BodyText(content, "txtDes", "", {1, 1}, {-20, -100}, {560, 160});
    des.wrap = true;
    dialog.txtDes = qe::Ref<qe::UiText>(&des);
    MetaUi::Glyph(content, "Coin", MapGlyph::Shape::Trophy, {1, 0}, {-440, 190}, 64);
    qe::UiText& price = MetaUi::Value(content, "txtPrice", "", Theme::kHeading, {1, 0}, {-200, 190}, {220, 70});
    dialog.txtPrice = qe::Ref<qe::UiText>(&price);
    // Shares its place and size with the equip button below; Show keeps just one of the two live.
    qe::UiButton& buy =
        UiFactory::Button(content, "ButtonBuyArena", "BUY", {1, 0}, {-120, 30}, {340, 120}, Theme::kPrimary);
    buy.onClick.Add(&dialog, &DialogDetailCharacter::OnClickBuy);
    dialog.buttonBuy = qe::Ref<qe::UiButton>(&buy);
    qe::UiButton& equip =
        UiFactory::Button(content, "ButtonEquip", "EQUIP", {1, 0}, {-120, 30}, {340, 120}, Theme::kSuccess);
    equip.onClick.Add(&dialog, &DialogDetailCharacter::OnClickEquip);
    dialog.buttonEquip = qe::Ref<qe::UiButton>(&equip);
    return dialog;
}

void DialogDetailCharacter::Show(const CharacterItem& hero) {
    // A copy, because the button handlers need the hero after this call has returned.
    item = hero;
    // Starts the new hero on a full idle period, even if the last one was left in the middle of
    // its attack.
    _clock = 0;
    if (qe::UiText* t = txtName.Get()) t->text = hero.NameExtends;
    if (qe::UiText* t = txtSkillName.Get()) t->text = "Skill";
    if (qe::UiText* t = txtDes.Get()) t->text = hero.DesSkill;
    if (qe::UiText* t = txtPrice.Get()) t->text = hero.Price;
    if (HeroPreview* p = preview.Get()) {
        p->SetSkeleton(HeroSkeleton::PathFor(hero.IdNumber()));
        p->Play("Idle", true);
    }
    // The flag is kept per hero id, and anything but 1 counts as not bought. It is read only here,
    // so a purchase made while the dialog is open changes the buttons at the next Show.
    const bool bought = qe::Store::GetInt(UtilsLocal::Key(UtilsLocal::BUY_HERO_ARENA, hero.IdNumber())) == 1;
    if (qe::UiButton* b = buttonBuy.Get()) b->Owner().SetLive(!bought);
    if (qe::UiButton* b = buttonEquip.Get()) b->Owner().SetLive(bought);
    // Opened last, once texts, preview and buttons already belong to the new hero.
    ShowDialog();
}

void DialogDetailCharacter::OnUpdate() {
    HeroPreview* p = preview.Get();
    if (!p) return;
    const float before = _clock;
    _clock += qe::Time::RealStep();
    // Comparing the clock before and after the step catches the one frame that crosses ten
    // seconds, for example 9.99 to 10.01. Testing only the new value would restart the attack on
    // each frame until the reset.
    if (before < kIdleSeconds && _clock >= kIdleSeconds) p->Play("Attack", true);
    // The cycle ends at 10 + 2 = 12 seconds. A single long step from 9 to 13 passes both tests,
    // and the preview ends up idling.
    if (_clock >= kIdleSeconds + kAttackSeconds) {
        _clock = 0;
        p->Play("Idle", true);
    }
}

// Leaves this dialog open beneath the purchase; without a shop or purchase dialog the click does
// nothing.
void DialogDetailCharacter::OnClickBuy() {
    if (DialogShopCharacter* host = shop.Get())
        if (DialogHandleBuyCharacter* buy = host->purchase.Get()) buy->Show(item);
}

void DialogDetailCharacter::OnClickEquip() {
    if (DialogShopCharacter* host = shop.Get())
        if (DialogEquippedCharacter* equip = host->equip.Get()) equip->GetContent(item.IdNumber());
    // Closes even when the shop or its equip dialog could not be reached.
    ExitDialog();
}
