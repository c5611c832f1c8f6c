/*
 * Walks the boss between the arena's ends, plays its entrance and attack sequences, and turns its
 * death into a won level. ShowBoss(), StopMove() and Moving() are routines started from outside;
 * they set the animation and `_speed`, and OnUpdate turns that speed into movement. Dead() ends
 * the walk and, if the hero is still alive, takes control from him, starts the victory sequence
 * and saves progress.
 */
#include "bosses/AIBossForest.h"

#include <algorithm>

#include "bosses/BossKit.h"
#include "core/DataManager.h"
#include "core/UtilsLocal.h"
#include "enemies/HealthBarCustom.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/anim/SkeletonView.h"
#include "engine/physics/Collider.h"
#include "kit/Character.h"
#include "kit/EngineEvent.h"
#include "kit/GUIManager.h"
#include "kit/KitAudio.h"
#include "kit/LevelManager.h"
#include "kit/PlatformController.h"
#include "kit/RunAbility.h"
#include "level/GameManagerCustom.h"
#include "level/PopupManager.h"
#include "player/CharacterAnimCustom.h"
#include "services/AdsManager.h"
#include "services/AnalyticsEvents.h"
#include "services/RemoteConfigManager.h"

float AIBossForest::Heading() const { return GetTransform().scale.x > 0 ? -1.0f : 1.0f; }

// Just stores the value; the next OnUpdate hands it to the controller.
void AIBossForest::SetSpeed(float kitUnits) { _speed = kitUnits; }

// The walk itself: the kit controller carries the boss at its speed, and it turns at the arena's ends.
void AIBossForest::OnUpdate() {
    auto* controller = Owner().Get<kit::PlatformController>();
    if (!controller) return;
    // Its bar floats the follow offset above the middle of its body, higher while it rears up to push.
    if (auto* bar = Owner().Get<HealthBarCustom>())
        bar->offset = healthBarOffset + qe::Vec3{0, controller->Size().y * 0.5f, 0};
    // Zero is sent on each such frame instead of merely returning, so that the speed of an earlier
    // frame does not stay in the controller.
    if (isDead || _speed == 0) {
        controller->SetHorizontalSpeed(0);
        return;
    }
    const kit::LevelManager* level = kit::LevelManager::Instance();
    const float x = GetTransform().Position().x;
    if (level && level->Bounds.HasSize()) {
        // Half the body's width makes the edge of the body turn at the bound, not its middle. With
        // the left bound at 0 and a width of 4, the boss turns once x is 2.05 or less.
        const float half = controller->Size().x * 0.5f;
        qe::Vec3& scale = GetTransform().scale;
        // Using the absolute value sets a definite facing, where a plain sign flip could turn the
        // boss back on the next frame while it is still near the wall. `scale` is a reference, so
        // Heading() below already sees the new direction.
        if (Heading() < 0 && x - half <= level->Bounds.min.x + 0.05f) scale.x = -std::abs(scale.x);
        if (Heading() > 0 && x + half >= level->Bounds.max.x - 0.05f) scale.x = std::abs(scale.x);
    }
    // At kWalkSpeed this gives 70 / 28 = 2.5 world units a second, signed by the heading.
    controller->SetHorizontalSpeed(Heading() * _speed * kWorldPerUnit);
}

qe::Routine AIBossForest::ShowBoss() {
    co_await qe::Wait(1);
    healthBarOffset = {0, 3, 0};
    // The target's x scale is positive, which Heading() reads as facing left, so the first walk
    // goes left.
    qe::Tweens::Scale(Owner(), {0.5f, 0.5f, 0.5f}, 0.5f).WithEase(qe::Ease::OutBounce);
    qe::Tweens::MoveLocalY(Owner(), -5, 0.3f);
    BossKit::Play(Owner(), animSet.Idle, true);
    co_await qe::Wait(2);
    // Death during the entrance must not be followed by the walk animation.
    if (isDead) co_return;
    SetSpeed(kWalkSpeed);
    BossKit::Play(Owner(), Move, true);
}

// Leaves the speed at 0 when it ends, so the boss stands until Moving() is run. The push takes 2 s
// and the three fans 1.2 s each, 5.6 s in all.
qe::Routine AIBossForest::StopMove() {
    healthBarOffset = {0, 4.5f, 0};
    BossKit::Play(Owner(), animSet.Push, false);
    SetSpeed(0);
    co_await qe::Wait(2);
    for (int i = 0; i < 3; ++i) {
        // Tested before each fan, so a boss killed between two of them neither plays the shot
        // again nor fires.
        if (isDead) co_return;
        BossKit::Play(Owner(), animSet.Shoot1, false);
        SetSpeed(0);
        FireFan(9);
        co_await qe::Wait(1.2f);
    }
}

// Undoes the halt of StopMove(): the bar comes back down from 4.5 to 3, and after a second of the
// first attack animation the boss walks again with the second one looping.
qe::Routine AIBossForest::Moving() {
    healthBarOffset = {0, 3, 0};
    BossKit::Play(Owner(), animSet.Attack, false);
    SetSpeed(0);
    co_await qe::Wait(1);
    if (isDead) co_return;
    SetSpeed(kWalkSpeed);
    BossKit::Play(Owner(), animSet.Attack1, true);
}

