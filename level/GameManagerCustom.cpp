/*
 * Counts what the player picks up during a level run and decides what follows a death. Item events
 * arrive through OnItemsEvent, which adds to the totals and refreshes the HUD for swords and
 * stars. A loss reported through dlgWinLose enters HandleWinLose, which starts HandleRevive; after
 * a short wait that routine opens the revive popup or the defeat. The flags _handlingDeath and
 * _leaving are shared by these steps, so that one death is processed at a time and a chosen leave
 * cancels the rest. Pausing works through the time scale, and BankCoins moves the run's coins into
 * the profile.
 */
#include "level/GameManagerCustom.h"

#include <algorithm>
#include "core/ConnectData.h"
#include "core/DataManager.h"
#include "core/DelegateManager.h"
#include "engine/EventBus.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/UiText.h"
#include "kit/Character.h"
#include "kit/Checkpoint.h"
#include "kit/GUIManager.h"
#include "kit/Health.h"
#include "kit/KitAudio.h"
#include "kit/LevelManager.h"
#include "level/GUIManagerCustom.h"
#include "level/LevelAds.h"
#include "level/PopupManager.h"
#include "level/VictoryPoint.h"
#include "services/AdPlacements.h"
#include "services/AnalyticsEvents.h"

void GameManagerCustom::OnCreate() {
    kit::GameManager::OnCreate();
    qe::SceneSingleton<GameManagerCustom>::Claim(this);
}

void GameManagerCustom::OnStart() { ShowMission(); }

void GameManagerCustom::OnEnable() {
    kit::GameManager::OnEnable();
    // Each subscription made here is undone in OnDisable. Change the two together, or a disabled
    // manager would go on receiving calls.
    DelegateManager::dlgWinLose.Add(this, &GameManagerCustom::HandleWinLose);
    qe::EventBus::Listen<ItemsEvent>(this, &GameManagerCustom::OnItemsEvent);
    qe::EventBus::Listen<CustomGameEvent>(this, &GameManagerCustom::OnCustomGameEvent);
}

void GameManagerCustom::OnDisable() {
    kit::GameManager::OnDisable();
    DelegateManager::dlgWinLose.Remove(this, &GameManagerCustom::HandleWinLose);
    qe::EventBus::StopListening<ItemsEvent>(this);
    qe::EventBus::StopListening<CustomGameEvent>(this);
}

void GameManagerCustom::Pause(kit::PauseMethods method) {
    if (isOverride) kit::GameManager::Pause(method);
    // The time scale decides the direction, so this method is a toggle: called while time runs it
    // pauses, called at scale 0 it resumes.
    if (qe::Time::Scale() > 0) {
        Paused = true;
        if (method == kit::PauseMethods::PauseMenu && kit::GUIManager::Instance()) SetPause();
    } else {
        UnPause(kit::PauseMethods::PauseMenu);
    }
    if (kit::LevelManager* level = kit::LevelManager::Instance()) level->TogglePlayersPause();
}

void GameManagerCustom::SetPause() {
    SetTimeScale(0);
    pauseMenuOpen = true;
}

void GameManagerCustom::UnPause(kit::PauseMethods /*method*/) {
    if (isOverride) kit::GameManager::UnPause(kit::PauseMethods::PauseMenu);
    // The method argument is ignored: time, Paused and pauseMenuOpen are reset whatever kind of
    // pause was in force.
    ResetTimeScale();
    Paused = false;
    pauseMenuOpen = false;
}

void GameManagerCustom::SetSword(int swords) {
    Swords = swords;
    // The total must be stored before this call, because UpdateSword drops its argument and
    // refreshes the counter without being handed a number. ShowStarEffect does the same for stars.
    if (GUIManagerCustom* gui = GUIManagerCustom::Instance()) gui->UpdateSword(Swords);
}

void GameManagerCustom::AddSword(int swords) { SetSword(Swords + swords); }

