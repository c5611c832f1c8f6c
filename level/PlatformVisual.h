#pragma once
#include "engine/render/WorldVisual.h"

// A floating wooden raft with rope lashings, drawn over its collider's box.
class PlatformVisual final : public qe::WorldVisual {
public:
    qe::Vec2 size{3, 0.5f};

    PlatformVisual() { drawOrder = 12; }
    void Draw(const qe::WorldDrawContext& context) override;
};
