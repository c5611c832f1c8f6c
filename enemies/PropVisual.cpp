/*
 * Draws a pot, a torch or a flame out of simple shapes placed around the object's position, picked
 * by kind. Later shapes cover earlier ones, so the order of the calls is the layering. Only the
 * flame changes with time.
 */
#include "enemies/PropVisual.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/DrawList.h"
#include "level/ArtDraw.h"

void PropVisual::Draw(const qe::WorldDrawContext& context) {
    const qe::Vec2 at = GetTransform().Position().XY();
    qe::DrawList& list = context.list;
    const auto t = static_cast<float>(qe::Time::Now());
    switch (kind) {
        case Kind::Pot:
            ArtDraw::Ellipse(list, at + qe::Vec2{0, 0.02f}, {0.42f, 0.07f}, qe::Color{0, 0, 0, 0.2f});
            ArtDraw::Ellipse(list, at + qe::Vec2{0, 0.38f}, {0.4f, 0.38f}, qe::Color::FromBytes(196, 102, 62));
            ArtDraw::Ellipse(list, at + qe::Vec2{-0.12f, 0.46f}, {0.12f, 0.16f}, qe::Color::FromBytes(232, 148, 98));
            list.RoundedRect({at.x - 0.22f, at.y + 0.68f, 0.44f, 0.16f}, 0.06f, qe::Color::FromBytes(160, 78, 46));
            list.Rect({at.x - 0.36f, at.y + 0.3f, 0.72f, 0.05f}, qe::Color::FromBytes(250, 206, 80));
            return;
        case Kind::Torch:
            list.RoundedRect({at.x - 0.07f, at.y, 0.14f, 1.1f}, 0.05f, qe::Color::FromBytes(110, 70, 42));
            list.RoundedRect({at.x - 0.16f, at.y + 1.05f, 0.32f, 0.16f}, 0.05f, qe::Color::FromBytes(90, 90, 110));
            return;
        case Kind::Flame: {
            // A flame with a parent is lifted to burn just above the torch head, which ends at
            // 1.05 + 0.16 = 1.21. One without a parent burns at its own position.
            const qe::Vec2 base = GetTransform().Parent() ? at + qe::Vec2{0, 1.3f} : at;
            // Two sines of different speed keep the flicker from looking regular. Their sum stays
            // within 0.1 either way, so the outer 0.3 moves between 0.2 and 0.4 and the inner 0.17
            // between 0.12 and 0.22.
            const float flick = 0.06f * std::sin(t * 17) + 0.04f * std::sin(t * 29);
            list.Circle(base, 0.55f, qe::Color{1, 0.7f, 0.2f, 0.18f});
            ArtDraw::Ellipse(list, base, {0.18f, 0.3f + flick}, qe::Color::FromBytes(255, 140, 40));
            ArtDraw::Ellipse(list, base + qe::Vec2{0, -0.05f}, {0.1f, 0.17f + flick * 0.5f},
                             qe::Color::FromBytes(255, 236, 120));
            return;
        }
    }
}