// Nine seeds: one level, four rising, four falling, all spread by one random slope per shot.
void AIBossForest::FireFan(int count) {
    const qe::Vec3 at = positionBullet ? positionBullet->GetTransform().Position() : GetTransform().Position();
    for (int i = 0; i < count && !isDead; ++i) {
        // Drawn anew for every seed, so neighbouring seeds are not evenly spaced and may even
        // cross.
        const float s = qe::Random::Range(0.1f, 0.3f);
        // Shot 0 is level; with s at 0.2, shot 3 rises by 0.6 and shot 7 falls by 0.6 per unit
        // forward. The split at 5 suits a count of nine: a smaller count loses falling seeds
        // first.
        const qe::Vec2 direction = i < 5 ? qe::Vec2{-1, s * i} : qe::Vec2{-1, -s * (i - 4)};
        // The pattern is laid out for a boss facing left. Heading() is then -1 and x stays -1;
        // facing right it becomes 1.
        const qe::Vec2 aimed{direction.x * -Heading(), direction.y};
        // The direction is not normalised, so steep seeds fly faster: (-1, 1.2) has length 1.56
        // and leaves at about 10.9 instead of 7.
        BossKit::Shoot(bullet, at, qe::Vec2{aimed.x, aimed.y} * shotSpeed);
    }
}

void AIBossForest::Dead() {
    if (isDead) return;
    isDead = true;
    BossKit::PlayDeath(Owner(), animSet.Death, 1, 1);
    SetSpeed(0);
    BossKit::DisarmTouch(Owner());
    if (auto* bar = Owner().Get<HealthBarCustom>()) bar->Hide();
    if (auto* controller = Owner().Get<kit::PlatformController>()) controller->SetHorizontalSpeed(0);
    if (auto* box = Owner().Get<qe::Collider>()) box->SetEnabled(false);
    // A boss that falls when the hero has no health left gives no victory: nothing is saved and no
    // popup follows.
    if (BossKit::HeroHealth(GetWorld()) <= 0) return;
    StopHero();
    StartRoutine(Victory());
    // Saves at once rather than after the celebration. Victory() waits before it reads the
    // player's level, so it finds the value already raised here.
    SaveWin();
}

void AIBossForest::StopHero() {
    if (kit::GUIManager* gui = kit::GUIManager::Instance()) {
        // Hides the on-screen controls; a group whose reference is empty is passed over.
        for (const qe::Ref<qe::SceneObject>* group : {&gui->arrowsGroup, &gui->joystickGroup, &gui->buttonsGroup})
            if (qe::SceneObject* shown = group->Get()) shown->SetLive(false);
    }
    qe::SceneObject* hero = BossKit::FindHero(GetWorld());
    if (!hero) return;
    if (auto* character = hero->Get<kit::Character>())
        character->conditionState.Change(kit::Condition::ControlledMovement);
    if (auto* walk = hero->Get<kit::RunAbility>()) {
        // Switching input off does not clear the movement already asked for, so that is zeroed
        // next.
        walk->readInput = false;
        walk->SetHorizontalMove(0);
    }
    if (auto* controller = hero->Get<kit::PlatformController>()) controller->SetHorizontalSpeed(0);
    if (auto* box = hero->Get<qe::Collider>()) box->SetEnabled(false);
}

// A first win records three stars and opens the next level; a replay of a won level changes nothing.
void AIBossForest::SaveWin() {
    DataManager::isWin = true;
    DataManager* data = DataManager::Instance();
    PlayerData& player = data->playerData;
    // With level 20 open, winning 20 passes and opens 21; winning 20 again compares 20 with 21 and
    // skips the block.
    if (DataManager::LevelSelect >= player.level) {
        // Removing an older entry first keeps a single star record for the level.
        std::erase_if(player.listLevelStars, [](const LevelStars& s) { return s.level == DataManager::LevelSelect; });
        player.listLevelStars.push_back(LevelStars{DataManager::LevelSelect, {true, true, true}});
        if (GameManagerCustom* game = GameManagerCustom::Instance()) game->Stars = 3;
        // Logged before the increment, so when the selected level equals the player's level, the
        // event carries the level just won and not the next one.
        RemoteConfigManager::Instance()->LogEvent(std::string(AnalyticsEvents::LEVEL_WIN) +
                                                  std::to_string(player.level));
        ++player.level;
    }
    data->SavePlayerData();
}

qe::Routine AIBossForest::Victory() {
    co_await qe::Wait(0.5f);
    if (qe::SceneObject* hero = BossKit::FindHero(GetWorld())) {
        if (auto* look = hero->Get<CharacterAnimCustom>()) look->won = true;
        // The clip name comes from the boss's own `animSet`, though it is played on the hero's
        // skeleton, so that set has to name a clip the hero has.
        if (auto* view = hero->FindBelow<qe::SkeletonView>(true)) view->Play(animSet.Win, true, 10);
        kit::EngineEvent::Trigger(kit::EngineEventType::LevelComplete, hero->Get<kit::Character>());
    }
    co_await qe::Wait(2);
    const int reached = DataManager::Instance()->playerData.level;
    // Compares the level after the win: with a stored threshold of 25, winning level 20 gives 21
    // and opens the popup without an ad.
    if (reached < qe::Store::GetInt(UtilsLocal::LevelPopup)) {
        OpenVictory();
        co_return;
    }
    // The ad can outlast this boss, so the callback holds a Ref and tests it instead of capturing
    // a bare `this`.
    qe::Ref<AIBossForest> self(this);
    auto open = [self] {
        if (self) self->OpenVictory();
    };
    // The same callback fills both slots, so the popup opens whichever of them is run.
    AdsManager::Instance()->ShowInterstitialAd("popup_win", open, open);
}

void AIBossForest::OpenVictory() {
    if (PopupManager* popups = PopupManager::Instance()) popups->SpawnPopup(PopupType::PopupVictory);
    kit::KitAudio::Play(winFX, GetTransform().Position());
}
