/*
 * Marks its object as an item and swaps it for a particle burst when the player touches it.
 */
#include "player/CoinManagers.h"

#include "engine/Pools.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "kit/KitLayers.h"

void CoinManagers::OnStart() {
    Owner().SetTag("Item");
    Owner().SetLayer(kit::Layers::Items);
}

void CoinManagers::OnSensorEnter(qe::Collider& other) {
    // The destroying test keeps a second contact from spawning another burst.
    if (!other.Owner().HasTag("Player") || Owner().IsDestroying()) return;
    qe::Pools::Spawn("Particles", effectCoins, GetTransform().Position());
    Owner().Destroy();
}
