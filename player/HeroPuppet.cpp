/*
 * Draws the hero from plain shapes, posed afresh for each draw. Play selects an animation and
 * resets its clock, OnUpdate advances the clock, and Draw asks HeroPose for the pose at that time.
 * Speed, rise and facing are public fields that callers set, and they take effect at the next
 * draw. Parts are laid out for a hero facing right with the feet at the origin, and transforms do
 * the mirroring, leaning and falling.
 */
#include "player/HeroPuppet.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/DrawList.h"

namespace {
const qe::Color kSkin = qe::Color::FromBytes(255, 214, 180);
const qe::Color kHair = qe::Color::FromBytes(92, 58, 40);
const qe::Color kTunic = qe::Color::FromBytes(64, 132, 230);
const qe::Color kTunicDark = qe::Color::FromBytes(40, 90, 180);
const qe::Color kScarf = qe::Color::FromBytes(255, 136, 40);
const qe::Color kBoot = qe::Color::FromBytes(110, 66, 44);
const qe::Color kPants = qe::Color::FromBytes(60, 60, 90);
const qe::Color kInk = qe::Color::FromBytes(40, 30, 50);

// Turns an angle into an offset from the joint: 0 degrees gives (0, -length), straight down, and
// 90 gives (length, 0), straight forward.
qe::Vec2 Limb(float degrees, float length) {
    const float r = degrees * qe::kDeg2Rad;
    return {std::sin(r) * length, -std::cos(r) * length};
}
}  // namespace

void HeroPuppet::Play(const std::string& animation, bool loop) {
    // Repeating the current request keeps the clock running, so callers may ask every frame. A
    // change of the loop flag alone does restart it.
    if (animation == _animation && loop == _loop) return;
    _animation = animation;
    _loop = loop;
    _time = 0;
}

// The clock is not wrapped here: the cyclic poses repeat through their sines and the others clamp
// the time themselves.
void HeroPuppet::OnUpdate() { _time += qe::Time::DeltaTime(); }

// The tint multiplies channel by channel, alpha included, so white changes nothing and a lower
// alpha fades the figure. The shadow, glow and swing trail bypass it.
qe::Color HeroPuppet::C(qe::Color c) const { return {c.r * _tint.r, c.g * _tint.g, c.b * _tint.b, c.a * _tint.a}; }

void HeroPuppet::DrawLeg(qe::DrawList& list, qe::Vec2 hip, float angle, float knee, bool back) const {
    const qe::Vec2 kneeAt = hip + Limb(angle, 0.26f);
    // The knee bend is taken off the thigh's angle, so a larger value folds the shin back: thigh
    // 40 and knee 70 put the shin at -30.
    const qe::Vec2 foot = kneeAt + Limb(angle - knee, 0.24f);
    const qe::Color pants = back ? C(qe::Color::FromBytes(44, 44, 70)) : C(kPants);
    list.Circle(hip, 0.1f, pants);
    list.Circle(kneeAt, 0.09f, pants);
    const qe::Vec2 shin[4] = {kneeAt + qe::Vec2{-0.09f, 0}, kneeAt + qe::Vec2{0.09f, 0}, foot + qe::Vec2{0.09f, 0},
                              foot + qe::Vec2{-0.09f, 0}};
    const qe::Vec2 thigh[4] = {hip + qe::Vec2{-0.1f, 0}, hip + qe::Vec2{0.1f, 0}, kneeAt + qe::Vec2{0.09f, 0},
                               kneeAt + qe::Vec2{-0.09f, 0}};
    list.ConvexPolygon(thigh, pants);
    list.ConvexPolygon(shin, pants);
    const qe::Color boot = back ? C(qe::Color::FromBytes(80, 48, 32)) : C(kBoot);
    // The boot reaches 0.1 behind the foot but 0.18 ahead, which makes the toes point forward.
    list.RoundedRect({foot.x - 0.1f, foot.y - 0.06f, 0.28f, 0.14f}, 0.06f, boot);
}

