#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"

namespace qe {
class SceneObject;
class UiText;
}  // namespace qe

// Buying health in a level: the price and the share of the maximum restored come from the server's
// settings (50 gold, 30 % when they are empty). Only in normal play past level 10.
class ButtonHPIngame final : public qe::Component, public qe::SceneSingleton<ButtonHPIngame> {
public:
    static constexpr int kDefaultPrice = 50;
    static constexpr int kDefaultPercent = 30;

    qe::Ref<qe::UiText> TextPercentHP;
    qe::Ref<qe::UiText> TextPrice;
    qe::Ref<qe::SceneObject> Tut;
    qe::Ref<qe::SceneObject> Player;

    static int GetGoldBuyHP();
    static int GetPercentReviveHP();
    static bool ShownInThisLevel();
    void ButtonBuyHP();
    qe::Routine ShowTuts();

    void OnCreate() override { Claim(this); }
    void OnStart() override;
};
