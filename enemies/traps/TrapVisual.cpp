/*
 * Paints traps and mechanisms each frame from simple shapes. Draw drops objects far to the left or
 * right of the view, then picks the look by `kind`: the longer ones have their own helper, the
 * rest are drawn in the switch. Looks that show a state read it from a component on the same
 * object and have a default when that component is missing. Movement is computed from the clock or
 * the object's transform, so nothing is stored between frames except `_blinkAt`. Later shapes are
 * meant to cover earlier ones, so the order of the calls matters.
 */
#include "enemies/traps/TrapVisual.h"

#include <cmath>

#include "enemies/traps/BoxJump.h"
#include "enemies/traps/Door.h"
#include "enemies/traps/Lazer.h"
#include "enemies/traps/LightAuto.h"
#include "enemies/traps/ManagerTerrain.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/DrawList.h"
#include "kit/Animator.h"
#include "level/ArtDraw.h"

namespace {
constexpr float kPi = 3.14159265f;

// A name outside the list gets the last colour, so the caller needs no check of its own.
qe::Color Named(const std::string& name) {
    if (name == "Snow") return qe::Color::FromBytes(236, 244, 255);
    if (name == "Sand") return qe::Color::FromBytes(240, 210, 140);
    if (name == "Lava") return qe::Color::FromBytes(255, 110, 60);
    if (name == "Moss") return qe::Color::FromBytes(96, 170, 90);
    return qe::Color::FromBytes(118, 214, 84);
}
}  // namespace

// Takes bytes from 0 to 255 and applies `tint`, which is how a fade reaches the shapes. A colour
// built directly as qe::Color bypasses this and has to multiply its alpha by `tint.a` itself, as
// the shadow and the glows do.
qe::Color TrapVisual::C(int r, int g, int b, int a) const {
    return ArtDraw::Tinted(qe::Color::FromBytes(r, g, b, a), tint);
}

// `left` is the left end of the row's base line; the tips point below it when `down` is set. The
// count is rounded down and the spikes are then widened to fill the row exactly: a width of 1
// gives 3 spikes of about 0.33 each. A row narrower than 0.3 still gets one spike, which also
// keeps the division from being by zero.
void TrapVisual::DrawSpikes(qe::DrawList& list, qe::Vec2 left, float width, float height, bool down) const {
    const int n = std::max(1, static_cast<int>(width / 0.3f));
    const float w = width / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        const float x = left.x + w * static_cast<float>(i);
        const qe::Vec2 tri[] = {{x, left.y}, {x + w, left.y}, {x + w * 0.5f, left.y + (down ? -height : height)}};
        list.ConvexPolygon(tri, C(226, 232, 244));
        // Covers the right half of the spike just drawn, from the middle of its base to the tip,
        // as its dark side.
        const qe::Vec2 shade[] = {
            {x + w * 0.5f, left.y}, {x + w, left.y}, {x + w * 0.5f, left.y + (down ? -height : height)}};
        list.ConvexPolygon(shade, C(160, 168, 190));
    }
}

// `at` is the centre of the block. The spikes hang 0.3 below the body, so the picture reaches
// lower than `size` says.
void TrapVisual::DrawPillar(qe::DrawList& list, qe::Vec2 at) const {
    const qe::RectF body{at.x - size.x * 0.5f, at.y - size.y * 0.5f, size.x, size.y};
    list.Shadow(body, 0.1f, 0.2f, qe::Color{0, 0, 0, 0.3f * tint.a});
    list.RoundedRect(body, 0.1f, C(150, 146, 160), C(104, 100, 118));
    for (int i = 0; i < 3; ++i) {
        const float y = body.y + size.y * (0.3f + 0.25f * static_cast<float>(i));
        list.Rect({body.x + 0.08f, y, size.x - 0.16f, 0.05f}, C(90, 86, 104));
    }
    // Warning stripes along the crushing edge.
    const float band = 0.22f;
    list.Rect({body.x, body.y, size.x, band}, C(250, 206, 60));
    // Slanted stripes start every 0.36. Each corner is clamped to the right edge so that the last
    // one does not stick out: on a body 1 wide, the stripe starting at 0.72 would reach 1.04 and
    // is cut at 1. Stopping 0.05 early avoids a sliver at the end.
    for (float x = body.x; x < body.Right() - 0.05f; x += 0.36f) {
        const qe::Vec2 stripe[] = {{x, body.y},
                                   {std::min(x + 0.18f, body.Right()), body.y},
                                   {std::min(x + 0.32f, body.Right()), body.y + band},
                                   {std::min(x + 0.14f, body.Right()), body.y + band}};
        list.ConvexPolygon(stripe, C(40, 36, 48));
    }
    DrawSpikes(list, {body.x, body.y}, size.x, 0.3f, true);
}

