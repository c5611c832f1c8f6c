#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace qe {
class SceneObject;
class UiButton;
class UiImage;
}  // namespace qe

// The HUD's flag button, from level 22 on (not in boss levels or the side modes): holding it for a
// hundred updates buys a checkpoint at the hero's feet for 150 coins from the in-level purse.
class ButtonCreateCheckpoint final : public qe::Component {
public:
    int numGold = 150;
    float CurrentValue = 0;
    int countHold = 0;
    qe::Ref<qe::SceneObject> progressBarCheckpoint;
    qe::Ref<qe::SceneObject> ForegroundBar;
    qe::Ref<qe::UiButton> button;
    qe::Ref<qe::UiImage> buttonImage;
    qe::Ref<qe::SceneObject> effectGold;
    qe::Ref<qe::SceneObject> Player;
    static inline bool isChecked = false;

    // Where a placed checkpoint goes, from the hero's feet.
    static qe::Vec2 PlaceOffset(int heroSelect) { return {0.8f, heroSelect == 1 || heroSelect == 2 ? 0.3f : 0.8f}; }

    void ButtonPressedFirst();
    void ButtonPressed();
    void PressedOut();
    void UpdateBar(float value, float min, float max);
    void DisableButtonCheckpoint(int sumCoins);
    void HandleGoldCheckPoint(int coins);

    void OnCreate() override;
    void OnStart() override;

private:
    void Refresh();
    void PlaceCheckpoint();
    void ShowGoldEffect();
};
