/*
 * Switches a map node's tap area with the map state and plays its tap bounce.
 */
#include "meta/Level.h"

#include "core/DelegateManager.h"
#include "engine/Ease.h"
#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "engine/ui/UiButton.h"

void Level::OnEnable() { DelegateManager::dlgHandleLevelMap.Add(this, &Level::HandleLevelMap); }

void Level::OnDisable() { DelegateManager::dlgHandleLevelMap.Remove(this, &Level::HandleLevelMap); }

void Level::HandleLevelMap(bool state) {
    _state = state;
    // The switch is deferred, and ApplyTapArea reads _state when it runs, so the latest of several
    // quick changes wins.
    Schedule(&Level::ApplyTapArea, 0);
}

void Level::ApplyTapArea() {
    if (qe::UiButton* button = tapArea.Get()) button->acceptsInput = _state;
}

void Level::OnTap() {
    qe::SceneObject& self = Owner();
    // A quick second tap drops the unfinished bounce and starts again from the current scale.
    qe::Tweens::StopAll(self);
    qe::Tweens::Scale(self, {1, 1, 1}, 0.3f).WithEase(qe::Ease::InOutBounce).WhenDone([&self] {
        qe::Tweens::Scale(self, {kRestScale, kRestScale, 1}, 0.3f).WithEase(qe::Ease::InOutBounce);
    });
}
