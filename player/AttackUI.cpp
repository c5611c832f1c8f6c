/*
 * Connects the button on the same object to the hero's knife attack; a press without a hero does
 * nothing.
 */
#include "player/AttackUI.h"

#include "engine/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "player/PlayerControler.h"

void AttackUI::OnStart() {
    if (auto* button = Owner().Get<qe::UiButton>()) button->onPress.Add(this, &AttackUI::OnPress);
}

void AttackUI::OnPress() {
    if (PlayerControler* player = PlayerControler::Instance()) player->AttackByKnife();
}
