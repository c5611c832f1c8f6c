#pragma once
#include "kit/SceneExit.h"

// The leave and replay buttons of the in-level popups: the screen is covered first, and the scene
// changes 1.5 s after the cover has closed.
class LevelLeave final : public kit::SceneExit {
public:
    static constexpr float kLoadDelay = 1.5f;

    void GoToLevel() override;
    void RestartLevel() override;
    void LoadSceneMenu();
    void LoadScene();

    bool IsLeaving() const { return _leaving; }

private:
    void CoverThen(void (LevelLeave::*load)());

    bool _leaving = false;
};
