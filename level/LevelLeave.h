#pragma once
#include <string>

#include "kit/SceneExit.h"

namespace qe {
class World;
}

// The leave and replay buttons of the in-level popups: the screen is covered first, and the scene
// changes 1.5 s after the cover has closed. Once chosen, a leave always completes: its load runs on an
// object of its own (closing the popup that asked cannot cancel it), the level stops handling deaths,
// and input is ignored until the scene changes.
class LevelLeave final : public kit::SceneExit {
public:
    static constexpr float kLoadDelay = 1.5f;

    void GoToLevel() override;
    void RestartLevel() override;
    // Leaves for another scene by name (the next level).
    void GoToScene(const std::string& scene);
    void LoadSceneMenu();
    void LoadScene();

    bool IsLeaving() const { return _leaving; }
    // A leave is under way in this world's scene.
    static bool AnyLeaving(qe::World& world);

private:
    void CoverThen(std::string scene);

    bool _leaving = false;
};
