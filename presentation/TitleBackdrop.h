#pragma once
#include "engine/render/WorldVisual.h"

namespace qe {
class DrawList;
}

// The title's painted world: a sunset sky, far mountains with a castle, rolling hills, drifting
// clouds, a floating island and the grassy ground the hero stands on. Every layer is drawn from
// shapes in code; the still ones are kept as one texture, the moving ones drawn over it each frame.
class TitleBackdrop final : public qe::WorldVisual {
public:
    TitleBackdrop() { drawLayer = qe::DrawLayer::Background; }
    void Draw(const qe::WorldDrawContext& context) override;

private:
    void Sky(qe::DrawList& list, qe::RectF view);
    void Mountains(qe::DrawList& list, qe::RectF view, float sway);
    void Castle(qe::DrawList& list, float sway);
    void Hills(qe::DrawList& list, qe::RectF view, float sway);
    void Clouds(qe::DrawList& list, qe::RectF view, float t, const qe::WorldDrawContext& context);
    void Island(qe::DrawList& list, float x, float t);
    void Ground(qe::DrawList& list, qe::RectF view, float sway);
    void Foliage(qe::DrawList& list, qe::RectF view, float sway);
    void Vignette(qe::DrawList& list, qe::RectF view);
    void Twinkles(qe::DrawList& list, qe::RectF view, float t);
};
