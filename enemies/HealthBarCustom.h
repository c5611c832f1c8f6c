#pragma once
#include "engine/Math.h"
#include "engine/render/WorldVisual.h"

// A small bar over an enemy: red health on white, always shown or for a second after each hit.
class HealthBarCustom final : public qe::WorldVisual {
public:
    qe::Vec2 Size{1, 0.2f};
    qe::Vec2 BackgroundPadding{0.01f, 0.01f};
    qe::Vec3 offset{0, 1.6f, 0};
    qe::Color foreground = qe::Color::FromBytes(230, 50, 50);
    qe::Color background = qe::Color::White();
    bool AlwaysVisible = true;
    float DisplayDurationOnHit = 1;

    HealthBarCustom() { drawOrder = 60; }
    void ShowFor(bool hit);
    void Hide() { _hidden = true; }
    void Draw(const qe::WorldDrawContext& context) override;

private:
    bool _hidden = false;
    double _shownUntil = -1;
};
