#pragma once
#include <string>

#include "engine/render/WorldVisual.h"
#include "level/BackdropLooks.h"
#include "level/LevelTheme.h"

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
    bool front = false;                     // in front of the hero instead of behind
    LevelTheme theme = LevelTheme::Meadow;  // whose light its colours take (night darkens, dusk warms)

    void OnStart() override;
    void Draw(const qe::WorldDrawContext& context) override;

private:
    qe::Color Paint(qe::Color c) const { return _tint.Apply(c); }
    qe::Color Rgb(int r, int g, int b) const;  // a colour of the art in the theme's light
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

    ForegroundTint _tint;
};
