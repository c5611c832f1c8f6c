/*
 * An audio backend without a device, whose volumes and pans can be read back. An effect counts as
 * playing for as long as its entry is in the map, while the single music slot carries its own
 * flag.
 */
#pragma once
#include <map>

#include "engine/audio/AudioBackend.h"

namespace qe {

// Plays nothing, but keeps time as if it did: a voice ends when its clip would have.
class SilentAudio final : public AudioBackend {
public:
    int Play(const AudioClip& clip, float volume, float pan, bool loop) override;
    void Stop(int voice) override { _voices.erase(voice); }
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override { return _voices.contains(voice); }
    void PlayMusic(const AudioClip& clip, float volume, bool loop) override;
    // Puts the defaults back, so the music volume reads 1 afterwards.
    void StopMusic() override { _music = {}; }
    void SetMusicVolume(float volume) override { _music.volume = volume; }
    bool IsMusicPlaying() const override { return _music.playing; }
    void Advance(float seconds) override;
    const char* Name() const override { return "silent"; }

    float VolumeOf(int voice) const;
    float PanOf(int voice) const;
    float MusicVolume() const { return _music.volume; }

private:
    struct Voice {
        float left = 0;  // seconds
        float volume = 1, pan = 0;
        bool loop = false;
        bool playing = false;
    };
    std::map<int, Voice> _voices;
    Voice _music;
    // Ids are not reused, so an old one finds nothing rather than a newer voice.
    int _next = 1;
};

}  // namespace qe
