#pragma once
#include "engine/render/WorldVisual.h"

namespace kit {
class Blade;
}

// The sword's swing: a bright crescent sweeping through the hit area while it is open.
class SwordArcVisual final : public qe::WorldVisual {
public:
    SwordArcVisual() { drawOrder = 40; }
    void OnStart() override;
    void Draw(const qe::WorldDrawContext& context) override;

private:
    kit::Blade* _blade = nullptr;
};

// A thrown knife that spins as it flies.
class KnifeVisual final : public qe::WorldVisual {
public:
    float spinDegreesPerSecond = -900;
    KnifeVisual() { drawOrder = 35; }
    void OnEnable() override { _angle = 0; }
    void OnUpdate() override;
    void Draw(const qe::WorldDrawContext& context) override;

private:
    float _angle = 0;
};

// A short star-shaped flash where a weapon hit, or a puff of chips where a knife struck a wall. It
// returns to its pool when done.
class HitSparkVisual final : public qe::WorldVisual {
public:
    enum class Kind { Hit, Wall };
    Kind kind = Kind::Hit;
    float lifetime = 0.28f;

    HitSparkVisual() { drawOrder = 45; }
    void OnEnable() override { _age = 0; }
    void OnUpdate() override;
    void Draw(const qe::WorldDrawContext& context) override;

private:
    float _age = 0;
};
