#include "enemies/EnemyTemplates.h"

#include "enemies/BulletShot.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/DiscCollider.h"
#include "kit/KitLayers.h"
#include "level/PickupVisual.h"
#include "player/Coin.h"

namespace EnemyTemplates {

void Register() {
    BulletShot::RegisterTemplates();
    // A coin that flies out of a beaten enemy, bounces to rest on the ground and is picked up by touch.
    qe::Resources::RegisterTemplate(kCoin, [](qe::SceneObject& o) {
        o.SetName("Coin");
        o.SetTag("Item");
        o.SetLayer(kit::Layers::Items);
        o.Add<qe::Body>().SetGravityScale(2);
        o.Add<qe::DiscCollider>(0.4f).SetTrigger(true);
        qe::SceneObject& feet = o.GetWorld().CreateObject("Feet", &o);
        feet.SetLayer(kit::Layers::Items);
        feet.Add<qe::DiscCollider>(0.25f);
        o.Add<PickupVisual>().kind = PickupVisual::Kind::Coin;
        auto& coin = o.Add<Coin>();
        coin.pickEffect = "Effects/CoinSparkle";
    });
}

}  // namespace EnemyTemplates
