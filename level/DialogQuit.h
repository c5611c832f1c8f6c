#pragma once
#include "level/DialogManager.h"

namespace qe {
class SceneObject;
}

class QuitGame;

// The title's exit dialog, opened by the back key: stay, or end the application.
class DialogQuit final : public DialogManager {
public:
    qe::Ref<QuitGame> quitGame;

    // Builds the dialog under a canvas and hands it to the screen's back key.
    static DialogQuit& Build(qe::SceneObject& canvas, QuitGame& quit);

    void ButtonStay();
    void ButtonQuit();
};
