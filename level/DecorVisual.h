#pragma once
#include <string>

#include "engine/render/WorldVisual.h"

// Scenery that does nothing but look nice: trees, bushes, rocks, flowers, fences, mushrooms, and signs
// whose text teaches the level's move.
class DecorVisual final : public qe::WorldVisual {
public:
    enum class Kind { Tree, Bush, Rock, Flower, Fence, Sign, Mushroom, Grass };
    Kind kind = Kind::Bush;
    std::string text;
    float scale = 1;
    bool flip = false;
    bool front = false;  // in front of the hero instead of behind

    void OnStart() override { drawOrder = front ? 40 : 2; }
    void Draw(const qe::WorldDrawContext& context) override;

private:
    void DrawTree(qe::DrawList& list, qe::Vec2 at) const;
    void DrawBush(qe::DrawList& list, qe::Vec2 at) const;
    void DrawRock(qe::DrawList& list, qe::Vec2 at) const;
    void DrawFlower(qe::DrawList& list, qe::Vec2 at) const;
    void DrawFence(qe::DrawList& list, qe::Vec2 at) const;
    void DrawSign(const qe::WorldDrawContext& context, qe::Vec2 at) const;
    void DrawMushroom(qe::DrawList& list, qe::Vec2 at) const;
    void DrawGrass(qe::DrawList& list, qe::Vec2 at) const;
};
