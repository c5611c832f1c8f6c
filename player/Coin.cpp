/*
 * Pulls the coin toward the tagged player while the shared MargnetItem::isHit flag is set, throws
 * it with SetForce and pays out in Pick. A coin reports its points, and another type of item
 * raises the bullet count instead.
 */
#include "player/Coin.h"

#include "core/ItemsEvent.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/Body.h"
#include "kit/Animator.h"
#include "level/GUIManagerCustom.h"
#include "level/GameManagerCustom.h"
#include "player/MagnetPull.h"
#include "player/MargnetItem.h"

void Coin::OnStart() {
    if (!Player.Get()) Player = qe::Ref<qe::SceneObject>(GetWorld().FindTagged("Player"));
}

void Coin::OnUpdate() {
    if (!MargnetItem::isHit) return;
    // Repeated here because the player may not have been found in OnStart, or the reference may
    // have gone empty since.
    if (!Player.Get()) Player = qe::Ref<qe::SceneObject>(GetWorld().FindTagged("Player"));
    MagnetPull::Step(Owner(), Player.Get(), kPullRange, Speed, qe::Time::Step());
}

void Coin::SetForce(qe::Vec2 force) {
    qe::Body* body = Owner().Get<qe::Body>();
    // A body is added on the first throw if the object has none.
    if (!body) body = &Owner().Add<qe::Body>();
    body->SetVelocity(force);
    body->SetGravityScale(qe::Random::Range(0.5f, 1.0f));
    Schedule(&Coin::SetAnim, 0.7f);
}

void Coin::SetAnim() {
    if (auto* animator = Owner().Get<kit::Animator>()) animator->SetEnabled(true);
}

void Coin::Pick(qe::SceneObject& /*picker*/) {
    GameManagerCustom* game = GameManagerCustom::Instance();
    GUIManagerCustom* gui = GUIManagerCustom::Instance();
    if (typeItem == TypeItem::Coin) {
        ItemsEvent::Trigger(ItemsType::Coin, PointsToAdd);
        if (gui) gui->AddEffect(PointsToAdd);
        // Counts coins, not points: a coin worth 10 still adds 1.
        if (game) game->gold += 1;
        return;
    }
    if (game) game->bullet += 1;
    if (gui && game) gui->UpdateBullet(game->bullet);
}
