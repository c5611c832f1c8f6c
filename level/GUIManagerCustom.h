#pragma once
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "kit/GUIManager.h"

namespace qe {
class SceneObject;
class UiButton;
class UiText;
}  // namespace qe

// The in-level HUD: it starts the level-run record, shows the coin, sword and level counters, and owns the
// pause button and the pause panel. Counter effects and popups are dressed on top of this by the HUD screens.
class GUIManagerCustom : public kit::GUIManager, public qe::SceneSingleton<GUIManagerCustom> {
public:
    using qe::SceneSingleton<GUIManagerCustom>::Instance;

    qe::Ref<qe::UiText> coinsText;
    qe::Ref<qe::UiText> swordsText;
    qe::Ref<qe::UiText> levelText;
    qe::Ref<qe::UiButton> pauseButton;

    void UpdateSword(int swords);
    void ShowStarEffect(int stars);
    void AddEffect(int amount);
    void UpdateBullet(int count);
    void UpdateMonster(int count);
    void LoadControlMode();
    static bool IsLevelBoss(int level) { return level > 0 && level % 20 == 0; }

    void OnClickPause();
    void OnClickResume();
    void SetPause(bool state) override;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void InitializeGameState();
    int _shownCoins = -1;
};
