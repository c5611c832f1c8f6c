#pragma once
#include "engine/Component.h"

namespace qe {

struct AudioClip;

// A sound that belongs to an object: plays its clip (looped or once) where the object is, can be
// muted or turned down while it plays, and stops when the object goes away.
class AudioSource final : public Component {
public:
    const AudioClip* clip = nullptr;
    bool loop = false;
    bool playOnEnable = false;

    void Play();
    void Stop();
    bool IsPlaying() const;
    void SetMute(bool mute);
    bool Mute() const { return _mute; }
    void SetVolume(float volume);
    float Volume() const { return _volume; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyVolume();
    int _voice = -1;
    bool _mute = false;
    float _volume = 1;
};

}  // namespace qe
