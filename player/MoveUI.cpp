/*
 * Turns press and release into a held flag that the physics step reads, so one press keeps moving
 * the player until release.
 */
#include "player/MoveUI.h"

#include "engine/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "player/PlayerControler.h"

void MoveUI::OnStart() {
    if (auto* button = Owner().Get<qe::UiButton>()) {
        button->onPress.Add(this, &MoveUI::OnPress);
        button->onRelease.Add(this, &MoveUI::OnRelease);
    }
}

void MoveUI::OnFixedStep() {
    if (!mHover) return;
    if (PlayerControler* player = PlayerControler::Instance()) player->UpdateMovementHandlerUI(direct);
}
