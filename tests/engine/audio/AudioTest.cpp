/*
 * Synthesised sounds are checked as raw samples, for length, peak, pitch and silence on unknown
 * names, and playback is checked without a sound device. For playback the fixture gives the audio
 * system a silent backend and keeps a pointer to it, so that a test can ask what volume, pan and
 * music actually reached it. World ticks move playback on, and a camera tagged as the main one
 * gives the width against which positions are panned.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudio.h"
#include "engine/audio/SoundSynth.h"
#include "engine/render/OrthoCamera.h"

namespace qe {
namespace {

// Zero crossings per second of a stretch of samples, halved: the frequency of a plain tone.
float ToneFrequency(const AudioClip& clip, float from, float to) {
    // The loop starts one past this index because each step compares a sample with the one before
    // it. A plain tone changes sign twice per cycle: 988 Hz over 0.06 s gives about 119 changes,
    // and 119 / 2 / 0.06 is about 992. One change more or less shifts the result by some 8 Hz,
    // well inside the tolerance of 40 used below.
    const size_t a = static_cast<size_t>(from * AudioClip::kSampleRate),
                 b = static_cast<size_t>(to * AudioClip::kSampleRate);
    int crossings = 0;
    for (size_t i = a + 1; i < b; ++i) crossings += (clip.samples[i - 1] < 0) != (clip.samples[i] < 0);
    return crossings / 2.0f / (to - from);
}

TEST(SoundSynth, EveryEffectAndLoopIsAudibleAndNeverClips) {
    // Both name lists are walked by pointer, so a sound added to either is covered without
    // touching this test.
    for (const auto* names : {&SoundSynth::EffectNames(), &SoundSynth::MusicNames()})
        for (const std::string& name : *names) {
            const AudioClip clip = SoundSynth::Make(name);
            EXPECT_EQ(clip.name, name);
            EXPECT_GT(clip.Seconds(), 0.03f) << name;
            EXPECT_LE(clip.Peak(), 1.0f) << name;
            EXPECT_GT(clip.Peak(), 0.3f) << name;
        }
    EXPECT_TRUE(SoundSynth::Make("Nonsense").samples.empty());
}

// A level's piece by its resource name: the level or boss loop in its season's key; any other name is silent.
TEST(SoundSynth, LevelMusicIsMadeByResourceNameInItsSeasonsKey) {
    const AudioClip boss0 = SoundSynth::Make("Music/MusicBoss0"), boss1 = SoundSynth::Make("Music/MusicBoss1");
    const AudioClip season2 = SoundSynth::Make("Music/MusicSeason2");
    for (const AudioClip* clip : {&boss0, &boss1, &season2}) {
        EXPECT_GT(clip->Seconds(), 5.0f) << clip->name;
        EXPECT_LE(clip->Peak(), 1.0f) << clip->name;
    }
    EXPECT_EQ(boss0.name, "Music/MusicBoss0");
    EXPECT_EQ(boss0.samples.size(), SoundSynth::Make("MusicBoss").samples.size()) << "the boss loop's bars";
    EXPECT_NE(boss0.samples, boss1.samples) << "another season, another key";
    // Names close to a valid one must give an empty clip too: a boss loop without its number, a
    // menu loop with one, an unknown piece, and a five-digit number.
    for (const char* name : {"Music/MusicBoss", "Music/MusicMenu1", "Music/Nonsense2", "Music/MusicBoss12345"})
        EXPECT_TRUE(SoundSynth::Make(name).samples.empty()) << name;
}

TEST(SoundSynth, TheCoinRisesFromBToE) {
    const AudioClip coin = SoundSynth::Make("Coin");
    // The two windows leave 0.065 to 0.08 s unmeasured, so a change of note in that gap does not
    // blur either count.
    EXPECT_NEAR(ToneFrequency(coin, 0.005f, 0.065f), 988, 40);
    EXPECT_NEAR(ToneFrequency(coin, 0.08f, 0.2f), 1319, 40);
}

TEST(SoundSynth, MusicLoopsLastWholeBars) {
    // Eight bars of four beats at 0.5 s: exactly 16 s, so looping keeps the beat.
    EXPECT_EQ(SoundSynth::Make("MusicMenu").samples.size(), static_cast<size_t>(16 * AudioClip::kSampleRate));
}

class AudioWorld : public ::testing::Test {
protected:
    AudioWorld() : audio(AudioSystem::Of(world)) {
        auto backend = std::make_unique<SilentAudio>();
        // Taken before the move, which leaves the unique_ptr empty. From then on the audio system
        // owns the backend and this pointer only looks at it.
        silent = backend.get();
        audio.UseBackend(std::move(backend));
        SceneObject& cam = world.CreateObject("Camera");
        cam.SetTag("MainCamera");
        cam.Add<OrthoCamera>().halfHeight = 4.5f;  // 8 units either side at 16:9
    }
    // Declared before the reference below, which is bound to the audio system of this world during
    // construction.
    World world;
    AudioSystem& audio;
    SilentAudio* silent = nullptr;
};

TEST_F(AudioWorld, SourcesPlayOnceOrLoopAndStopWithTheirObject) {
    SceneObject& o = world.CreateObject("Torch");
    AudioSource& once = o.Add<AudioSource>();
    once.clip = audio.Clip("Jump");
    once.Play();
    EXPECT_TRUE(once.IsPlaying());
    for (int i = 0; i < 20; ++i) world.Tick();  // a third of a second: the jump sound is over
    EXPECT_FALSE(once.IsPlaying());

    AudioSource& looped = o.Add<AudioSource>();
    looped.clip = audio.Clip("Click");
    looped.loop = true;
    looped.Play();
    // A full second of ticks, after which only looping can keep the click going; switching the
    // object off must then end it.
    for (int i = 0; i < 60; ++i) world.Tick();
    EXPECT_TRUE(looped.IsPlaying());
    o.SetLive(false);
    EXPECT_FALSE(looped.IsPlaying());
}

TEST_F(AudioWorld, MuteAndVolumeReachTheVoiceWhilePlaying) {
    AudioSource& s = world.CreateObject("S").Add<AudioSource>();
    s.clip = audio.Clip("Hit");
    s.loop = true;
    s.Play();
    s.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(silent->VolumeOf(1), 0.5f);  // the first voice of this backend
    // Muting brings the voice to zero but does not stop it, so the source still counts as playing.
    s.SetMute(true);
    EXPECT_FLOAT_EQ(silent->VolumeOf(1), 0);
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(AudioWorld, ClipsAtAPointArePannedByTheirPlaceOnScreen) {
    const AudioClip* coin = audio.Clip("Coin");
    // Pan is the distance from the camera divided by the half width: -4 / 8 = -0.5. For the second
    // clip 20 / 8 = 2.5 is limited to 1.
    const int left = audio.PlayClipAtPoint(*coin, {-4, 0, 0});
    const int right = audio.PlayClipAtPoint(*coin, {20, 0, 0});
    EXPECT_NEAR(silent->PanOf(left), -0.5f, 1e-3);
    EXPECT_NEAR(silent->PanOf(right), 1.0f, 1e-3);
    // With effects muted no voice is started at all, and -1 comes back in place of a voice number.
    audio.SetEffectsMuted(true);
    EXPECT_EQ(audio.PlayClipAtPoint(*coin, {}), -1);
    EXPECT_EQ(audio.PlayEffect("Coin"), -1);
}

TEST_F(AudioWorld, MusicIsMadeInTheBackgroundAndStartsOnceReady) {
    audio.PlayMusic("MusicBoss");
    // The tick inside the loop lets the world pick up the finished piece, and the sleep gives the
    // background work time. The loop ends as soon as music plays; 5000 rounds of 2 ms allow at
    // least ten seconds before the check below fails.
    for (int i = 0; i < 5000 && !silent->IsMusicPlaying(); ++i) {
        world.Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(silent->IsMusicPlaying());
    EXPECT_EQ(audio.CurrentMusic(), "MusicBoss");
    audio.SetMusicMuted(true);
    EXPECT_FLOAT_EQ(silent->MusicVolume(), 0);
    audio.StopMusic();
    EXPECT_FALSE(silent->IsMusicPlaying());
}

}  // namespace
}  // namespace qe
