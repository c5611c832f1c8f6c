#pragma once
#include "kit/LevelSelector.h"

// The leave and replay buttons of the in-level popups: the screen is covered first, and the scene
// changes 1.5 s after the cover has closed.
class LevelSelectorCustom final : public kit::LevelSelector {
public:
    static constexpr float kLoadDelay = 1.5f;

    void GoToLevel() override;
    void RestartLevel() override;
    void LoadSceneMenu();
    void LoadScene();

    bool IsLeaving() const { return _leaving; }

private:
    void CoverThen(void (LevelSelectorCustom::*load)());

    bool _leaving = false;
};