// Not const, since it records when a blink began. The trigger is looked at only while the block is
// being drawn, so the blink is timed from the first drawn frame that finds it, not from the moment
// it was set.
void TrapVisual::DrawCrumble(qe::DrawList& list, qe::Vec2 at) {
    if (auto* animator = Owner().Get<kit::Animator>(); animator && animator->parameters.ConsumeTrigger("Blink"))
        _blinkAt = qe::Time::Now();
    // The trigger is handled before this check, so it is also taken while the block is gone. A
    // block without a BoxJump is drawn whole.
    const auto* box = Owner().Get<BoxJump>();
    if (box && !box->Solid()) {
        // Gone: only crumbs where it was, so the gap reads as a gap.
        for (int i = 0; i < 4; ++i)
            list.Circle({at.x - size.x * 0.35f + size.x * 0.23f * static_cast<float>(i), at.y - size.y * 0.4f}, 0.06f,
                        C(150, 110, 70, 120));
        return;
    }
    // Subtracted in double and only then narrowed, which keeps the short interval exact when the
    // clock is large. The initial `_blinkAt` of -10 puts a new block well past the one second a
    // blink lasts.
    const auto since = static_cast<float>(qe::Time::Now() - _blinkAt);
    const bool blinking = since >= 0 && since < 1.0f;
    const float shake = blinking ? 0.04f * std::sin(since * 70) : 0;
    // Light for the first half of each 0.2 s: 0.25 s into the blink the remainder is 0.05 and the
    // block is light, at 0.35 s it is 0.15 and the block is dark.
    const bool light = blinking && std::fmod(since, 0.2f) < 0.1f;
    const qe::RectF r{at.x - size.x * 0.5f + shake, at.y - size.y * 0.5f, size.x, size.y};
    list.RoundedRect(r, 0.08f, light ? C(255, 226, 160) : C(214, 160, 96), light ? C(230, 180, 110) : C(160, 108, 60));
    list.Line({r.x + r.w * 0.3f, r.Bottom()}, {r.x + r.w * 0.45f, r.y + r.h * 0.45f}, 0.04f, C(100, 64, 36));
    list.Line({r.x + r.w * 0.45f, r.y + r.h * 0.45f}, {r.x + r.w * 0.7f, r.y}, 0.04f, C(100, 64, 36));
    list.Rect({r.x, r.Bottom() - 0.08f, r.w, 0.08f}, C(250, 220, 150));
}

