#pragma once
#include "engine/Math.h"
#include "engine/render/WorldVisual.h"

// A spider's thread: a line from where the spider hung at the start down to where it is now.
class SpiderLine final : public qe::WorldVisual {
public:
    qe::Color color{0.92f, 0.92f, 0.96f, 0.9f};

    SpiderLine() { drawOrder = 19; }
    void OnCreate() override;
    void Draw(const qe::WorldDrawContext& context) override;
    qe::Vec2 Anchor() const { return _start; }

private:
    qe::Vec2 _start{};
};
