/*
 * Builds the title's exit dialog in code and routes its buttons. Staying, by the button or the
 * frame's close control, runs the inherited ExitDialog, while quitting is passed on to QuitGame.
 */
#include "level/DialogQuit.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "level/ClickDupDialogFix.h"
#include "level/QuitGame.h"
#include "presentation/PopupFrame.h"

namespace Theme = qe::UiTheme;

DialogQuit& DialogQuit::Build(qe::SceneObject& canvas, QuitGame& quit) {
    qe::SceneObject& object = canvas.GetWorld().CreateObject("DialogQuit", &canvas);
    // The rect fills the canvas before the frame is built inside it.
    object.Add<qe::UiRect>().FillParent();
    PopupFrameParts frame = PopupFrame::Build(object, "LEAVING?", {1000, 600});
    DialogQuit& dialog = object.Add<DialogQuit>();
    dialog.shadown = qe::Ref<qe::SceneObject>(frame.shadow);
    dialog.root = qe::Ref<qe::SceneObject>(frame.root);
    dialog.quitGame = qe::Ref<QuitGame>(&quit);
    dialog.delay = 0.3f;
    // The link runs both ways: the dialog needs QuitGame to end the application, and QuitGame
    // needs the dialog to open it.
    quit.exitDialog = qe::Ref<DialogManager>(&dialog);

    qe::UiText& question = PopupFrame::BodyText(
        *frame.content, "Question", "The road will wait for you.\nQuit the game?", {0.5f, 1}, {0, -40}, {820, 200});
    question.wrap = true;
    qe::UiFactory::Button(*frame.content, "ButtonStay", "STAY", {0.5f, 0}, {-200, 40}, {320, 120}, Theme::kSuccess)
        .onClick.Add(&dialog, &DialogQuit::ButtonStay);
    qe::UiFactory::Button(*frame.content, "ButtonQuit", "QUIT", {0.5f, 0}, {200, 40}, {320, 120}, Theme::kDanger)
        .onClick.Add(&dialog, &DialogQuit::ButtonQuit);
    frame.close->onClick.Add(&dialog, &DialogQuit::ButtonStay);
    return dialog;
}

void DialogQuit::ButtonStay() { ExitDialog(); }

void DialogQuit::ButtonQuit() {
    // Only quitting asks the click gate; staying skips it, and the inherited ExitDialog releases
    // it.
    if (!ClickDupDialogFix::TryClick()) return;
    if (QuitGame* quit = quitGame.Get()) quit->ButtonQuit();
}
