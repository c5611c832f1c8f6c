/*
 * Drives a notice popup with one set of widgets reused for every feature name. Open resets the
 * popup to its plain form, with a single centred OK button, and shows it. ShowExtra then adds a
 * second button that opens another dialog. Because Open clears that second button and its target,
 * ShowExtra has to be called after Open, each time the button is wanted.
 */
#include "meta/DialogFeature.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "meta/MapGlyph.h"
#include "meta/MetaUi.h"

DialogFeature& DialogFeature::Build(qe::SceneObject& canvas) {
    PopupFrameParts parts = MapDialog::Frame(canvas, "DialogFeature", "", {960, 560});
    DialogFeature& dialog = parts.root->GetTransform().Parent()->Owner().Add<DialogFeature>();
    dialog.Attach(parts);
    dialog.txtTitle = qe::Ref<qe::UiText>(parts.title);
    MetaUi::Glyph(*parts.content, "Icon", MapGlyph::Shape::Gift, {0.5f, 1}, {0, -30}, 130);
    qe::UiText& info = PopupFrame::BodyText(*parts.content, "txtInfo", "", {0.5f, 0.5f}, {0, -20}, {820, 120});
    info.wrap = true;
    dialog.txtInfo = qe::Ref<qe::UiText>(&info);
    qe::UiButton& ok =
        qe::UiFactory::Button(*parts.content, "ButtonOk", "OK", {0.5f, 0}, {0, 24}, {300, 110}, qe::UiTheme::kSuccess);
    ok.onClick.Add(&dialog, &DialogFeature::ExitDialog);
    dialog.buttonOk = qe::Ref<qe::UiButton>(&ok);
    // Built once and kept hidden with an empty label; ShowExtra supplies the text and the target
    // later, so the click handler can be bound here for good.
    qe::UiButton& extra = qe::UiFactory::Button(*parts.content, "ButtonFeatureExtra", "", {0.5f, 0}, {200, 24},
                                                {360, 110}, qe::UiTheme::kSecondary);
    dialog.txtExtra = qe::Ref<qe::UiText>(
        &MetaUi::Value(extra.Owner(), "Label", "", qe::UiTheme::kBody, {0.5f, 0.5f}, {0, 6}, {340, 80}));
    extra.onClick.Add(&dialog, &DialogFeature::OnClickExtra);
    extra.Owner().SetLive(false);
    dialog.buttonExtra = qe::Ref<qe::UiButton>(&extra);
    return dialog;
}

void DialogFeature::ShowExtra(const std::string& label, MapDialog& dialog) {
    extraDialog = qe::Ref<MapDialog>(&dialog);
    if (qe::UiText* t = txtExtra.Get()) t->text = label;
    if (qe::UiButton* b = buttonExtra.Get()) b->Owner().SetLive(true);
    // The OK button makes room beside it.
    if (qe::UiButton* ok = buttonOk.Get()) ok->GetTransform().pos.x = -200;
}

void DialogFeature::OnClickExtra() {
    // This dialog is not closed here, so it is still open when the other one is shown.
    if (MapDialog* dialog = extraDialog.Get()) dialog->ShowDialog();
}

void DialogFeature::Open(const std::string& feature) {
    // Drops the target left by an earlier ShowExtra, so one feature's button cannot carry over to
    // the next.
    extraDialog = {};
    if (qe::UiButton* b = buttonExtra.Get()) b->Owner().SetLive(false);
    if (qe::UiButton* ok = buttonOk.Get()) ok->GetTransform().pos.x = 0;
    if (qe::UiText* t = txtTitle.Get()) t->text = feature;
    if (qe::UiText* t = txtInfo.Get()) t->text = feature + " opens in a coming update. Stay tuned!";
    ShowDialog();
}
