/*
 * Offers to cover the materials missing for a hero upgrade with gold. The hero dialog works out
 * the amounts and passes them to Open, which stores and shows them. Confirming hands the stored
 * materials and gold back to HandleUpdateHero, where the payment and the upgrade take place. This
 * dialog changes no balance itself.
 */
#include "meta/DialogUpdateMoreHero.h"

#include <string>

#include "core/ConnectData.h"
#include "core/UtilsLocal.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiIcon.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "level/Toast.h"
#include "meta/DialogUpdatetHero.h"
#include "meta/MetaUi.h"

namespace Theme = qe::UiTheme;

DialogUpdateMoreHero& DialogUpdateMoreHero::Build(qe::SceneObject& canvas) {
    PopupFrameParts parts = MapDialog::Frame(canvas, "DialogUpdateMoreHero", "MORE MATERIALS", {980, 600});
    DialogUpdateMoreHero& dialog = parts.root->GetTransform().Parent()->Owner().Add<DialogUpdateMoreHero>();
    dialog.Attach(parts);
    qe::SceneObject& content = *parts.content;
    MetaUi::Glyph(content, "Icon", MapGlyph::Shape::Material, {0.5f, 1}, {-200, -30}, 120);
    qe::UiText& missing = MetaUi::Value(content, "txtMissing", "", Theme::kHeading, {0.5f, 1}, {80, -50}, {420, 80});
    dialog.txtMissing = qe::Ref<qe::UiText>(&missing);
    PopupFrame::BodyText(content, "Info", "Pay the missing materials with gold?", {0.5f, 0.5f}, {0, 0}, {860, 70});
    qe::UiButton& confirm =
        qe::UiFactory::Button(content, "ButtonConfirm", "", {0.5f, 0}, {0, 30}, {420, 124}, Theme::kSuccess);
    qe::UiFactory::Element(confirm.Owner(), "Coin", {0, 0.5f}, {60, 6}, {70, 70})
        .Add<qe::UiIcon>(qe::UiIcon::Shape::Coin);
    qe::UiText& gold = MetaUi::Value(confirm.Owner(), "txtGold", "", Theme::kHeading, {0, 0.5f}, {150, 6}, {240, 90});
    gold.align = qe::TextAlign::Left;
    dialog.txtGold = qe::Ref<qe::UiText>(&gold);
    confirm.onClick.Add(&dialog, &DialogUpdateMoreHero::OnClickConfirm);
    return dialog;
}

// The three numbers describe one deal. With 40 needed and 25 in stock, missing is 15 and materials
// is 25, the whole stock; gold is the price of the other 15. Only missing and gold are shown, and
// materials is kept for the confirm.
void DialogUpdateMoreHero::Open(int missingMaterials, int gold, int materials) {
    missing = missingMaterials;
    goldPay = gold;
    materialsPay = materials;
    if (qe::UiText* t = txtMissing.Get()) t->text = UtilsLocal::Key("x", missing) + " missing";
    if (qe::UiText* t = txtGold.Get()) t->text = std::to_string(goldPay);
    ShowDialog();
}

void DialogUpdateMoreHero::OnClickConfirm() {
    if (!ConnectData::HasInstance()) return;
    // Gold is compared at the click, not at opening, so a balance that changed in between counts.
    // An equal balance is enough. On a shortage the dialog stays open and the offer stands.
    if (ConnectData::Instance()->MyItem.Gold < goldPay) {
        Toast::Ensure(GetWorld()).ShowText("Not enough gold: " + std::to_string(goldPay) + " needed");
        return;
    }
    // The hero dialog is called before this one closes. It upgrades the hero selected there at
    // this moment, since no hero id is stored with the offer.
    if (DialogUpdatetHero* hero = heroDialog.Get()) hero->HandleUpdateHero(materialsPay, goldPay);
    ExitDialog();
}
