/*
 * Wires game behaviour onto a title screen that already stands in the world; without one it adds
 * nothing. The play click moves from the screen's own handler to ButtonPlayMenu, then the exit
 * dialog, popup host, toast and transition are created. Call it once, since a second call would
 * add the components again.
 */
#include "level/TitleFlow.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiFactory.h"
#include "level/ButtonPlayMenu.h"
#include "level/DialogQuit.h"
#include "level/LoadingSceneRandom.h"
#include "level/PopupManager.h"
#include "level/QuitGame.h"
#include "level/Toast.h"
#include "presentation/TitleScreen.h"

namespace {

constexpr int kDialogOrder = 40;

}  // namespace

void AddTitleFlow(qe::World& world) {
    TitleScreen* screen = world.FindFirst<TitleScreen>();
    if (!screen) return;
    ButtonPlayMenu& play = screen->Owner().Add<ButtonPlayMenu>();
    if (qe::UiButton* button = screen->play.Get()) {
        // The title's own handler loads the map at once; the game's start covers the screen first.
        button->onClick.Remove(screen, &TitleScreen::OnPlay);
        button->onClick.Add(&play, &ButtonPlayMenu::LoadScene);
    }
    // Made before the dialog, which is built with a reference to it.
    QuitGame& quit = screen->Owner().Add<QuitGame>();
    qe::SceneObject& dialogs = qe::UiFactory::Canvas(world, "DialogCanvas", kDialogOrder).Owner();
    DialogQuit::Build(dialogs, quit);
    PopupManager::Create(world);
    Toast::Create(world);
    LoadingSceneRandom::Create(world);
}
