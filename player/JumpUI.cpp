/*
 * Ties the button's press to a jump; without a UiButton or a PlayerControler nothing happens.
 */
#include "player/JumpUI.h"

#include "engine/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "player/PlayerControler.h"

void JumpUI::OnStart() {
    if (auto* button = Owner().Get<qe::UiButton>()) button->onPress.Add(this, &JumpUI::OnPress);
}

void JumpUI::OnPress() {
    if (PlayerControler* player = PlayerControler::Instance()) player->JumpPlayer();
}