// `at` is the middle of the door's bottom edge. Open is tested first, so the lock is drawn only on
// a closed door, green once unlocked and yellow before. Without a Door component it looks closed
// and locked.
void TrapVisual::DrawDoor(qe::DrawList& list, qe::Vec2 at) const {
    const auto* door = Owner().Get<Door>();
    const bool open = door && door->Open();
    const qe::RectF frame{at.x - size.x * 0.5f - 0.1f, at.y, size.x + 0.2f, size.y + 0.1f};
    list.RoundedRect(frame, 0.12f, C(96, 90, 104));
    if (open) {
        list.Rect({frame.x + 0.1f, at.y, size.x, size.y}, C(30, 24, 40));
        list.Rect({frame.x + 0.1f, at.y, 0.18f, size.y}, C(150, 96, 54));
        return;
    }
    const qe::RectF leaf{at.x - size.x * 0.5f, at.y, size.x, size.y};
    list.RoundedRect(leaf, 0.08f, C(176, 112, 60), C(132, 80, 42));
    for (int i = 1; i < 3; ++i)
        list.Rect({leaf.x + leaf.w * static_cast<float>(i) / 3, leaf.y, 0.04f, leaf.h}, C(110, 66, 34));
    list.Rect({leaf.x, leaf.y + leaf.h * 0.75f, leaf.w, 0.08f}, C(80, 80, 96));
    list.Rect({leaf.x, leaf.y + leaf.h * 0.2f, leaf.w, 0.08f}, C(80, 80, 96));
    const bool unlocked = door && door->Unlocked();
    const qe::Vec2 lock{at.x, at.y + size.y * 0.5f};
    list.RoundedRect({lock.x - 0.16f, lock.y - 0.18f, 0.32f, 0.28f}, 0.05f,
                     unlocked ? C(120, 220, 120) : C(250, 206, 60));
    list.Ring({lock.x, lock.y + 0.12f}, 0.1f, 0.05f, unlocked ? C(120, 220, 120) : C(250, 206, 60));
    list.Circle({lock.x, lock.y - 0.05f}, 0.04f, C(40, 30, 40));
}

// Without a Lazer component the beam is shown as on. The two housings take 0.36 at each end and
// the beam fills what is left, so `size.y` has to exceed 0.72: a height of 3 leaves a beam of
// 2.28.
void TrapVisual::DrawLaser(qe::DrawList& list, qe::Vec2 at) const {
    const auto* gate = Owner().Get<Lazer>();
    const bool on = !gate || gate->BeamOn();
    const auto t = static_cast<float>(qe::Time::Now());
    const float top = at.y + size.y;
    list.RoundedRect({at.x - 0.28f, at.y, 0.56f, 0.36f}, 0.08f, C(70, 74, 96));
    list.RoundedRect({at.x - 0.28f, top - 0.36f, 0.56f, 0.36f}, 0.08f, C(70, 74, 96));
    list.Circle({at.x, at.y + 0.3f}, 0.13f, on ? C(255, 80, 80) : C(120, 40, 50));
    list.Circle({at.x, top - 0.3f}, 0.13f, on ? C(255, 80, 80) : C(120, 40, 50));
    if (on) {
        // Moving the left edge by the wobble and adding twice as much to the width keeps the glow
        // centred on the post.
        const float wobble = 0.02f * std::sin(t * 50);
        list.Rect({at.x - 0.16f - wobble, at.y + 0.36f, 0.32f + 2 * wobble, size.y - 0.72f}, C(255, 60, 60, 90));
        list.Rect({at.x - 0.06f, at.y + 0.36f, 0.12f, size.y - 0.72f}, C(255, 220, 220));
    } else {
        // A faint dotted line shows where the beam will be.
        for (float y = at.y + 0.5f; y < top - 0.4f; y += 0.3f) list.Circle({at.x, y}, 0.035f, C(255, 90, 90, 140));
    }
}

// Without a LightAuto component the lamp is dark, unlike the laser, which defaults to on. The glow
// is drawn before the shade and bulb so that it stays behind them.
void TrapVisual::DrawLamp(qe::DrawList& list, qe::Vec2 at) const {
    const auto* lamp = Owner().Get<LightAuto>();
    const bool lit = lamp && lamp->Lit();
    list.RoundedRect({at.x - 0.05f, at.y, 0.1f, size.y - 0.3f}, 0.04f, C(60, 62, 80));
    const qe::Vec2 bulb{at.x, at.y + size.y - 0.2f};
    if (lit) list.Circle(bulb, 1.3f, qe::Color{1, 0.9f, 0.5f, 0.16f * tint.a});
    list.RoundedRect({bulb.x - 0.22f, bulb.y + 0.05f, 0.44f, 0.14f}, 0.05f, C(60, 62, 80));
    list.Circle(bulb, 0.17f, lit ? C(255, 236, 140) : C(110, 110, 120));
}

