/*
 * Builds a small notice panel with a cart glyph and a message, where the OK button and the frame's
 * close button both lead to the inherited ExitDialog.
 */
#include "meta/PopupComingSoon.h"

#include "engine/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "meta/MetaUi.h"
#include "presentation/PopupFrame.h"

void PopupComingSoon::Build(qe::SceneObject& root) {
    PopupFrameParts frame = PopupFrame::Build(root, "SHOP", {960, 560});
    PopupComingSoon& popup = root.Add<PopupComingSoon>();
    // These two fields are inherited, so the base popup works with the frame's own shadow and
    // panel.
    popup.shadown = qe::Ref<qe::SceneObject>(frame.shadow);
    popup.root = qe::Ref<qe::SceneObject>(frame.root);
    frame.close->onClick.Add(&popup, &PopupComingSoon::ExitDialog);
    MetaUi::Glyph(*frame.content, "Icon", MapGlyph::Shape::Cart, {0.5f, 1}, {0, -30}, 130);
    qe::UiText& info =
        PopupFrame::BodyText(*frame.content, "txtInfo", "The shop opens in a coming update. Win levels to earn more!",
                             {0.5f, 0.5f}, {0, -20}, {820, 120});
    // The message is a full sentence pair, so it may break inside its 820 by 120 box.
    info.wrap = true;
    qe::UiFactory::Button(*frame.content, "ButtonOk", "OK", {0.5f, 0}, {0, 24}, {300, 110}, qe::UiTheme::kSuccess)
        .onClick.Add(&popup, &PopupComingSoon::ExitDialog);
}