void GameManagerCustom::AddStar(int stars) {
    Stars += stars;
    if (GUIManagerCustom* gui = GUIManagerCustom::Instance()) gui->ShowStarEffect(Stars);
}

// Two tallies run side by side: BankCoins empties Coins, while _coinsCollected keeps the whole
// run. After pickups of 5 and 10 and one banking, Coins is 0 and _coinsCollected is still 15.
void GameManagerCustom::AddCoins(int coins) {
    Coins += coins;
    _coinsCollected += coins;
}

void GameManagerCustom::HandleWinLose(bool state) {
    // A leave already chosen wins over a death under its cover, a won level stays won, and one death is
    // handed on once.
    if (state || _leaving || _handlingDeath || VictoryPoint::isWin) return;
    // Raised before the routine starts and held through its one-second wait, so further losses
    // reported in that beat are dropped.
    _handlingDeath = true;
    isPlayerDead = true;
    kit::LevelManager* level = kit::LevelManager::Instance();
    if (level && !level->Players.empty())
        kit::KitAudio::Play(deathSfx, level->Players.front()->GetTransform().Position());
    StartRoutine(HandleRevive());
}

qe::Routine GameManagerCustom::HandleRevive() {
    // The beat in which the death animation plays out before anything is offered.
    co_await qe::Wait(1.0f);
    // Lowered once the beat is over, so that a death after a revive is handled again.
    _handlingDeath = false;
    // Checked a second time because the player may have chosen to leave during the wait, after
    // HandleWinLose had already let the death through.
    if (_leaving) co_return;
    kit::LevelManager* level = kit::LevelManager::Instance();
    if (!level || !level->CurrentCheckpoint) {
        ShowDefeat();
        LevelAds::Log(AnalyticsEvents::LevelLose(DataManager::LevelSelect));
        co_return;
    }
    numRevive += 1;
    isRevive = true;
    // The count is raised before the test, so deaths 1, 2 and 3 get the offer and the fourth makes
    // it 4, which shows the defeat and starts again from 0. The counter is static and therefore
    // outlives this manager when a scene is rebuilt.
    if (numRevive > 3) {
        ShowDefeat();
        numRevive = 0;
        isRevive = false;
        co_return;
    }
    if (PopupManager* popups = PopupManager::Instance()) popups->SpawnPopup(PopupType::PopupRevive);
    LevelAds::Log(AnalyticsEvents::LevelRevive(DataManager::LevelSelect));
}

void GameManagerCustom::ShowDefeat() {
    // Captures nothing and looks the popup manager up when it runs, so it can be called after an
    // ad without depending on objects that existed before it.
    const auto open = [] {
        if (PopupManager* popups = PopupManager::Instance()) popups->SpawnPopup(PopupType::PopupDefeat);
    };
    if (LevelAds::InterstitialsDue())
        LevelAds::Interstitial(AdPlacements::POPUP_LOSE, open);
    else
        open();
}

int GameManagerCustom::LevelNumber() {
    if (DataManager::LevelSelect != 0) return DataManager::LevelSelect;
    const GameManagerCustom* game = Instance();
    // With no selected level and currentLevel still 0, or with no manager at all, the result is 1.
    return std::max(1, game ? game->currentLevel : 1);
}

GameManagerCustom::Progress GameManagerCustom::ObjectiveProgress() const {
    if (DataManager::LevelSelect == 0 && LevelNumber() == 1) return {gold, 10, "coins"};
    int type = DataManager::typeMission, amount = DataManager::amountMission3;
    if ((DataManager::LevelSelect == 0 || type == 0) && DataManager::HasInstance()) {
        // A level started by its scene has no hand-over; its row of the level table says the same.
        const auto& rows = DataManager::Instance()->ListLevelData;
        // Level 1 is row 0. The cast to an unsigned type turns a negative row into a huge one, so
        // this single test rejects both ends, and the handed-over type and amount then stay in
        // use.
        if (const size_t row = static_cast<size_t>(LevelNumber() - 1); row < rows.size()) {
            type = rows[row].type;
            amount = rows[row].amount_mission3;
        }
    }
    if (type == 1) return {gold, amount, "coins"};
    if (type == 2) return {monsters, amount, "enemies"};
    // Any other type has no counted objective: the target stays 0 and Met() is false. By contrast,
    // type 2 with amount 8 and 5 monsters gives 5 of 8 enemies.
    return {};
}

