#pragma once
#include "engine/Math.h"
#include "engine/render/WorldVisual.h"

// The flash where a pickup was taken, in the pickup's own colour: a ring that opens and a handful of
// sparks thrown outward. It returns to its pool when done.
class PickBurstVisual final : public qe::WorldVisual {
public:
    qe::Color tint = qe::Color::White();
    float lifetime = 0.5f;

    // Registers one template per pickup under "Effects/Pick" + the pickup's name.
    static void RegisterTemplates();
    static std::string TemplateFor(const char* pickup) { return std::string("Effects/Pick") + pickup; }

    PickBurstVisual() { drawOrder = 32; }
    void OnEnable() override { _age = 0; }
    void OnUpdate() override;
    void Draw(const qe::WorldDrawContext& context) override;

private:
    float _age = 0;
};
