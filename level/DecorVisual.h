#pragma once
#include <string>

#include "engine/render/WorldVisual.h"

// Scenery that does nothing but look nice: trees, bushes, rocks, flowers, fences, mushrooms, signs whose
// text teaches the level's move, and what suits the other places of the forest: lanterns, reeds by the
// water, glowing crystals and stalagmites in caves, vines (hung by their top), fallen logs.
class DecorVisual final : public qe::WorldVisual {
public:
    enum class Kind {
        Tree,
        Bush,
        Rock,
        Flower,
        Fence,
        Sign,
        Mushroom,
        Grass,
        Lantern,
        Reeds,
        Crystal,
        Stalagmite,
        Vine,
        Log
    };
    Kind kind = Kind::Bush;
    std::string text;
    float scale = 1;
    bool flip = false;
    bool front = false;  // in front of the hero instead of behind

    void OnStart() override { drawOrder = front ? 40 : 2; }
    void Draw(const qe::WorldDrawContext& context) override;

private:
    void DrawTrunk(qe::DrawList& list, qe::Vec2 at) const;
    void DrawCrown(qe::DrawList& list, qe::Vec2 at) const;  // `at` moved by the sway
    void DrawBush(qe::DrawList& list, qe::Vec2 at) const;
    void DrawRock(qe::DrawList& list, qe::Vec2 at) const;
    void DrawFlower(qe::DrawList& list, qe::Vec2 at) const;
    void DrawFence(qe::DrawList& list, qe::Vec2 at) const;
    void DrawSign(const qe::WorldDrawContext& context, qe::Vec2 at) const;
    void DrawMushroom(qe::DrawList& list, qe::Vec2 at) const;
    void DrawGrass(qe::DrawList& list, qe::Vec2 at) const;
    void DrawLantern(qe::DrawList& list, qe::Vec2 at) const;
    void DrawReeds(qe::DrawList& list, qe::Vec2 at) const;
    void DrawCrystal(qe::DrawList& list, qe::Vec2 at) const;
    void DrawStalagmite(qe::DrawList& list, qe::Vec2 at) const;
    void DrawVine(qe::DrawList& list, qe::Vec2 at) const;
    void DrawLog(qe::DrawList& list, qe::Vec2 at) const;
};
