/*
 * Plays named animations on numbered tracks and picks the one track that is shown. Update first
 * moves the tracks and collects what happened as notes, then calls the listeners. ApplyTo poses
 * the skeleton from the shown track alone, without blending. _lastShown carries the choice from
 * one Update to the next, for when nothing plays any more.
 */
#include "engine/anim/AnimationState.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/anim/SkeletonPose.h"

namespace qe {

bool AnimationState::SetAnimation(int track, std::string_view animation, bool loop) {
    const SkeletonData::Animation* a = _data.FindAnimation(animation);
    if (!a || track < 0) {
        Log::Warning(_data.name + " has no animation '" + std::string(animation) + "'");
        return false;
    }
    // Slots skipped by the growth stay empty: track 3 on a new state leaves 0 to 2 without an
    // animation.
    if (static_cast<size_t>(track) >= _tracks.size()) _tracks.resize(static_cast<size_t>(track) + 1);
    // Replaces the whole track, so setting the animation that already plays restarts it from 0.
    _tracks[static_cast<size_t>(track)] = {a, 0, loop, true};
    return true;
}

void AnimationState::ClearTrack(int track) {
    if (track >= 0 && static_cast<size_t>(track) < _tracks.size()) _tracks[static_cast<size_t>(track)] = {};
}

const AnimationState::Track* AnimationState::GetTrack(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= _tracks.size() || !_tracks[static_cast<size_t>(track)].animation)
        return nullptr;
    return &_tracks[static_cast<size_t>(track)];
}

int AnimationState::ShownTrack() const {
    for (int i = static_cast<int>(_tracks.size()) - 1; i >= 0; --i)
        if (_tracks[static_cast<size_t>(i)].playing) return i;
    if (GetTrack(_lastShown)) return _lastShown;
    // Nothing plays and the last shown was cleared: the highest finished track holds its pose.
    for (int i = static_cast<int>(_tracks.size()) - 1; i >= 0; --i)
        if (GetTrack(i)) return i;
    return -1;
}

std::string_view AnimationState::CurrentAnimation() const {
    const Track* t = GetTrack(ShownTrack());
    return t ? std::string_view(t->animation->name) : std::string_view();
}

void AnimationState::Advance(int index, Track& track, float seconds, std::vector<Note>& notes) {
    const float duration = track.animation->duration;
    const float from = track.time;
    float to = from + seconds;
    const std::string name = track.animation->name;
    // The span excludes a and includes b, so an event at 0.5 fires in the step from 0.4 to 0.5 and
    // not again from 0.5 to 0.6.
    auto fireEvents = [&](float a, float b) {
        for (const auto& e : track.animation->events)
            if (e.time > a && e.time <= b) notes.push_back({false, index, e.name});
    };
    // Without length there is nothing to step through, and the wrapping loop below would never
    // end. A looped one stays playing with no completions.
    if (duration <= 0) {
        track.playing = track.loop;
        if (!track.loop) notes.push_back({true, index, name});
        return;
    }
    if (to < duration) {
        fireEvents(from, to);
        track.time = to;
        return;
    }
    fireEvents(from, duration);
    if (!track.loop) {
        track.time = duration;
        track.playing = false;
        notes.push_back({true, index, name});
        return;
    }
    // Every pass over the end is one completion.
    while (to >= duration) {
        // With duration 1, time 0.9 and a step of 1.3, to goes from 2.2 to 0.2 and two completions
        // are noted.
        to -= duration;
        notes.push_back({true, index, name});
    }
    // Starting at -1 takes in an event keyed at 0, which the open lower bound would leave out.
    fireEvents(-1, to);
    track.time = to;
}

void AnimationState::Update(float seconds) {
    if (seconds <= 0) return;
    std::vector<Note> notes;
    for (size_t i = 0; i < _tracks.size(); ++i) {
        Track& t = _tracks[i];
        if (t.playing && t.animation) Advance(static_cast<int>(i), t, seconds, notes);
    }
    // Settled before any listener can change the tracks.
    const int shown = ShownTrack();
    if (shown >= 0) _lastShown = shown;
    // Listeners hear about it once every track has moved, so they may start animations freely.
    for (const Note& n : notes) {
        const Listener& listener = n.complete ? onComplete : onEvent;
        if (listener) listener(n.track, n.name);
    }
}

void AnimationState::ApplyTo(SkeletonPose& pose) const {
    pose.SetToSetup();
    if (const Track* t = GetTrack(ShownTrack())) pose.Apply(*t->animation, t->time);
    pose.ComputeWorld();
}

}  // namespace qe
