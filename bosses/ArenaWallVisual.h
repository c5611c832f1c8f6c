#pragma once
#include "engine/Math.h"
#include "engine/render/WorldVisual.h"

// A wall of thorny vines that closes a boss arena; it grows up out of the ground when it appears.
class ArenaWallVisual final : public qe::WorldVisual {
public:
    qe::Vec2 size{1, 8};

    ArenaWallVisual() { drawOrder = 6; }
    void OnEnable() override { _age = 0; }
    void OnUpdate() override;
    void Draw(const qe::WorldDrawContext& context) override;

private:
    float _age = 0;
};
