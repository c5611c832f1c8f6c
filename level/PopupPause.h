#pragma once
#include "engine/Ref.h"
#include "level/PopupInit.h"

namespace qe {
class SceneObject;
class UiText;
}  // namespace qe

class LevelLeave;

// The in-level pause popup: the level number, its three objectives, and resume, replay and leave to
// the map. Showing it stops the game; resuming starts it again.
class PopupPause final : public PopupInit {
public:
    qe::Ref<qe::UiText> txtLevel;
    qe::Ref<qe::UiText> txtMission1;
    qe::Ref<qe::UiText> txtMission2;
    qe::Ref<qe::UiText> txtMission3;
    qe::Ref<LevelLeave> levelLeave;

    // Builds the template's object (registered as "Popup/PopupPause").
    static void Build(qe::SceneObject& root);

    void ShowDialog(PopupManager& host) override;
    void OnEscape() override { ButtonResume(); }

    void ButtonResume();
    void ButtonReplay();
    void ButtonMenu();
    // "Level : " and the level being played.
    static std::string LevelLine();

private:
    void ShowMission();
};
