#pragma once
#include "engine/render/WorldVisual.h"

// A short-lived pooled effect: a dust puff under an air jump, or a sparkle where a coin was taken.
// It hands itself back to its pool when done.
class PuffVisual final : public qe::WorldVisual {
public:
    enum class Kind { Dust, Sparkle };
    Kind kind = Kind::Dust;
    float lifetime = 0.45f;

    static constexpr const char* kJumpPuff = "Effects/JumpPuff";
    static constexpr const char* kCoinSparkle = "Effects/CoinSparkle";
    static void RegisterTemplates();

    PuffVisual() { drawOrder = 30; }
    void OnEnable() override { _age = 0; }
    void OnUpdate() override;
    void Draw(const qe::WorldDrawContext& context) override;

private:
    float _age = 0;
};
