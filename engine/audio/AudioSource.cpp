/*
 * Plays one clip for its object and remembers the backend voice, with -1 meaning none. Loops go
 * straight to the backend, unpanned, while single plays go through AudioSystem, which pans them by
 * position. Later mute and volume changes reach the voice through ApplyVolume.
 */
#include "engine/audio/AudioSource.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/audio/AudioSystem.h"

namespace qe {

void AudioSource::Play() {
    if (!clip) return;
    Stop();
    AudioSystem& audio = AudioSystem::Of(GetWorld());
    if (loop) {
        _voice = audio.Backend().Play(*clip, 1, 0, true);
        // The loop was started at full volume, so the real level is set at once.
        ApplyVolume();
    } else {
        _voice = audio.PlayClipAtPoint(*clip, GetTransform().Position(), _mute ? 0 : _volume);
    }
}

void AudioSource::Stop() {
    if (_voice >= 0) AudioSystem::Of(GetWorld()).Backend().Stop(_voice);
    _voice = -1;
}

bool AudioSource::IsPlaying() const { return _voice >= 0 && AudioSystem::Of(GetWorld()).Backend().IsPlaying(_voice); }

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    ApplyVolume();
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    if (_voice < 0) return;
    AudioSystem& audio = AudioSystem::Of(GetWorld());
    const bool silent = _mute || audio.EffectsMuted();
    // A volume of 0.5 with effectsVolume 0.8 sends 0.4.
    audio.Backend().SetVolume(_voice, silent ? 0 : _volume * audio.effectsVolume);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace qe
