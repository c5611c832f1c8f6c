/*
 * Paints the raft from back to front as plain shapes: shadow, dark body, lighter face, top
 * highlight, plank seams and two lashings, all placed from the box around the object's position.
 */
#include "level/PlatformVisual.h"

#include "engine/Transform.h"
#include "engine/render/DrawList.h"
#include "level/ArtDraw.h"

void PlatformVisual::Draw(const qe::WorldDrawContext& context) {
    const qe::Vec2 c = GetTransform().Position().XY();
    const qe::RectF box{c.x - size.x * 0.5f, c.y - size.y * 0.5f, size.x, size.y};
    // Only the horizontal extent is tested.
    if (box.Right() < context.visibleWorld.x || box.x > context.visibleWorld.Right()) return;
    qe::DrawList& list = context.list;
    const qe::Color dark = qe::Color::FromBytes(120, 74, 40), face = qe::Color::FromBytes(214, 150, 86);
    list.RoundedRect(box.Offset({0, -0.08f}), 0.14f, qe::Color{0, 0, 0, 0.18f});
    list.RoundedRect(box, 0.14f, dark);
    list.RoundedRect({box.x + 0.05f, box.y + 0.1f, box.w - 0.1f, box.h - 0.12f}, 0.1f, face);
    list.Rect({box.x + 0.1f, box.Bottom() - 0.07f, box.w - 0.2f, 0.04f}, ArtDraw::Shade(face, 1.18f));
    // Seams every 0.5, ending 0.2 before the right edge: a width of 3 gets five, at 0.5 to 2.5.
    for (float x = box.x + 0.5f; x < box.Right() - 0.2f; x += 0.5f)
        list.Line({x, box.y + 0.12f}, {x, box.Bottom() - 0.06f}, 0.03f, ArtDraw::Shade(dark, 1.1f));
    for (float fx : {0.18f, 0.82f}) {
        const float x = box.x + box.w * fx;
        list.RoundedRect({x - 0.1f, box.y + 0.04f, 0.2f, box.h - 0.04f}, 0.05f, qe::Color::FromBytes(236, 214, 160));
    }
}
