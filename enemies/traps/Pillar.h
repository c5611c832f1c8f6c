#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/LayerSet.h"
#include "engine/physics/RayHit.h"
#include "kit/KitLayers.h"

namespace qe {
class Collider;
}
namespace kit {
class PlatformController;
}

// A crushing pillar: rays just under its bottom edge find a character pinned between it and the ground,
// who is killed outright; one in the air below it is left alone.
class Pillar final : public qe::Component {
public:
    int NumberOfRays = 5;
    qe::LayerSet PlayerMask{kit::Layers::Player};
    qe::Collider* _boxCollider = nullptr;
    std::vector<qe::RayHit> _hitsStorage;
    qe::Vec2 _verticalRayCastStart{};
    qe::Vec2 _verticalRayCastEnd{};
    bool hitConnected = false;

    void OnStart() override;
    void OnUpdate() override;
    // Where ray i of the line starts (for authors checking a pillar's reach).
    qe::Vec2 RayOrigin(int i) const;

private:
    void Crush(kit::PlatformController& controller);
};