float GameManagerCustom::HeroHealthRatio() {
    const kit::LevelManager* level = kit::LevelManager::Instance();
    const kit::Health* health = level && !level->Players.empty() ? level->Players.front()->CharacterHealth() : nullptr;
    // Also keeps the division below from a zero maximum. A hero with 30 of 120 health gives 0.25.
    if (!health || health->MaximumHealth <= 0) return 1;
    return std::clamp(health->CurrentHealth / health->MaximumHealth, 0.0f, 1.0f);
}

int GameManagerCustom::BankCoins() {
    if (_banked) return 0;
    // Set before anything is paid, so a second call returns 0 and coins added later stay in Coins.
    // A negative total counts as 0 and causes no save.
    _banked = true;
    _coinsBanked = std::max(0, Coins);
    Coins = 0;
    if (_coinsBanked > 0 && ConnectData::HasInstance()) {
        ConnectData& data = *ConnectData::Instance();
        data.MyItem.Gold += _coinsBanked;
        data.SaveUser();
    }
    return _coinsBanked;
}

void GameManagerCustom::BeginLeave() {
    if (_leaving) return;
    // Raised before the level lookup, so deaths are ignored from here on even when there are no
    // players to freeze. Nothing in this class lowers it again.
    _leaving = true;
    isRevive = false;
    kit::LevelManager* level = kit::LevelManager::Instance();
    if (!level) return;
    for (kit::Character* player : level->Players) {
        if (kit::Health* health = player->CharacterHealth()) health->Invulnerable = true;
        player->Freeze();
    }
}

void GameManagerCustom::ShowMission() {
    const int row = LevelNumber() - 1;
    DataManager* data = DataManager::Instance();
    // Without a table row for this level the mission texts and labels keep what they had.
    if (!data || row < 0 || row >= static_cast<int>(data->ListLevelData.size())) return;
    const LevelData& level = data->ListLevelData[static_cast<size_t>(row)];
    txtMission1 = level.mission1;
    txtMission2 = level.mission2;
    txtMission3 = level.mission3;
    if (qe::UiText* t = labelMission1.Get()) t->text = txtMission1;
    if (qe::UiText* t = labelMission2.Get()) t->text = txtMission2;
    if (qe::UiText* t = labelMission3.Get()) t->text = txtMission3;
}

void GameManagerCustom::OnItemsEvent(ItemsEvent event) {
    switch (event.itemsType) {
        case ItemsType::Sword:
            AddSword(event.NumberItems);
            break;
        case ItemsType::Star:
            AddStar(event.NumberItems);
            break;
        case ItemsType::Coin:
            // Unlike swords and stars, coins change the record without a call to the HUD.
            AddCoins(event.NumberItems);
            break;
        case ItemsType::BoxChallenge:
            break;
    }
}

void GameManagerCustom::OnCustomGameEvent(CustomGameEvent /*event*/) {}

void GameManagerCustom::OnEngineEvent(kit::EngineEvent event) {
    // Other engine events end here. A Pause event goes through the toggle in Pause, so one that
    // arrives at time scale 0 resumes the run.
    if (event.EventType != kit::EngineEventType::Pause && event.EventType != kit::EngineEventType::UnPause) return;
    if (isOverride) {
        if (event.EventType == kit::EngineEventType::Pause)
            kit::GameManager::Pause();
        else
            kit::GameManager::UnPause();
    }
    if (event.EventType == kit::EngineEventType::Pause)
        Pause(kit::PauseMethods::PauseMenu);
    else
        UnPause(kit::PauseMethods::PauseMenu);
}