void TrapVisual::Draw(const qe::WorldDrawContext& context) {
    const qe::Vec2 at = GetTransform().Position().XY();
    // Only the horizontal distance is tested. The margin leaves room for shapes that reach beyond
    // `size`, such as the lamp's glow of radius 1.3: an object 1 wide is still drawn up to 4 units
    // outside the view.
    if (at.x < context.visibleWorld.x - size.x - 3 || at.x > context.visibleWorld.Right() + size.x + 3) return;
    qe::DrawList& list = context.list;
    const auto t = static_cast<float>(qe::Time::Now());
    // Each case returns and there is no default, so a compiler that checks enum switches can point
    // out a kind added without a look.
    switch (kind) {
        case Kind::Pillar:
            DrawPillar(list, at);
            return;
        case Kind::Stone: {
            const float r = size.x * 0.5f;
            // The angle follows from the position, so the boulder turns only while it moves
            // sideways and needs no stored spin. The minus sign makes it roll clockwise when going
            // right. At 1.6 radians per unit this matches rolling without slipping for a radius of
            // 0.625.
            const float spin = GetTransform().Position().x * -1.6f;
            list.Circle(at, r, C(150, 140, 136));
            list.Circle(at + qe::Vec2{-r * 0.25f, r * 0.25f}, r * 0.55f, C(176, 168, 160));
            for (int i = 0; i < 3; ++i) {
                // 2.1 radians is about 120 degrees, which spreads the three marks evenly around
                // the centre.
                const float a = spin + static_cast<float>(i) * 2.1f;
                list.Circle(at + qe::Vec2{std::cos(a), std::sin(a)} * (r * 0.55f), r * 0.12f, C(110, 102, 100));
            }
            return;
        }
        case Kind::Chandelier:
            list.Line({at.x, at.y + 0.3f}, {at.x, at.y + 3}, 0.04f, C(60, 50, 40));
            ArtDraw::Ellipse(list, at, {size.x * 0.5f, 0.16f}, C(200, 160, 60));
            // The candles stand 0.4 apart whatever the size. Adding `i` to the phase keeps the
            // three flames from flickering in step.
            for (int i = -1; i <= 1; ++i) {
                list.Rect({at.x + i * 0.4f - 0.05f, at.y, 0.1f, 0.3f}, C(250, 244, 226));
                ArtDraw::Ellipse(list, {at.x + i * 0.4f, at.y + 0.4f}, {0.06f, 0.1f + 0.02f * std::sin(t * 20 + i)},
                                 C(255, 180, 60));
            }
            return;
        case Kind::Crate: {
            const qe::RectF r{at.x - size.x * 0.5f, at.y - size.y * 0.5f, size.x, size.y};
            list.RoundedRect(r, 0.06f, C(214, 150, 80), C(170, 110, 56));
            const qe::Color edge = C(120, 76, 38);
            list.Rect({r.x, r.y, r.w, 0.08f}, edge);
            list.Rect({r.x, r.Bottom() - 0.08f, r.w, 0.08f}, edge);
            list.Rect({r.x, r.y, 0.08f, r.h}, edge);
            list.Rect({r.Right() - 0.08f, r.y, 0.08f, r.h}, edge);
            list.Line({r.x + 0.1f, r.y + 0.1f}, {r.Right() - 0.1f, r.Bottom() - 0.1f}, 0.08f, C(140, 90, 44));
            list.Line({r.x + 0.1f, r.Bottom() - 0.1f}, {r.Right() - 0.1f, r.y + 0.1f}, 0.08f, C(140, 90, 44));
            return;
        }
        case Kind::Crumble:
            DrawCrumble(list, at);
            return;
        // No component is consulted here: a fade shows only through `tint`, on top of the slight
        // transparency of the body colours.
        case Kind::Blink: {
            const qe::RectF r{at.x - size.x * 0.5f, at.y - size.y * 0.5f, size.x, size.y};
            list.RoundedRect(r, 0.12f, C(130, 210, 255, 230), C(70, 150, 230, 230));
            list.Rect({r.x + 0.1f, r.Bottom() - 0.1f, r.w - 0.2f, 0.05f}, C(230, 250, 255));
            return;
        }
        case Kind::Cover: {
            const qe::RectF r{at.x - size.x * 0.5f, at.y - size.y * 0.5f, size.x, size.y};
            list.RoundedRect(r, 0.2f, C(112, 100, 96), C(80, 70, 70));
            // Placed by index rather than by time or position, so the spots keep their place from
            // frame to frame and scale with the cover.
            for (int i = 0; i < 6; ++i)
                list.Circle({r.x + r.w * ArtDraw::Hash(i, 1), r.y + r.h * ArtDraw::Hash(i, 2)}, 0.16f, C(96, 86, 84));
            return;
        }
        case Kind::Switch: {
            list.RoundedRect({at.x - 0.3f, at.y, 0.6f, 0.22f}, 0.06f, C(80, 80, 96));
            // The angle is measured from upright, since its sine goes to x. The lever always leans
            // right and sways between 0.35 and 0.65 radians; no switch state is read.
            const float a = std::sin(t * 2) * 0.15f + 0.5f;
            const qe::Vec2 top = at + qe::Vec2{std::sin(a) * 0.6f, 0.2f + std::cos(a) * 0.6f};
            list.Line(at + qe::Vec2{0, 0.2f}, top, 0.08f, C(110, 110, 126));
            list.Circle(top, 0.14f, C(240, 70, 70));
            return;
        }
        case Kind::Door:
            DrawDoor(list, at);
            return;
        case Kind::Key: {
            // Only the picture bobs; the object's own position is left alone.
            const float bob = 0.08f * std::sin(t * 3);
            const qe::Vec2 c = at + qe::Vec2{0, bob};
            list.Circle(c, 0.45f, qe::Color{1, 0.9f, 0.3f, 0.2f * tint.a});
            list.Ring(c + qe::Vec2{-0.15f, 0}, 0.14f, 0.07f, C(250, 206, 60));
            list.Rect({c.x - 0.02f, c.y - 0.035f, 0.34f, 0.07f}, C(250, 206, 60));
            list.Rect({c.x + 0.22f, c.y - 0.15f, 0.06f, 0.12f}, C(250, 206, 60));
            return;
        }
        case Kind::Portal: {
            const qe::Vec2 c{at.x, at.y + size.y * 0.5f};
            ArtDraw::Ellipse(list, c, {size.x * 0.55f, size.y * 0.52f}, C(90, 60, 150));
            for (int i = 0; i < 3; ++i) {
                // Runs from 0 to 1 in about 1.7 s, each ring a third of a cycle apart. A ring
                // shrinks as it grows more opaque: at 0.25 it has three quarters of its full size
                // and an alpha of 50. It is therefore invisible when it jumps back to full size.
                const float k = std::fmod(t * 0.6f + static_cast<float>(i) / 3, 1.0f);
                ArtDraw::Ellipse(list, c, {size.x * 0.45f * (1 - k), size.y * 0.45f * (1 - k)},
                                 C(200, 140, 255, static_cast<int>(200 * k)));
            }
            return;
        }
        case Kind::LaserPost:
            DrawLaser(list, at);
            return;
        // All layers extend left from `at.x`, which is the wall's right face. The widths are
        // fixed, and `size.x` plays no part in the shapes.
        case Kind::LaserWall: {
            const float pulse = 0.5f + 0.5f * std::sin(t * 12);
            // Goes from the widest, faintest layer (alpha 36) to the narrowest, strongest one
            // (alpha 66). They overlap at the right face, so the glow builds up towards it.
            for (int i = 4; i >= 1; --i) {
                const float w = 0.25f * static_cast<float>(i) * (1 + 0.15f * pulse);
                list.Rect({at.x - w, at.y, w, size.y}, C(255, 40, 50, 36 + 10 * (4 - i)));
            }
            list.Rect({at.x - 0.22f, at.y, 0.22f, size.y}, C(255, 90, 90));
            list.Rect({at.x - 0.12f, at.y, 0.09f, size.y}, C(255, 235, 235));
            for (int i = 0; i < 6; ++i) {
                // Sparks rise 2.5 units a second and wrap at the top, so `size.y` must not be
                // zero. With a height of 10, the last spark at 2 s is at 5 + 6.5 = 11.5, which
                // wraps to 1.5.
                const float y = at.y + std::fmod(t * 2.5f + static_cast<float>(i) * 1.3f, size.y);
                list.Circle({at.x - 0.3f - 0.2f * ArtDraw::Hash(i, 7), y}, 0.06f, C(255, 200, 120, 200));
            }
            return;
        }
        case Kind::Spider: {
            const float legs = std::sin(t * 8) * 0.08f;
            for (int s = -1; s <= 1; s += 2)
                for (int i = 0; i < 3; ++i) {
                    // `s` mirrors the legs, and multiplying the swing by it lifts one side while
                    // the other drops.
                    const qe::Vec2 knee = at + qe::Vec2{s * 0.35f, 0.1f - 0.12f * static_cast<float>(i) + legs * s};
                    list.Line(at, knee, 0.05f, C(40, 30, 50));
                    list.Line(knee, knee + qe::Vec2{s * 0.12f, -0.22f}, 0.05f, C(40, 30, 50));
                }
            list.Circle(at, 0.3f, C(70, 50, 90));
            list.Circle(at + qe::Vec2{0, -0.05f}, 0.12f, C(220, 50, 60));
            list.Circle(at + qe::Vec2{-0.1f, 0.12f}, 0.06f, C(255, 255, 255));
            list.Circle(at + qe::Vec2{0.1f, 0.12f}, 0.06f, C(255, 255, 255));
            return;
        }
        case Kind::Lamp:
            DrawLamp(list, at);
            return;
        case Kind::Spinner: {
            // The cosine is 1 facing the viewer, 0 edge-on and -1 from behind; its sign picks the
            // colour of the side shown. At 60 degrees the sign is 0.35 wide, half its full width.
            // The lower bound of 0.08 keeps a thin strip visible when it is edge-on.
            const float turn = std::cos(GetTransform().angles.y * kPi / 180.0f);
            list.Rect({at.x - 0.05f, at.y, 0.1f, size.y - 0.4f}, C(110, 80, 50));
            const float w = 0.7f * std::max(0.08f, std::fabs(turn));
            list.RoundedRect({at.x - w * 0.5f, at.y + size.y - 0.7f, w, 0.6f}, 0.1f,
                             turn > 0 ? C(250, 206, 60) : C(230, 120, 50));
            return;
        }
        case Kind::GroundTop: {
            const auto* terrain = Owner().Get<ManagerTerrain>();
            // Read again each frame, so a change of terrain shows at the next draw. Named returns
            // a finished colour rather than bytes, so the tint is applied here instead of through
            // C.
            const qe::Color top = ArtDraw::Tinted(Named(terrain ? terrain->current : ""), tint);
            list.RoundedRect({at.x, at.y - 0.12f, size.x, 0.24f}, 0.1f, top);
            return;
        }
        case Kind::Hazard:
            // The origin is the middle of the base, while DrawSpikes wants its left end.
            DrawSpikes(list, {at.x - size.x * 0.5f, at.y}, size.x, size.y, false);
            return;
    }
}
