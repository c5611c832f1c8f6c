#include "level/VictoryPoint.h"

#include <algorithm>

#include "core/DataManager.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "kit/Character.h"
#include "kit/EngineEvent.h"
#include "kit/GUIManager.h"
#include "kit/Health.h"
#include "kit/KitAudio.h"
#include "kit/PlatformController.h"
#include "kit/RunAbility.h"
#include "level/GameManagerCustom.h"
#include "level/LevelAds.h"
#include "level/PopupManager.h"
#include "player/CharacterAnimCustom.h"
#include "services/AdPlacements.h"
#include "services/AnalyticsEvents.h"

namespace {

LevelStars* RecordOf(PlayerData& data, int level) {
    auto it = std::find_if(data.listLevelStars.begin(), data.listLevelStars.end(),
                           [level](const LevelStars& s) { return s.level == level; });
    return it == data.listLevelStars.end() ? nullptr : &*it;
}

bool ObjectiveMet(int gold, int monsters) {
    return (DataManager::typeMission == 1 && gold >= DataManager::amountMission3) ||
           (DataManager::typeMission == 2 && monsters >= DataManager::amountMission3);
}

void Look(kit::Character& hero, std::string_view animation, bool won) {
    if (auto* look = hero.Owner().Get<CharacterAnimCustom>()) {
        look->won = won;
        look->exitAnimation = std::string(animation);
    }
}

}  // namespace

void VictoryPoint::OnCreate() {
    isWin = false;
    isDeadByAbyss = false;
    if (qe::SceneObject* camera = GetWorld().FindTagged("MainCamera")) mainCamera = qe::Ref<qe::SceneObject>(camera);
}

int VictoryPoint::AwardStars(PlayerData& data, float healthRatio, int gold, int monsters, int starsFromPlay) {
    const int select = DataManager::LevelSelect;
    const int level = GameManagerCustom::LevelNumber();
    // A level started without the popup counts as a replay once it has a record: a second record of one
    // level, or a second unlock for it, would be wrong.
    const bool replay = select != 0 ? select < data.level : RecordOf(data, level) != nullptr;
    int stars = starsFromPlay;
    if (replay) {
        LevelStars* record = RecordOf(data, level);
        if (!record) return stars;
        if (healthRatio >= 0.5f && !record->star[1]) {
            record->star[1] = true;
            stars = 2;
        }
        if (!record->star[2] && ObjectiveMet(gold, monsters)) {
            record->star[2] = true;
            stars = stars >= 2 ? 3 : 2;
        }
        return stars;
    }
    LevelAds::Log(AnalyticsEvents::LevelWin(data.level));
    data.level += 1;
    LevelStars record;
    record.level = level;
    record.star[0] = true;
    stars = 1;
    if (healthRatio >= 0.5f) {
        stars = 2;
        record.star[1] = true;
    }
    if (select == 0 && gold > 9) {
        stars = 3;
        record.star[2] = true;
    }
    if (ObjectiveMet(gold, monsters)) {
        record.star[2] = true;
        stars = stars >= 2 ? 3 : 2;
    }
    data.listLevelStars.push_back(record);
    return stars;
}

void VictoryPoint::OnSensorEnter(qe::Collider& other) {
    kit::Character* hero = other.Owner().Get<kit::Character>();
    if (_reached || !hero || !other.Owner().HasTag("Player") || !hero->IsPlayer()) return;
    const kit::Health* health = hero->CharacterHealth();
    if (hero->conditionState.Current() == kit::Condition::Dead || (health && health->CurrentHealth <= 0)) return;
    if (GameManagerCustom* game = GameManagerCustom::Instance(); game && game->IsLeaving()) return;
    if (currentPoint == TypePoint::Dead) {
        if (kit::Health* h = hero->CharacterHealth()) h->Damage(h->CurrentHealth, &Owner(), 0, 0);
        return;
    }
    Win(*hero);
}

