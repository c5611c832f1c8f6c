#include "meta/DialogFeature.h"

#include "engine/SceneObject.h"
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
    return dialog;
}

void DialogFeature::Open(const std::string& feature) {
    if (qe::UiText* t = txtTitle.Get()) t->text = feature;
    if (qe::UiText* t = txtInfo.Get()) t->text = feature + " opens in a coming update. Stay tuned!";
    ShowDialog();
}
