#pragma once
#include "engine/render/WorldVisual.h"

// A burst of light, leaves and dust that opens a boss's entrance; it hands itself back to its pool.
class BossBurstVisual final : public qe::WorldVisual {
public:
    static constexpr const char* kTemplate = "Bosses/Explosion";
    float lifetime = 0.9f;
    float size = 4;

    static void RegisterTemplate();
    BossBurstVisual() { drawOrder = 40; }
    void OnEnable() override { _age = 0; }
    void OnUpdate() override;
    void Draw(const qe::WorldDrawContext& context) override;

private:
    float _age = 0;
};
