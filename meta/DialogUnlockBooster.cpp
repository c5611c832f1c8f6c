/*
 * Shows one booster, chosen by the number held in the store under BOOSTER_CLICK, and either names
 * the level that opens it or grants its default amount. All the content is set in OnEnable, so the
 * number must be stored before the dialog is enabled. The grant is made there as well; the button
 * only shows a toast for a locked booster or closes the dialog.
 */
#include "meta/DialogUnlockBooster.h"

#include <string>

#include "core/ConnectData.h"
#include "core/UtilsLocal.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "level/Toast.h"
#include "meta/DialogBooster.h"
#include "meta/MetaUi.h"

namespace Theme = qe::UiTheme;

DialogUnlockBooster& DialogUnlockBooster::Build(qe::SceneObject& canvas) {
    PopupFrameParts parts = MapDialog::Frame(canvas, "DialogUnlockBooster", "BOOSTER", {980, 660});
    DialogUnlockBooster& dialog = parts.root->GetTransform().Parent()->Owner().Add<DialogUnlockBooster>();
    dialog.Attach(parts);
    dialog.txtName = qe::Ref<qe::UiText>(parts.title);
    qe::SceneObject& content = *parts.content;
    dialog.icon = qe::Ref<MapGlyph>(
        MetaUi::Glyph(content, "Icon", MapGlyph::Shape::Plus, {0.5f, 1}, {-120, -20}, 150).Get<MapGlyph>());
    qe::UiText& amount = MetaUi::Value(content, "txtAmount", "", Theme::kTitle, {0.5f, 1}, {110, -60}, {220, 90});
    dialog.txtAmount = qe::Ref<qe::UiText>(&amount);
    qe::UiText& info = PopupFrame::BodyText(content, "txtInfo", "", {0.5f, 0.5f}, {0, -20}, {860, 100});
    info.wrap = true;
    dialog.txtInfo = qe::Ref<qe::UiText>(&info);
    qe::UiButton& button =
        qe::UiFactory::Button(content, "ButtonUnlock", "Unlock", {0.5f, 0}, {0, 24}, {360, 120}, Theme::kSuccess);
    // The factory makes the button's label itself, so it is looked up here to let OnEnable switch
    // it between Unlock and Claim.
    dialog.txtButton = qe::Ref<qe::UiText>(button.Owner().FindBelow<qe::UiText>());
    button.onClick.Add(&dialog, &DialogUnlockBooster::OnClickButton);
    return dialog;
}

void DialogUnlockBooster::OnCreate() {
    MapDialog::OnCreate();
    // Zero means that no booster was chosen. Clearing it at creation keeps a number stored in an
    // earlier session from being taken as a choice.
    qe::Store::SetInt(UtilsLocal::BOOSTER_CLICK, 0);
}

void DialogUnlockBooster::OnEnable() {
    const int b = qe::Store::GetInt(UtilsLocal::BOOSTER_CLICK);
    if (b == 0 || !ConnectData::HasInstance()) return;
    ConnectData& data = *ConnectData::Instance();
    // Booster numbers count from 1, so 1 reads TblBoosters[0] and the table size is the last valid
    // number. Anything else leaves the dialog's content and the player's stock untouched.
    if (b < 1 || static_cast<size_t>(b) > data.TblBoosters.size()) return;
    const Booster& booster = data.TblBoosters[static_cast<size_t>(b - 1)];
    idBooster = b;
    if (MapGlyph* g = icon.Get()) g->shape = MapGlyph::BoosterShape(b);
    if (qe::UiText* t = txtInfo.Get()) t->text = booster.Info;
    if (qe::UiText* t = txtName.Get()) t->text = booster.Name;
    // The stored level less one must reach LevelUnlock. With LevelUnlock 5, a stored 5 gives 4 < 5
    // and stays locked, while 6 gives 5 < 5 and opens.
    locked = qe::Store::GetInt(UtilsLocal::LEVELLAST) - 1 < booster.LevelUnlock;
    if (locked) {
        if (qe::UiText* t = txtButton.Get()) t->text = "Unlock";
        if (qe::UiText* t = txtAmount.Get()) t->text.clear();
        return;
    }
    if (qe::UiText* t = txtButton.Get()) t->text = "Claim";
    if (qe::UiText* t = txtAmount.Get()) t->text = UtilsLocal::Key("x", booster.ValueDefault);
    data.UpdateBooster(b, booster.ValueDefault, 0);
    // The booster screen is refreshed after the grant so that it reads the new amount.
    if (DialogBooster* host = screen.Get()) host->Refresh();
}

void DialogUnlockBooster::OnClickButton() {
    // The id is checked again because locked starts as true while idBooster starts as 0. A click
    // before any booster was set therefore skips the toast and just closes.
    if (locked && ConnectData::HasInstance() && idBooster >= 1 &&
        static_cast<size_t>(idBooster) <= ConnectData::Instance()->TblBoosters.size()) {
        const int level = ConnectData::Instance()->TblBoosters[static_cast<size_t>(idBooster - 1)].LevelUnlock;
        Toast::Ensure(GetWorld()).ShowText("Unlock at level " + std::to_string(level));
        return;
    }
    ExitDialog();
}
