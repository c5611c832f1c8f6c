/*
 * Loads a skeleton, turns the shape of each slot into a fixed outline once, and draws those
 * outlines moved by the animated bones. SetSkeleton must succeed before Play has an effect. After
 * that OnUpdate advances the animation state, and DrawGraphic applies it to the pose and fills one
 * polygon per slot. With no skeleton loaded, updating and drawing do nothing and Play returns
 * false.
 */
#include "meta/HeroPreview.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/anim/SkeletonPose.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiLook.h"
#include "engine/ui/UiNode.h"

namespace {

// A hero stands about this tall in skeleton units, feet at the origin.
constexpr float kHeroHeight = 1.75f;

}  // namespace

HeroPreview::HeroPreview() { takesPointer = false; }
HeroPreview::~HeroPreview() = default;

void HeroPreview::SetSkeleton(std::string_view path) {
    // A path whose load failed leaves _data null, so asking for it again retries the load.
    if (path == _path && _data) return;
    _path = std::string(path);
    _data = qe::SkeletonLibrary::Load(path);
    _state = _data ? std::make_unique<qe::AnimationState>(*_data) : nullptr;
    _pose = _data ? std::make_unique<qe::SkeletonPose>(*_data) : nullptr;
    _outlines.clear();
    if (!_data) return;
    using Kind = qe::SkeletonData::Shape::Kind;
    // _outlines runs parallel to the slots: a shape of another kind still adds an empty outline,
    // because DrawGraphic pairs the two by index.
    for (const qe::SkeletonData::Slot& slot : _data->slots) {
        const qe::SkeletonData::Shape& s = slot.shape;
        std::vector<qe::Vec2> pts;
        const qe::Vec2 h = s.size * 0.5f;
        if (s.kind == Kind::RoundedRect)
            pts = qe::DrawList::RoundedRectPoints({-h.x, -h.y, s.size.x, s.size.y}, s.radius, 4);
        else if (s.kind == Kind::Circle)
            pts = qe::DrawList::CirclePoints({0, 0}, s.radius, 20);
        else if (s.kind == Kind::Polygon)
            pts = s.points;
        // The slot's offset and rotation are baked in here, so drawing only needs the bone's
        // transform.
        const qe::Affine2D place = qe::Affine2D::TRS(s.offset, s.rotation, {1, 1});
        for (qe::Vec2& p : pts) p = place.Apply(p);
        _outlines.push_back(std::move(pts));
    }
}

bool HeroPreview::Play(std::string_view animation, bool loop) {
    return _state && _state->SetAnimation(0, animation, loop);
}

std::string_view HeroPreview::CurrentAnimation() const { return _state ? _state->CurrentAnimation() : ""; }

void HeroPreview::OnUpdate() {
    if (!_state) return;
    _state->Update(qe::Time::RealStep());
    _clock += qe::Time::RealStep();
}

void HeroPreview::HashLook(qe::UiLook& look) const {
    UiGraphic::HashLook(look);
    // The clock grows with each animated update, so the hash changes even when the base look does
    // not.
    look.Mix(_clock);
}

void HeroPreview::DrawGraphic(const qe::UiDrawInfo& info, const qe::UiNode& node) {
    const qe::Color tint = DrawColor(node);
    if (!_pose || !_state || tint.a <= 0.001f) return;
    _state->ApplyTo(*_pose);
    const qe::RectF& r = node.rect;
    // The smaller limit wins: 150 by 190 gives min(190, 240) / 1.75, about 109 pixels per unit,
    // while 100 by 200 is held to 160 / 1.75 by its width.
    const float scale = std::min(r.h, r.w * 1.6f) / kHeroHeight;
    const qe::Affine2D toPixels = node.toPixels * qe::Affine2D::TRS({r.x + r.w * 0.5f, r.y}, 0, {scale, scale});
    for (size_t i = 0; i < _data->slots.size() && i < _outlines.size(); ++i) {
        const std::vector<qe::Vec2>& outline = _outlines[i];
        if (outline.size() < 3) continue;
        const qe::Color base = _pose->SlotColor(static_cast<int>(i));
        const qe::Color c{base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
        if (c.a <= 0.002f) continue;
        const qe::Affine2D m = toPixels * _pose->BoneWorld(_data->slots[i].bone);
        // _points is a member so that its storage is reused across slots and frames.
        _points.resize(outline.size());
        for (size_t k = 0; k < outline.size(); ++k) _points[k] = m.Apply(outline[k]);
        info.list.ConvexPolygon(_points, c);
    }
}
