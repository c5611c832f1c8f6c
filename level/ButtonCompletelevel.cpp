/*
 * Sells a way past a boss level for coins from the in-level purse. ShowContent works out the
 * price, keeps it in sumCoins and opens the panel; ButtonClaim charges that stored price, so the
 * panel has to be shown before a claim. A paid claim ends the level through a VictoryPoint, and
 * the static useSkipLevel marks that it happened.
 */
#include "level/ButtonCompletelevel.h"

#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiText.h"
#include "kit/Character.h"
#include "kit/EngineEvent.h"
#include "kit/KitAudio.h"
#include "kit/LevelManager.h"
#include "level/GUIManagerCustom.h"
#include "level/GameManagerCustom.h"
#include "level/PopupManager.h"
#include "level/Toast.h"
#include "level/VictoryPoint.h"

void ButtonCompletelevel::OnCreate() {
    Claim(this);
    // The flag is static and outlives the scene, so it is cleared here; left true, it would make
    // ButtonClaim refuse in the next level.
    useSkipLevel = false;
}

void ButtonCompletelevel::OnStart() {
    if (qe::SceneObject* hero = GetWorld().FindTagged("Player")) Player = qe::Ref<qe::SceneObject>(hero);
    const GUIManagerCustom* gui = GUIManagerCustom::Instance();
    if (qe::SceneObject* open = openButton.Get()) open->SetLive(gui && gui->IsLevelBoss());
    Close();
}

void ButtonCompletelevel::ShowContent() {
    const GameManagerCustom* game = GameManagerCustom::Instance();
    // Integer division: level 45 gives 45 / 20 = 2 and a price of 3000.
    levelBoss = (game ? game->currentLevel : 0) / 20;
    sumCoins = levelBoss * kPricePerBoss;
    if (qe::UiText* text = textCoins.Get()) text->text = std::to_string(sumCoins);
    qe::SceneObject* panel = dialog.Get();
    if (!panel) return;
    panel->SetLive(true);
    // Starts small and springs to full size; the tween ignores the time scale, so it still plays
    // with the game paused.
    panel->GetTransform().scale = {0.7f, 0.7f, 1};
    qe::Tweens::Scale(*panel, {1, 1, 1}, 0.3f).WithEase(qe::Ease::Spring).IgnoreTimeScale();
}

void ButtonCompletelevel::Close() {
    if (qe::SceneObject* panel = dialog.Get()) panel->SetLive(false);
}

void ButtonCompletelevel::ButtonClaim() {
    GUIManagerCustom* gui = GUIManagerCustom::Instance();
    GameManagerCustom* game = GameManagerCustom::Instance();
    // The flag set by the first paid claim stops a second tap from paying again.
    if (!gui || !game || game->IsLeaving() || useSkipLevel) return;
    if (gui->Purse() < sumCoins) {
        // The gold packs' offer opens here once the shop exists; until then the player is told why. The skip
        // dialog closes first: the offer would open under it, out of reach.
        Close();
        PopupManager* popups = PopupManager::Instance();
        if (!popups || !popups->SpawnPopup(PopupType::PopupShop)) Toast::Ensure(GetWorld()).ShowText("Not enough gold");
        return;
    }
    useSkipLevel = true;
    game->isPlayerDead = false;
    kit::KitAudio::Play(winFX, GetTransform().Position());
    kit::EngineEvent::Trigger(kit::EngineEventType::LevelEnd);
    // Paid from the purse into the profile gold and saved through the profile, so no later save undoes it.
    gui->SpendFromPurse(sumCoins);
    Close();
    kit::LevelManager* level = kit::LevelManager::Instance();
    kit::Character* hero = level && !level->Players.empty() ? level->Players.front() : nullptr;
    if (!hero) return;
    // An existing victory point is reused; a level without one gets it here, so both end through
    // the same Win call.
    VictoryPoint* point = GetWorld().FindFirst<VictoryPoint>();
    if (!point) point = &GetWorld().CreateObject("VictoryPoint").Add<VictoryPoint>();
    point->Win(*hero, true);
}
