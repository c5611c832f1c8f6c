/*
 * Turns a held press into a bought checkpoint. ButtonPressedFirst zeroes the hold, each
 * ButtonPressed call adds a hundredth, and PressedOut zeroes it again and hides the bar. A full
 * hold settles the price, free in the tutorial and otherwise through HandleGoldCheckPoint, and
 * then PlaceCheckpoint makes a new flag the level's current one. DisableButtonCheckpoint keeps the
 * button's input and colour in step with the purse.
 */
#include "level/ButtonCreateCheckpoint.h"

#include <algorithm>

#include "core/ConnectData.h"
#include "core/UtilsLocal.h"
#include "engine/Pools.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "kit/Character.h"
#include "kit/Health.h"
#include "kit/LevelManager.h"
#include "kit/PlatformController.h"
#include "level/CheckPointPlus.h"
#include "level/GUIManagerCustom.h"
#include "level/GameManagerCustom.h"
#include "modes/MenuPVPManager.h"
#include "tutorials/TutorialCheckpoint.h"

namespace {

kit::Character* Hero() {
    kit::LevelManager* level = kit::LevelManager::Instance();
    return level && !level->Players.empty() ? level->Players.front() : nullptr;
}

int PurseNow() {
    const GUIManagerCustom* gui = GUIManagerCustom::Instance();
    return gui ? gui->Purse() : 0;
}

}  // namespace

void ButtonCreateCheckpoint::OnCreate() { isChecked = false; }

void ButtonCreateCheckpoint::OnStart() {
    const GameManagerCustom* game = GameManagerCustom::Instance();
    const GUIManagerCustom* gui = GUIManagerCustom::Instance();
    const int level = game ? game->currentLevel : 0;
    const bool sideMode =
        MenuPVPManager::PVPMode == PlayMode::PlayChallengen || MenuPVPManager::PVPMode == PlayMode::PlayBossChallenge;
    // The early return also skips the refresh below, so a hidden button schedules nothing.
    if (level < UtilsLocal::LevelTutCheckpoint + 1 || (gui && gui->IsBossFight()) || sideMode) {
        Owner().SetLive(false);
        return;
    }
    if (qe::SceneObject* hero = GetWorld().FindTagged("Player")) Player = qe::Ref<qe::SceneObject>(hero);
    // A purse of 0 greys the button out at first, unless the tutorial makes it free; half a second
    // later Refresh judges it by the real purse.
    DisableButtonCheckpoint(0);
    Schedule(&ButtonCreateCheckpoint::Refresh, 0.5f);
}

void ButtonCreateCheckpoint::Refresh() { DisableButtonCheckpoint(PurseNow()); }

void ButtonCreateCheckpoint::DisableButtonCheckpoint(int sumCoins) {
    // The price itself is enough: 150 coins enable the button, 149 do not.
    const bool enabled = sumCoins >= numGold || TutorialCheckpoint::isLevelTuts;
    if (qe::UiButton* b = button.Get()) b->acceptsInput = enabled;
    if (qe::UiImage* image = buttonImage.Get())
        image->color = enabled ? qe::Color::FromBytes(255, 255, 255, 255) : qe::Color::FromBytes(77, 77, 77, 255);
}

void ButtonCreateCheckpoint::ButtonPressedFirst() {
    CurrentValue = 0;
    countHold = 0;
}

