/*
 * Connects a shared skeleton to a pose, an animation state and the draw list. SetSkeleton builds
 * these together, so they are either all present or all empty. Play, ClearTrack and Advance change
 * the animation and mark the pose dirty; RefreshPose applies it once, when drawing or a caller
 * needs it. Draw then transforms the prepared outlines slot by slot, in slot order.
 */
#include "engine/anim/SkeletonView.h"

#include "engine/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"

namespace qe {

void SkeletonView::SetSkeleton(std::shared_ptr<const SkeletonData> data) {
    _data = std::move(data);
    // The pose refers to the data rather than copying it, so it is rebuilt whenever the data
    // changes.
    _pose = _data ? std::make_unique<SkeletonPose>(*_data) : nullptr;
    _state = _data ? std::make_unique<AnimationState>(*_data) : nullptr;
    BuildOutlines();
    if (_state) {
        // The handlers drop the track number and capture this, so the view must stay at the same
        // address while the state exists.
        _state->onComplete = [this](int, const std::string& name) { onComplete.Raise(name); };
        _state->onEvent = [this](int, const std::string& name) { onEvent.Raise(name); };
    }
    _dirty = true;
}

bool SkeletonView::Play(std::string_view animation, bool loop, int track) {
    // With no skeleton, or when the state refuses the animation, nothing is marked dirty and the
    // caller gets false.
    if (!_state || !_state->SetAnimation(track, animation, loop)) return false;
    _dirty = true;
    return true;
}

void SkeletonView::ClearTrack(int track) {
    if (_state) _state->ClearTrack(track);
    _dirty = true;
}

std::string_view SkeletonView::CurrentAnimation() const { return _state ? _state->CurrentAnimation() : ""; }

void SkeletonView::Advance(float seconds) {
    if (!_state) return;
    _state->Update(seconds * timeScale);
    _dirty = true;
}

void SkeletonView::RefreshPose() {
    if (!_dirty || !_state) return;
    _state->ApplyTo(*_pose);
    _dirty = false;
}

void SkeletonView::Draw(const WorldDrawContext& context) {
    // This test precedes RefreshPose, so a fully transparent view skips posing too and stays dirty
    // until it is next drawn or refreshed.
    if (!_pose || tint.a <= 0) return;
    RefreshPose();
    const Affine2D toWorld = GetTransform().LocalToWorld();
    // Cheap cull on the object's position: a character is a few units across.
    const Vec2 at = toWorld.Apply({0, 0});
    const RectF& v = context.visibleWorld;
    // The margin of 4 units applies on each side: with a right edge at 8, an object at x = 11 is
    // drawn and one at 13 is skipped.
    if (at.x < v.x - 4 || at.x > v.Right() + 4 || at.y < v.y - 4 || at.y > v.Bottom() + 4) return;
    for (size_t i = 0; i < _data->slots.size(); ++i) DrawSlot(context, static_cast<int>(i), toWorld);
}

void SkeletonView::BuildOutlines() {
    // Every slot's outline in its bone's space, made once: drawing then only transforms points.
    _outlines.clear();
    if (!_data) return;
    using Kind = SkeletonData::Shape::Kind;
    for (const SkeletonData::Slot& slot : _data->slots) {
        const SkeletonData::Shape& s = slot.shape;
        std::vector<Vec2> pts;
        // Half sizes centre the shape on its offset: a 2 by 1 rectangle runs from -1 to 1 across
        // and -0.5 to 0.5 up.
        const Vec2 h = s.size * 0.5f;
        if (s.kind == Kind::RoundedRect)
            pts = DrawList::RoundedRectPoints({-h.x, -h.y, s.size.x, s.size.y}, s.radius, 4);
        else if (s.kind == Kind::Circle)
            pts = DrawList::CirclePoints({0, 0}, s.radius, 20);
        else if (s.kind == Kind::Polygon)
            pts = s.points;
        else
            pts = {{-h.x, h.y}, {h.x, h.y}, {h.x, -h.y}, {-h.x, -h.y}};
        const Affine2D place = Affine2D::TRS(s.offset, s.rotation, {1, 1});
        for (Vec2& p : pts) p = place.Apply(p);
        // One entry is added per slot, even if it has no points, because DrawSlot uses the slot
        // index here.
        _outlines.push_back(std::move(pts));
    }
}

void SkeletonView::DrawSlot(const WorldDrawContext& context, int index, const Affine2D& toWorld) {
    const SkeletonData::Slot& slot = _data->slots[static_cast<size_t>(index)];
    const Color base = _pose->SlotColor(index);
    const Color c{base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
    if (c.a <= 0.002f) return;
    // Applied right to left: bone space to skeleton space, then to the world.
    const Affine2D m = toWorld * _pose->BoneWorld(slot.bone);
    const std::vector<Vec2>& outline = _outlines[static_cast<size_t>(index)];
    // The scratch buffer is a member so its memory is reused from slot to slot and frame to frame.
    _points.resize(outline.size());
    for (size_t i = 0; i < outline.size(); ++i) _points[i] = m.Apply(outline[i]);
    if (slot.shape.kind == SkeletonData::Shape::Kind::Sprite) {
        const SpriteRegion* region = context.graphics.Sprites().Find(slot.shape.sprite);
        if (region) context.list.Quad(region->texture, _points.data(), region->uv, c);
        return;
    }
    context.list.ConvexPolygon(_points, c);
}

}  // namespace qe
