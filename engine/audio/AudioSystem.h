#pragma once
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/WorldSystem.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace qe {

// The world's sound: the backend (silent until the window run opens the sound card), the clips by
// name (the synthesiser's, made on first use), effects panned by where they happen relative to the
// main camera, one music stream, and the mute switches.
class AudioSystem final : public WorldSystem {
public:
    AudioSystem();
    ~AudioSystem() override;
    static AudioSystem& Of(World& world);

    void UseBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& Backend() { return *_backend; }

    // A clip by name: registered ones first, else the synthesiser's; nullptr when neither knows it.
    const AudioClip* Clip(std::string_view name);
    void Register(AudioClip clip);

    // Plays once at a point of the world; returns the voice or -1 (muted or unknown).
    int PlayClipAtPoint(const AudioClip& clip, Vec3 position, float volume = 1);
    int PlayEffect(std::string_view name, float volume = 1);
    // Long pieces are made on a worker thread; the music starts when it is ready.
    void PlayMusic(std::string_view name, bool loop = true);
    void StopMusic();
    const std::string& CurrentMusic() const { return _musicName; }

    void SetEffectsMuted(bool muted) { _effectsMuted = muted; }
    bool EffectsMuted() const { return _effectsMuted; }
    void SetMusicMuted(bool muted);
    bool MusicMuted() const { return _musicMuted; }
    void SetMusicVolume(float volume);
    float effectsVolume = 1;

    void EndFrame(World& world) override;

private:
    float PanFor(World& world, Vec3 position) const;
    void StartMusicIfReady();

    std::unique_ptr<AudioBackend> _backend;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> _clips;
    std::string _musicName;
    bool _musicLoop = true;
    bool _musicStarted = false;
    std::future<AudioClip> _pendingMusic;
    bool _effectsMuted = false, _musicMuted = false;
    float _musicVolume = 0.6f;
    World* _world = nullptr;
};

}  // namespace qe
