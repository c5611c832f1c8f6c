#pragma once
#include <string>

#include "core/CustomGameEvent.h"
#include "core/ItemsEvent.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"
#include "kit/GameManager.h"

namespace qe {
class SceneObject;
class UiText;
}  // namespace qe

// What a level run counts (swords, coins, stars, coin pickups, kills, knives), the level's objectives,
// pause, and the hand-over of a death to the revive flow.
class GameManagerCustom : public kit::GameManager, public qe::SceneSingleton<GameManagerCustom> {
public:
    using qe::SceneSingleton<GameManagerCustom>::Instance;

    // The level-run record.
    int Swords = 0;
    int Coins = 0;
    int Stars = 0;
    int currentLevel = 0;
    bool isPlayerDead = false;

    bool isOverride = false;
    qe::Ref<qe::SceneObject> mainCamera;
    bool isRevive = false;
    int gold = 0;
    int monsters = 0;
    int bullet = 0;
    int ranAttackPlayer = 0;
    std::string txtMission1, txtMission2, txtMission3;
    qe::Ref<qe::UiText> labelMission1, labelMission2, labelMission3;
    bool isPlayerMoving = false;
    static inline int numRevive = 0;

    void Pause(kit::PauseMethods method = kit::PauseMethods::PauseMenu) override;
    void SetPause();
    void UnPause(kit::PauseMethods method = kit::PauseMethods::PauseMenu) override;
    void SetSword(int swords);
    void AddSword(int swords);
    void AddStar(int stars);
    void AddCoins(int coins);
    void HandleWinLose(bool state);
    void ShowMission();
    // After a death and a beat for the death animation: the revive offer when the hero has passed a
    // checkpoint (at most three in a row), else the defeat.
    virtual qe::Routine HandleRevive();
    // The defeat popup, after the "popup_lose" interstitial once the player's level has reached "LevelPopup".
    static void ShowDefeat();

    // The number of the level being played: the selected one, else the scene's own (a level started by its
    // scene, a replay), and 1 for the first-launch run.
    static int LevelNumber();

    // The third objective as counted so far and its target (coin pickups or defeated enemies); the
    // first-launch run's is ten coin pickups.
    struct Progress {
        int current = 0;
        int target = 0;
        const char* unit = "";  // what is counted, in the player's words: "coins" or "enemies"
        bool Met() const { return target > 0 && current >= target; }
    };
    Progress ObjectiveProgress() const;
    // The hero's current over maximum health (1 without a hero).
    static float HeroHealthRatio();

    // The coins picked up in this run (their values), banked or not; the replay report shows them.
    int CoinsCollected() const { return _coinsCollected; }
    // Pays the unbanked coins of the run into the profile gold and saves, once; the amount paid.
    int BankCoins();
    int CoinsBanked() const { return _coinsBanked; }

    // The player chose to leave or replay: from now on no death, damage or revive is handled, and the
    // players hold still under the cover.
    void BeginLeave();
    bool IsLeaving() const { return _leaving; }
    std::string deathSfx = "HeroDeath";

    void OnItemsEvent(ItemsEvent event);
    void OnCustomGameEvent(CustomGameEvent event);
    void OnEngineEvent(kit::EngineEvent event) override;

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int _coinsCollected = 0;
    int _coinsBanked = 0;
    bool _banked = false;
    bool _leaving = false;
    bool _handlingDeath = false;
};
