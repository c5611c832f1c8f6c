/*
 * Counts clip time down instead of making sound. Play files a countdown under a fresh id, and
 * Advance takes away the voices whose time has run out; until Advance is called, nothing ends by
 * itself.
 */
#include "engine/audio/SilentAudio.h"

#include "engine/audio/AudioClip.h"

namespace qe {

int SilentAudio::Play(const AudioClip& clip, float volume, float pan, bool loop) {
    if (clip.samples.empty()) return -1;
    const int id = _next++;
    _voices[id] = {clip.Seconds(), volume, pan, loop, true};
    return id;
}

void SilentAudio::SetVolume(int voice, float volume) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.volume = volume;
}

void SilentAudio::PlayMusic(const AudioClip& clip, float volume, bool loop) {
    _music = {clip.Seconds(), volume, 0, loop, !clip.samples.empty()};
}

void SilentAudio::Advance(float seconds) {
    for (auto it = _voices.begin(); it != _voices.end();) {
        Voice& v = it->second;
        // A 0.5 second clip outlives one Advance(0.3), with 0.2 left, and goes at the next. A
        // looping voice is counted down too but stays until Stop.
        v.left -= seconds;
        if (v.left <= 0 && !v.loop)
            it = _voices.erase(it);
        else
            ++it;
    }
    if (_music.playing && !_music.loop) {
        _music.left -= seconds;
        if (_music.left <= 0) _music.playing = false;
    }
}

float SilentAudio::VolumeOf(int voice) const {
    auto it = _voices.find(voice);
    return it == _voices.end() ? 0 : it->second.volume;
}

float SilentAudio::PanOf(int voice) const {
    auto it = _voices.find(voice);
    return it == _voices.end() ? 0 : it->second.pan;
}

}  // namespace qe
