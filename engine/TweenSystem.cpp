/*
 * Owns the tween states in reusable slots and steps them once per AfterUpdate. Start takes a slot,
 * stamps it with a new serial and queues it; handles reach it through Find, which compares
 * serials. Ending a tween just sets its ended flag, and Compact clears and frees the slot when the
 * pass is over. Callbacks can therefore start or stop tweens during a pass without a slot changing
 * hands under it.
 */
#include "engine/TweenSystem.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace qe {

TweenState& TweenSystem::Allocate(uint32_t& slot) {
    if (_free.empty()) {
        slot = static_cast<uint32_t>(_slots.size());
        _slots.push_back(std::make_unique<TweenState>());
    } else {
        slot = _free.back();
        _free.pop_back();
    }
    return *_slots[slot];
}

Tween TweenSystem::Start(TweenKind kind, SceneObject* object, std::shared_ptr<LifeToken> life, float seconds,
                         TweenState::Channels to) {
    uint32_t slot = 0;
    TweenState& s = Allocate(slot);
    s.serial = _nextSerial++;
    // Clear leaves a recycled slot marked as ended, so the flag must be reset here.
    s.ended = false;
    // Serial 0 means no tween, so a counter that wraps around skips it.
    if (_nextSerial == 0) _nextSerial = 1;
    s.kind = kind;
    s.object = object;
    s.life = std::move(life);
    s.duration = std::max(0.0f, seconds);
    s.to = to;
    _running.push_back(slot);
    return Tween(*this, TweenId{slot, s.serial});
}

TweenState* TweenSystem::Find(TweenId id) {
    if (!id || id.slot >= _slots.size()) return nullptr;
    TweenState& s = *_slots[id.slot];
    return s.serial == id.serial && !s.ended ? &s : nullptr;
}

bool TweenSystem::IsRunning(TweenId id) const {
    if (!id || id.slot >= _slots.size()) return false;
    const TweenState& s = *_slots[id.slot];
    // A tween whose target is gone reads as stopped at once, although Find still returns its state
    // until the next pass marks it.
    return s.serial == id.serial && !s.ended && s.TargetAlive();
}

size_t TweenSystem::RunningCount() const {
    return static_cast<size_t>(std::count_if(_running.begin(), _running.end(), [this](uint32_t slot) {
        const TweenState& s = *_slots[slot];
        return !s.ended && s.TargetAlive();
    }));
}

void TweenSystem::AfterUpdate(World& world) {
    const float scaled = world.Time().step;
    const float unscaled = world.Time().realStep;
    // Tweens started by callbacks during this pass wait for the next frame.
    const size_t count = _running.size();
    for (size_t i = 0; i < count; ++i) {
        // Slots hold pointers, so this reference stays valid when a callback starts a tween and
        // _slots grows.
        TweenState& s = *_slots[_running[i]];
        if (s.ended) continue;
        const TweenState::Step step = s.Advance(s.ignoreTimeScale ? unscaled : scaled);
        // A lost target ends the tween silently: neither onFrame nor onDone runs.
        if (step == TweenState::Step::Lost) {
            s.ended = true;
            continue;
        }
        if (step == TweenState::Step::Waiting) continue;
        // Ended before the callbacks, so that a callback stopping this tween cannot end it twice.
        const bool finished = step == TweenState::Step::Finished;
        if (finished) s.ended = true;
        if (s.onFrame) s.onFrame();
        if (finished) Complete(s);
    }
    Compact();
}

void TweenSystem::Complete(TweenState& s) {
    if (!s.onDone) return;
    // Moved out: the action may start tweens, and must run exactly once.
    std::function<void()> done = std::move(s.onDone);
    s.onDone = nullptr;
    done();
}

void TweenSystem::Stop(TweenId id, bool finish) {
    TweenState* s = Find(id);
    if (!s) return;
    // Set before the callbacks, so one that stops this same tween finds nothing to stop.
    s->ended = true;
    if (!finish || !s->ApplyEnd()) return;
    if (s->onFrame) s->onFrame();
    Complete(*s);
}

void TweenSystem::StopAll(const SceneObject& object, bool finish) {
    // The fixed count spares tweens started by completion actions. Indexing is needed because
    // those starts can reallocate _running.
    const size_t count = _running.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t slot = _running[i];
        TweenState& s = *_slots[slot];
        if (!s.ended && s.Targets(object)) Stop(TweenId{slot, s.serial}, finish);
    }
}

void TweenSystem::StopTree(const SceneObject& root) {
    for (uint32_t slot : _running) {
        TweenState& s = *_slots[slot];
        // The life token is checked before the object is touched, since the object may be gone.
        // IsChildOf also accepts root itself.
        if (!s.ended && s.object && s.life && s.life->alive && s.object->GetTransform().IsChildOf(root.GetTransform()))
            s.ended = true;
    }
}

void TweenSystem::Compact() {
    // In place and in order, so that the pass allocates nothing and start order is kept.
    size_t kept = 0;
    // With slots [4, 7, 2] running and 7 ended, _running becomes [4, 2] and 7 goes to _free.
    for (uint32_t slot : _running) {
        if (_slots[slot]->ended) {
            _slots[slot]->Clear();
            _free.push_back(slot);
        } else {
            _running[kept++] = slot;
        }
    }
    _running.resize(kept);
}

}  // namespace qe
