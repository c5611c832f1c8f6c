#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace qe {

// The sound card through SDL_mixer: effects on mixing channels, one music stream.
class MixerAudio final : public AudioBackend {
public:
    // nullptr (and a log line) when no audio device can be opened.
    static std::unique_ptr<MixerAudio> Open();
    ~MixerAudio() override;

    int Play(const AudioClip& clip, float volume, float pan, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void PlayMusic(const AudioClip& clip, float volume, bool loop) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    bool IsMusicPlaying() const override;
    const char* Name() const override { return "mixer"; }

private:
    MixerAudio() = default;
    Mix_Chunk* ChunkFor(const AudioClip& clip);

    struct Converted {
        std::vector<int16_t> pcm;  // interleaved stereo
        Mix_Chunk* chunk = nullptr;
    };
    std::map<const AudioClip*, Converted> _chunks;
    std::vector<uint8_t> _musicWave;
    Mix_Music* _music = nullptr;
};

}  // namespace qe
