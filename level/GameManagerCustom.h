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
    void AddCoins(int coins) { Coins += coins; }
    void HandleWinLose(bool state);
    void ShowMission();
    // The revive offer after a death. Until the revive dialog exists this is the plain fallback: back to the
    // current checkpoint, or the level again from the start.
    virtual qe::Routine HandleRevive();

    void OnItemsEvent(ItemsEvent event);
    void OnCustomGameEvent(CustomGameEvent event);
    void OnEngineEvent(kit::EngineEvent event) override;

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
};
