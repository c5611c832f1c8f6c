#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace qe {

class SkeletonPose;

// Named animations on numbered tracks. Each track plays one animation, looped or once; the highest
// track that is playing is the one shown. A track playing once stops at its end (firing its
// completion) and the track below shows again; when no track plays, the last one shown (or else the
// highest one left) holds its pose.
class AnimationState final {
public:
    struct Track {
        const SkeletonData::Animation* animation = nullptr;
        float time = 0;
        bool loop = false;
        bool playing = false;
    };
    using Listener = std::function<void(int track, const std::string& animation)>;

    explicit AnimationState(const SkeletonData& data) : _data(data) {}

    // False (and nothing changes) when the skeleton has no such animation.
    bool SetAnimation(int track, std::string_view animation, bool loop);
    void ClearTrack(int track);
    const Track* GetTrack(int track) const;
    // The track whose animation is shown, or -1.
    int ShownTrack() const;
    std::string_view CurrentAnimation() const;

    // Moves every playing track on; completion (each loop, and the end of a once) and keyed events are
    // reported to the listeners in order.
    void Update(float seconds);
    void ApplyTo(SkeletonPose& pose) const;

    Listener onComplete;
    Listener onEvent;  // animation name is the event's name here

private:
    struct Note {
        bool complete;  // else a keyed event
        int track;
        std::string name;
    };
    void Advance(int index, Track& track, float seconds, std::vector<Note>& notes);

    const SkeletonData& _data;
    std::vector<Track> _tracks;
    int _lastShown = -1;
};

}  // namespace qe
