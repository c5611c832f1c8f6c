/*
 * Plays clips through SDL_mixer, converting float samples to 16-bit PCM. Effects become stereo
 * chunks, made on first play and kept for replays, and a voice is simply a mixer channel number.
 * Music is wrapped as a WAV file in memory and decoded from there. Both kinds of buffer are read
 * by the mixer in place, so they must stay alive and unmoved while in use.
 */
#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"

namespace qe {
namespace {

// Clamping first keeps loud samples from wrapping round: 1.5 becomes 32767, and -1 becomes -32767.
int16_t ToPcm(float s) { return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)); }

// Writes the low byte first, as WAV requires whatever the machine's byte order: 44100 (0xAC44)
// becomes 44 AC 00 00.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A mono 16-bit WAV file in memory: the music stream wants a file to decode.
std::vector<uint8_t> WaveFile(const AudioClip& clip) {
    std::vector<uint8_t> out;
    const uint32_t bytes = static_cast<uint32_t>(clip.samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36: 100
    // samples are 200 bytes and give 236.
    Put32(out, 36 + bytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    out.insert(out.end(), {1, 0, 1, 0});  // PCM, mono
    Put32(out, AudioClip::kSampleRate);
    // Bytes per second: two for each mono sample, 88200 in all.
    Put32(out, AudioClip::kSampleRate * 2);
    // Two bytes per sample frame, 16 bits per sample.
    out.insert(out.end(), {2, 0, 16, 0});
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, bytes);
    for (float s : clip.samples) {
        const int16_t v = ToPcm(s);
        out.push_back(static_cast<uint8_t>(v & 0xFF));
        out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    }
    return out;
}

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Message(std::string("no sound device (") + SDL_GetError() + "); playing silently");
        // AudioSystem::UseBackend ignores a null backend, so passing this on keeps the one already
        // in place.
        return nullptr;
    }
    Mix_AllocateChannels(24);
    return std::unique_ptr<MixerAudio>(new MixerAudio());
}

MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (_music) Mix_FreeMusic(_music);
    // The chunks only point into their pcm vectors, so they are freed here, while the vectors and
    // the mixer still exist.
    for (auto& [clip, c] : _chunks) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::ChunkFor(const AudioClip& clip) {
    Converted& c = _chunks[&clip];
    if (c.chunk) return c.chunk;
    c.pcm.resize(clip.samples.size() * 2);
    // The device was opened with two channels, so each mono sample is written to left and right:
    // 100 samples become 200 values, or 400 bytes.
    for (size_t i = 0; i < clip.samples.size(); ++i) c.pcm[2 * i] = c.pcm[2 * i + 1] = ToPcm(clip.samples[i]);
    c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.pcm.data()), static_cast<Uint32>(c.pcm.size() * 2));
    return c.chunk;
}

int MixerAudio::Play(const AudioClip& clip, float volume, float pan, bool loop) {
    Mix_Chunk* chunk = clip.samples.empty() ? nullptr : ChunkFor(clip);
    if (!chunk) return -1;
    // The last argument counts repeats: -1 is endless and 0 plays once.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return -1;  // every channel busy: the sound is skipped
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    const float p = std::clamp(pan, -1.0f, 1.0f);
    // Panning only lowers the far side: 0 gives 255 on both, and 0.5 gives 127 left and 255 right.
    Mix_SetPanning(channel, static_cast<Uint8>(255 * std::min(1.0f, 1 - p)),
                   static_cast<Uint8>(255 * std::min(1.0f, 1 + p)));
    return channel;
}

void MixerAudio::Stop(int voice) {
    if (voice >= 0) Mix_HaltChannel(voice);
}

void MixerAudio::SetVolume(int voice, float volume) {
    if (voice >= 0) Mix_Volume(voice, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool MixerAudio::IsPlaying(int voice) const { return voice >= 0 && Mix_Playing(voice) != 0; }

void MixerAudio::PlayMusic(const AudioClip& clip, float volume, bool loop) {
    // The old music must be released before its wave buffer is overwritten below.
    StopMusic();
    _musicWave = WaveFile(clip);
    // The final 1 hands the SDL_RWops to the mixer to free; the bytes stay owned by _musicWave.
    _music = Mix_LoadMUS_RW(SDL_RWFromConstMem(_musicWave.data(), static_cast<int>(_musicWave.size())), 1);
    if (!_music) {
        Log::Warning(std::string("cannot play music: ") + Mix_GetError());
        return;
    }
    SetMusicVolume(volume);
    // Here the count is of plays, not repeats, so once is 1.
    Mix_PlayMusic(_music, loop ? -1 : 1);
}

void MixerAudio::StopMusic() {
    Mix_HaltMusic();
    if (_music) Mix_FreeMusic(_music);
    // Cleared so that a second stop, or the destructor, does not free it twice.
    _music = nullptr;
}

void MixerAudio::SetMusicVolume(float volume) {
    Mix_VolumeMusic(static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool MixerAudio::IsMusicPlaying() const { return Mix_PlayingMusic() != 0; }

}  // namespace qe
