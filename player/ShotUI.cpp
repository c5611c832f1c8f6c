/*
 * Forwards the button's press to the controller's ShotBullet, and does nothing when no button or
 * controller exists.
 */
#include "player/ShotUI.h"

#include "engine/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "player/PlayerControler.h"

void ShotUI::OnStart() {
    if (auto* button = Owner().Get<qe::UiButton>()) button->onPress.Add(this, &ShotUI::OnPress);
}

void ShotUI::OnPress() {
    if (PlayerControler* player = PlayerControler::Instance()) player->ShotBullet();
}