void VictoryPoint::Win(kit::Character& hero, bool skipped) {
    if (_reached) return;
    _reached = true;
    isWin = true;
    const float ratio = GameManagerCustom::HeroHealthRatio();
    _hero = qe::Ref<kit::Character>(&hero);
    // A hero skipped out of the defeat lies where it fell; only a living one walks out.
    _walkOut = hero.conditionState.Current() != kit::Condition::Dead;
    if (kit::GUIManager* gui = kit::GUIManager::Instance()) {
        if (qe::SceneObject* arrows = gui->arrowsGroup.Get()) arrows->SetLive(false);
        if (qe::SceneObject* buttons = gui->buttonsGroup.Get()) buttons->SetLive(false);
    }
    // Nothing can hurt the hero on the way out.
    if (kit::Health* health = hero.CharacterHealth()) health->Invulnerable = true;
    if (_walkOut) {
        hero.conditionState.Change(kit::Condition::ControlledMovement);
        if (auto* walk = hero.FindAbility<kit::RunAbility>()) {
            walk->readInput = false;
            walk->SetHorizontalMove(0);
        }
        Look(hero, {}, true);
    }
    DataManager::isWin = true;

    GameManagerCustom* game = GameManagerCustom::Instance();
    DataManager& data = *DataManager::Instance();
    const int stars = skipped ? AwardStars(data.playerData, 0, 0, 0, 1)
                              : AwardStars(data.playerData, ratio, game ? game->gold : 0, game ? game->monsters : 0,
                                           game ? game->Stars : 0);
    data.SavePlayerData();
    if (game) {
        game->Stars = stars;
        game->BankCoins();
    }
    kit::EngineEvent::Trigger(kit::EngineEventType::LevelComplete, &hero);
    onReached.Raise(hero);
    StartRoutine(ExitRoutine());
}

qe::Routine VictoryPoint::ExitRoutine() {
    co_await qe::Wait(0.5f);
    if (!_walkOut) {
        if (kit::Character* hero = _hero.Get()) hero->Owner().SetLive(false);
        OpenPopupAfterAds();
        co_return;
    }
    if (kit::Character* hero = _hero.Get()) Look(*hero, {}, true);
    co_await qe::Wait(1.0f);
    _doorOpen = true;
    if (qe::SceneObject* door = openDoorBehind.Get()) door->SetLive(true);
    if (kit::Character* hero = _hero.Get()) {
        const CharacterAnimCustom* look = hero->Owner().Get<CharacterAnimCustom>();
        Look(*hero, look ? look->animSet.Idle : std::string_view{}, false);
    }
    co_await qe::Wait(0.5f);
    if (kit::Character* hero = _hero.Get()) {
        if (auto* walk = hero->FindAbility<kit::RunAbility>()) {
            walk->walkSpeed = kExitSpeed;
            walk->SetHorizontalMove(hero->IsFacingRight() ? 1.0f : -1.0f);
        }
        const CharacterAnimCustom* look = hero->Owner().Get<CharacterAnimCustom>();
        Look(*hero, look ? look->animSet.Run : std::string_view{}, false);
    }
    co_await qe::Wait(1.0f);
    if (kit::Character* hero = _hero.Get()) {
        if (auto* walk = hero->FindAbility<kit::RunAbility>()) walk->SetHorizontalMove(0);
        hero->Freeze();
        hero->Owner().SetLive(false);
    }
    OpenPopupAfterAds();
}

void VictoryPoint::OpenPopupAfterAds() {
    if (LevelAds::InterstitialsDue())
        LevelAds::Interstitial(AdPlacements::POPUP_WIN, [self = qe::Ref<VictoryPoint>(this)] {
            if (VictoryPoint* point = self.Get()) point->OpenPopup();
        });
    else
        OpenPopup();
}

void VictoryPoint::OpenPopup() {
    if (PopupManager* popups = PopupManager::Instance()) popups->SpawnPopup(PopupType::PopupVictory);
    kit::KitAudio::Play("Win", GetTransform().Position());
}
