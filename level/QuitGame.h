#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

class DialogManager;

// The back key of a screen (Escape, B, a controller's back button, the phone's back key): on the title
// it opens the exit dialog, on the world map it goes back to the title through the loading screen
// unless a dialog is open. One press acts once; presses closer than 0.5 s count as one.
class QuitGame final : public qe::Component {
public:
    static constexpr const char* kBackButton = "Back";
    static constexpr float kRepeatSeconds = 0.5f;

    qe::Ref<DialogManager> exitDialog;

    void OnCreate() override;
    void OnUpdate() override;

    void BackMenu();
    void ButtonQuit();

private:
    qe::Routine ClearCounter();
    void OnPress();

    int _counter = 0;
    bool _wasHeld = false;
};