void HeroPuppet::DrawArm(qe::DrawList& list, qe::Vec2 shoulder, float angle, bool back, bool blade) const {
    const qe::Vec2 hand = shoulder + Limb(angle, 0.38f);
    const qe::Color sleeve = back ? C(kTunicDark) : C(kTunic);
    const qe::Vec2 dir = (hand - shoulder).Normalized();
    // A vector at right angles to the arm, half the sleeve's width long, so the corners follow the
    // arm at any angle.
    const qe::Vec2 side{-dir.y * 0.075f, dir.x * 0.075f};
    const qe::Vec2 arm[4] = {shoulder + side, shoulder - side, hand - side, hand + side};
    list.ConvexPolygon(arm, sleeve);
    list.Circle(shoulder, 0.08f, sleeve);
    if (blade) {
        // The sword continues the arm's line, putting its tip 0.38 + 0.75 = 1.13 from the
        // shoulder, and narrows to 30 percent there.
        const qe::Vec2 tip = hand + dir * 0.75f;
        const qe::Vec2 w{-dir.y * 0.05f, dir.x * 0.05f};
        const qe::Vec2 sword[4] = {hand + w, hand - w, tip - w * 0.3f, tip + w * 0.3f};
        list.ConvexPolygon(sword, C(qe::Color::FromBytes(226, 236, 250)));
        const qe::Vec2 guard[4] = {hand - side * 2.2f - dir * 0.03f, hand + side * 2.2f - dir * 0.03f,
                                   hand + side * 2.2f + dir * 0.04f, hand - side * 2.2f + dir * 0.04f};
        list.ConvexPolygon(guard, C(qe::Color::FromBytes(230, 180, 50)));
    }
    // Drawn last so the hand covers the grip and the end of the sleeve.
    list.Circle(hand, 0.075f, C(kSkin));
}

void HeroPuppet::DrawScarf(qe::DrawList& list, qe::Vec2 neck, float stream) const {
    const float t = _time;
    const qe::Color scarf = C(kScarf);
    list.RoundedRect({neck.x - 0.2f, neck.y - 0.06f, 0.4f, 0.13f}, 0.06f, scarf);
    qe::Vec2 a = neck + qe::Vec2{-0.12f, 0};
    // Each piece starts where the last one ended. At stream 0 a piece drops 0.08 and moves back
    // 0.11; at 1 it moves back 0.16 and drops just 0.01, apart from the wave. The phase shift of
    // 1.3 per piece makes the wave travel along the cloth.
    for (int i = 0; i < 4; ++i) {
        const float wave = std::sin(t * 12 - i * 1.3f) * 0.05f * stream;
        const qe::Vec2 b = a + qe::Vec2{-0.11f - 0.05f * stream, -0.08f + 0.07f * stream + wave};
        const float w = 0.06f - i * 0.008f;
        const qe::Vec2 quad[4] = {a + qe::Vec2{0, w}, a - qe::Vec2{0, w}, b - qe::Vec2{0, w * 0.8f},
                                  b + qe::Vec2{0, w * 0.8f}};
        list.ConvexPolygon(quad, i % 2 ? scarf : C(qe::Color::FromBytes(236, 110, 30)));
        a = b;
    }
}

void HeroPuppet::DrawHead(qe::DrawList& list, qe::Vec2 c, const HeroPose& pose) const {
    // Everything up to the matching pop is relative to the head's centre, so hair and face tilt
    // together.
    list.PushTransform(qe::Affine2D::TRS(c, pose.headTilt, {1, 1}));
    list.Circle({0, 0}, 0.34f, C(kSkin));
    // Hair: a cap over the top and back of the head with a tuft that bounces.
    const qe::Vec2 cap[6] = {{-0.36f, 0.02f}, {-0.3f, 0.24f}, {-0.08f, 0.37f},
                             {0.2f, 0.33f},   {0.34f, 0.12f}, {0.1f, 0.16f}};
    list.ConvexPolygon(cap, C(kHair));
    list.Circle({-0.22f, 0.08f}, 0.16f, C(kHair));
    const qe::Vec2 tuft[3] = {{-0.02f, 0.33f}, {0.1f, 0.36f}, {-0.1f, 0.5f + pose.bob}};
    list.ConvexPolygon(tuft, C(kHair));
    list.Circle({0.24f, -0.1f}, 0.06f, C(qe::Color::FromBytes(255, 150, 150, 160)));
    if (pose.eyesClosed) {
        list.RoundedRect({0.04f, -0.03f, 0.12f, 0.035f}, 0.015f, C(kInk));
    } else {
        list.RoundedRect({0.05f, -0.08f, 0.1f, 0.17f}, 0.05f, C(qe::Color::White()));
        list.RoundedRect({0.09f, -0.06f, 0.06f, 0.12f}, 0.03f, C(kInk));
        list.Circle({0.125f, 0.03f}, 0.018f, C(qe::Color::White()));
    }
    list.RoundedRect({0.14f, -0.2f, 0.08f, 0.03f}, 0.015f, C(qe::Color::FromBytes(180, 90, 80)));
    list.PopTransform();
}