void ButtonCreateCheckpoint::ButtonPressed() {
    const kit::Character* hero = Hero();
    const kit::Health* health = hero ? hero->CharacterHealth() : nullptr;
    // After a purchase the value rests at 1.01, so further calls of the same hold stop here and
    // cannot buy twice. A dead hero stops the hold too, while a missing one does not.
    if (CurrentValue > 1 || (health && health->CurrentHealth <= 0)) return;
    countHold += 1;
    // The bar waits for the second update, so a tap of one update never flashes it.
    if (countHold >= 2)
        if (qe::SceneObject* bar = progressBarCheckpoint.Get()) bar->SetLive(true);
    CurrentValue += 0.01f;
    UpdateBar(CurrentValue, 0, 1);
    const int price = TutorialCheckpoint::isLevelTuts ? 0 : numGold;
    // A hundred steps of 0.01 land a hair under 1 in floating point.
    if (CurrentValue < 1.0f - 1e-4f || PurseNow() < price) return;
    // Parked above 1 on purpose: the check at the top then blocks until a release or a new press
    // zeroes it.
    CurrentValue = 1.01f;
    isChecked = true;
    if (TutorialCheckpoint::isLevelTuts) {
        // Cleared before Refresh, which would otherwise still see the free tutorial and keep the
        // button enabled whatever the purse holds.
        TutorialCheckpoint::isLevelTuts = false;
        if (TutorialCheckpoint::showLastPanel) TutorialCheckpoint::showLastPanel();
        Refresh();
    } else {
        HandleGoldCheckPoint(PurseNow());
    }
    if (qe::SceneObject* bar = progressBarCheckpoint.Get()) bar->SetLive(false);
    PlaceCheckpoint();
}

void ButtonCreateCheckpoint::PlaceCheckpoint() {
    kit::Character* hero = Hero();
    if (!hero) return;
    const int heroSelect = ConnectData::HasInstance() ? ConnectData::Instance()->MyItem.HeroSelect : 0;
    // The offset depends on the hero: with HeroSelect 1 or 2 the flag goes 0.3 above the feet,
    // otherwise 0.8, and 0.8 to the right in both cases.
    const qe::Vec2 at = hero->GetTransform().Position().XY() + PlaceOffset(heroSelect);
    CheckPointPlus& flag = CheckPointPlus::Place(GetWorld(), at);
    if (kit::LevelManager* level = kit::LevelManager::Instance()) {
        // Taken before the push, so the order equals the flag's own index: with three checkpoints
        // in the list it gets 3.
        flag.checkpointOrder = static_cast<int>(level->Checkpoints.size());
        level->Checkpoints.push_back(&flag);
        level->SetCurrentCheckpoint(&flag);
    }
}

void ButtonCreateCheckpoint::HandleGoldCheckPoint(int coins) {
    GUIManagerCustom* gui = GUIManagerCustom::Instance();
    // The purse pays and is banked into the profile gold through the profile's own save.
    if (gui) {
        gui->SpendFromPurse(std::min(numGold, coins));
    } else if (ConnectData::HasInstance()) {
        ConnectData& data = *ConnectData::Instance();
        data.MyItem.Gold = coins - numGold;
        data.SaveUser();
    }
    ShowGoldEffect();
    // The purse is read again after paying: 200 coins leave 50, which greys the button out.
    DisableButtonCheckpoint(PurseNow());
}

void ButtonCreateCheckpoint::ShowGoldEffect() {
    const kit::Character* hero = Hero();
    if (!hero) return;
    qe::Vec3 at = hero->GetTransform().Position();
    if (const kit::PlatformController* body = hero->Controller(); body && body->State.collidingRight) at.y -= 2;
    qe::Pools::Spawn("Particles", "Effects/CoinSparkle", at);
}

void ButtonCreateCheckpoint::UpdateBar(float value, float min, float max) {
    qe::SceneObject* fill = ForegroundBar.Get();
    // An empty range is turned away first, since the next step divides by max - min.
    if (!fill || max <= min) return;
    // The clamp keeps the fill within its frame: 0.25 of a 0 to 1 range scales it to 0.25, and
    // 1.01 to 1.
    const float x = std::clamp((value - min) / (max - min), 0.0f, 1.0f);
    fill->GetTransform().scale.x = x;
}

// Letting go early loses the whole hold; nothing has been paid by then.
void ButtonCreateCheckpoint::PressedOut() {
    CurrentValue = 0;
    UpdateBar(0, 0, 1);
    if (qe::SceneObject* bar = progressBarCheckpoint.Get()) bar->SetLive(false);
    countHold = 0;
}
