#pragma once
#include <memory>

namespace qe {

struct AudioClip;

// Where sounds go: the sound card through SDL_mixer, or nowhere (headless runs, tests, --mute).
// Voices are numbered by the backend; a voice that finished reads as not playing.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // pan: -1 left .. 1 right. Returns a voice, or -1 when the sound could not start.
    virtual int Play(const AudioClip& clip, float volume, float pan, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void PlayMusic(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual bool IsMusicPlaying() const = 0;
    // Real time passing (the silent backend counts voices down with it).
    virtual void Advance(float /*seconds*/) {}
    virtual const char* Name() const = 0;
};

}  // namespace qe
