/*
 * Routes effects and music to a replaceable backend and owns the clips by name. Effects look up or
 * make their clip on the spot and play immediately. Music is asynchronous: PlayMusic records the
 * wanted name and may start a worker, and StartMusicIfReady, polled by EndFrame, collects the
 * result and starts the piece once its clip is in the map.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/audio/SilentAudio.h"
#include "engine/audio/SoundSynth.h"
#include "engine/render/OrthoCamera.h"

namespace qe {

AudioSystem::AudioSystem() : _backend(std::make_unique<SilentAudio>()) {}

AudioSystem::~AudioSystem() {
    // Waits for a clip still being made on the worker.
    if (_pendingMusic.valid()) _pendingMusic.wait();
}

AudioSystem& AudioSystem::Of(World& world) {
    if (auto* existing = world.GetSystem<AudioSystem>()) return *existing;
    auto& created = world.AddSystem<AudioSystem>();
    // Set here so that effects can be panned before the first EndFrame.
    created._world = &world;
    return created;
}

void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) return;
    _backend->StopMusic();
    _backend = std::move(backend);
    // Clearing the flag makes the current piece start again, from its beginning, on the new
    // backend.
    _musicStarted = false;
    StartMusicIfReady();
}

const AudioClip* AudioSystem::Clip(std::string_view name) {
    if (auto it = _clips.find(name); it != _clips.end()) return it->second.get();
    AudioClip made = SoundSynth::Make(name);
    // An unknown name is not stored, so a clip registered under it later is found.
    if (made.samples.empty()) return nullptr;
    auto& slot = _clips[std::string(name)];
    slot = std::make_unique<AudioClip>(std::move(made));
    return slot.get();
}

void AudioSystem::Register(AudioClip clip) {
    std::string name = clip.name;
    _clips[name] = std::make_unique<AudioClip>(std::move(clip));
}

float AudioSystem::PanFor(World& world, Vec3 position) const {
    SceneObject* cameraObject = world.FindTagged("MainCamera");
    OrthoCamera* camera = cameraObject ? cameraObject->Get<OrthoCamera>() : nullptr;
    if (!camera) return 0;
    // The half width assumes a 16:9 view: a halfHeight of 4.5 gives 8, so a sound 4 units right of
    // the camera pans to 0.5 and one 8 or more away is fully right.
    const float halfWidth = camera->halfHeight * 16.0f / 9.0f;
    return std::clamp((position.x - camera->GetTransform().Position().x) / halfWidth, -1.0f, 1.0f);
}

int AudioSystem::PlayClipAtPoint(const AudioClip& clip, Vec3 position, float volume) {
    if (_effectsMuted) return -1;
    const float pan = _world ? PanFor(*_world, position) : 0;
    return _backend->Play(clip, volume * effectsVolume, pan, false);
}

int AudioSystem::PlayEffect(std::string_view name, float volume) {
    const AudioClip* clip = Clip(name);
    if (!clip || _effectsMuted) return -1;
    return _backend->Play(*clip, volume * effectsVolume, 0, false);
}

void AudioSystem::PlayMusic(std::string_view name, bool loop) {
    // Asking again for the piece that is playing or awaited does not restart it.
    if (name == _musicName && (_musicStarted || _pendingMusic.valid())) return;
    _backend->StopMusic();
    _musicName = std::string(name);
    _musicLoop = loop;
    _musicStarted = false;
    if (!_clips.contains(name) && !_pendingMusic.valid())
        _pendingMusic = std::async(std::launch::async, [n = _musicName] { return SoundSynth::Make(n); });
    StartMusicIfReady();
}

void AudioSystem::StopMusic() {
    _backend->StopMusic();
    // With the name cleared, a piece still being made is stored when it finishes but does not
    // start.
    _musicName.clear();
    _musicStarted = false;
}

void AudioSystem::SetMusicMuted(bool muted) {
    _musicMuted = muted;
    // Muting only turns the volume down; the music keeps its place.
    _backend->SetMusicVolume(muted ? 0 : _musicVolume);
}

void AudioSystem::SetMusicVolume(float volume) {
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
    // While muted the new level is just remembered, and unmuting applies it.
    if (!_musicMuted) _backend->SetMusicVolume(_musicVolume);
}

void AudioSystem::StartMusicIfReady() {
    // A zero wait polls without blocking the frame. Taking the result with get() leaves the future
    // invalid, which marks the worker as free.
    if (_pendingMusic.valid() && _pendingMusic.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        AudioClip clip = _pendingMusic.get();
        if (!clip.samples.empty()) Register(std::move(clip));
    }
    if (_musicStarted || _musicName.empty()) return;
    auto it = _clips.find(_musicName);
    if (it == _clips.end()) return;
    _backend->PlayMusic(*it->second, _musicMuted ? 0 : _musicVolume, _musicLoop);
    _musicStarted = true;
}

void AudioSystem::EndFrame(World& world) {
    _world = &world;
    _backend->Advance(world.Time().realStep);
    StartMusicIfReady();
}

}  // namespace qe
