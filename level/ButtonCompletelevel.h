#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"

namespace qe {
class SceneObject;
class UiText;
}  // namespace qe

// The skip-level dialog of boss levels: 1500 coins per twenty levels from the in-level purse end the level
// won with one star, as at its victory point.
class ButtonCompletelevel final : public qe::Component, public qe::SceneSingleton<ButtonCompletelevel> {
public:
    static constexpr int kPricePerBoss = 1500;

    qe::Ref<qe::UiText> textCoins;
    int sumCoins = 0;
    int levelBoss = 0;
    qe::Ref<qe::SceneObject> Player;
    qe::Ref<qe::SceneObject> dialog;      // the panel that ShowContent shows
    qe::Ref<qe::SceneObject> openButton;  // the HUD's skip button, shown on boss levels only
    std::string winFX = "Win";
    static inline bool useSkipLevel = false;

    // The price of skipping boss level `level`.
    static int PriceFor(int level) { return level / 20 * kPricePerBoss; }

    void ShowContent();
    void ButtonClaim();
    void ButtonX() {}
    void Close();

    void OnCreate() override;
    void OnStart() override;
};