void HeroPuppet::Draw(const qe::WorldDrawContext& context) {
    const qe::Vec2 at = GetTransform().Position().XY();
    // Culling checks only the horizontal position, with 2 units to spare for the limbs, scarf and
    // sword that reach past the feet.
    if (at.x < context.visibleWorld.x - 2 || at.x > context.visibleWorld.Right() + 2) return;
    const HeroPose pose = HeroPose::Sample(_animation, _time, speed, rise);
    qe::DrawList& list = context.list;
    // Soft shadow on the ground under the feet.
    const qe::Vec2 shadow[8] = {
        {at.x - 0.4f, at.y}, {at.x - 0.28f, at.y - 0.07f}, {at.x, at.y - 0.09f}, {at.x + 0.28f, at.y - 0.07f},
        {at.x + 0.4f, at.y}, {at.x + 0.28f, at.y + 0.06f}, {at.x, at.y + 0.08f}, {at.x - 0.28f, at.y + 0.06f}};
    // Drawn before the transforms, so the shadow neither bobs nor mirrors, and left out once the
    // body starts to fall.
    if (pose.bodyTurn == 0) list.ConvexPolygon(shadow, qe::Color{0, 0, 0, 0.16f});
    // The outer transform places, mirrors and squashes the figure at its feet; the inner one bobs
    // and turns it. Their order lets one set of angles serve both facings.
    list.PushTransform(qe::Affine2D::TRS(at, 0, {facingRight ? 1.0f : -1.0f, pose.squash}));
    list.PushTransform(qe::Affine2D::TRS({0, pose.bob}, pose.bodyTurn - pose.lean, {1, 1}));
    const qe::Vec2 hip{0, 0.52f}, shoulder{0.02f, 0.92f}, neck{0.02f, 1.0f};
    if (pose.glow > 0) list.Circle({0, 0.8f}, 0.9f + pose.glow * 0.2f, qe::Color{1, 0.95f, 0.5f, 0.25f * pose.glow});
    // Far limbs come first and the near arm last, so the torso covers the far side and the sword
    // arm passes in front of the head.
    DrawArm(list, shoulder + qe::Vec2{-0.06f, 0}, pose.armBack, true, false);
    DrawLeg(list, hip + qe::Vec2{-0.06f, 0}, pose.legBack, pose.kneeBack, true);
    DrawLeg(list, hip + qe::Vec2{0.07f, 0}, pose.legFront, pose.kneeFront, false);
    list.RoundedRect({-0.27f, 0.46f, 0.54f, 0.56f}, 0.18f, C(kTunic));
    list.RoundedRect({-0.27f, 0.46f, 0.54f, 0.14f}, 0.07f, C(kTunicDark));
    list.RoundedRect({-0.28f, 0.6f, 0.56f, 0.08f}, 0.03f, C(qe::Color::FromBytes(120, 76, 46)));
    list.RoundedRect({0.0f, 0.59f, 0.1f, 0.1f}, 0.02f, C(qe::Color::FromBytes(250, 206, 80)));
    DrawScarf(list, neck, pose.scarf);
    DrawHead(list, {0.05f, 1.3f}, pose);
    DrawArm(list, shoulder + qe::Vec2{0.08f, 0}, pose.armFront, false, pose.blade);
    if (pose.swing >= 0 && pose.swing < 1) {
        // These angles are measured from the forward axis, unlike the limb angles. At swing 0.5
        // the dots run from 30 to 90 degrees, trailing behind the downward sweep, with alpha
        // falling from 0.25 to about 0.04.
        const float a0 = 120 - 180 * pose.swing;
        for (int i = 0; i < 6; ++i) {
            const float a = (a0 + i * 12) * qe::kDeg2Rad;
            list.Circle(shoulder + qe::Vec2{std::cos(a), std::sin(a)} * 1.0f, 0.05f,
                        qe::Color{1, 1, 1, 0.5f * (1 - pose.swing) * (1 - i / 6.0f)});
        }
    }
    list.PopTransform();
    list.PopTransform();
}
