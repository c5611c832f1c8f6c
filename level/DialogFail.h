#pragma once
#include <string>

#include "engine/Ref.h"
#include "level/PopupInit.h"

class LevelLeave;

namespace qe {
class SceneObject;
class UiText;
}  // namespace qe

// The defeat popup: the level's number, and the way back to the map or into the level again. A boss
// level also offers its skip here.
class DialogFail final : public PopupInit {
public:
    qe::Ref<qe::UiText> levelText;
    std::string starFX = "Lose";
    qe::Ref<qe::SceneObject> buttonClearLevel;
    qe::Ref<qe::SceneObject> badge;
    qe::Ref<LevelLeave> levelLeave;

    // Builds the template's object (registered as "Popup/PopupDefeat").
    static void Build(qe::SceneObject& root);

    void ShowDialog(PopupManager& host) override;
    void OnEscape() override { ButtonMenu(); }

    void ButtonMenu();
    void ButtonReplay();
    void ButtonClearLevel();
};
