/*
 * Builds sound clips sample by sample from formulas. Make sends a name to Music or Effect, which
 * lay notes into one buffer through Note, directly or by way of Line. Overlapping notes add up, so
 * Normalize comes last and brings the finished clip to a set peak. Noise starts from a fixed seed,
 * so a name gives the same samples each time.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Math.h"

namespace qe {
namespace {

using W = SoundSynth::Wave;
constexpr float kRate = AudioClip::kSampleRate;

// Phase counts whole cycles, not radians, and only its fraction matters: 2.25 and 0.25 both give a
// sine of 1. Noise ignores the phase and steps the caller's `noise` instead, so that value must be
// carried from sample to sample.
float Oscillator(W wave, float phase, uint32_t& noise) {
    const float p = phase - std::floor(phase);
    switch (wave) {
        case W::Sine:
            return std::sin(2 * kPi * p);
        case W::Square:
            return std::tanh(4 * std::sin(2 * kPi * p)) * 0.8f;  // rounded edges, less harsh
        case W::Triangle:
            // Falls from 1 at p = 0 to -1 at p = 0.5, then climbs back.
            return 4 * std::fabs(p - 0.5f) - 1;
        case W::Saw:
            return 2 * p - 1;
        case W::Noise:
            noise = noise * 1664525u + 1013904223u;
            // The low bits of this kind of generator repeat quickly, so the upper 24 are kept,
            // which a float holds exactly.
            return static_cast<float>(noise >> 8) / static_cast<float>(1 << 24) * 2 - 1;
    }
    return 0;
}

struct Step {
    int note;  // semitones from A4; -99 is a rest
    float beats;
};

// Lays a melody of steps from `start`, one beat = `beat` seconds.
void Line(std::vector<float>& out, const std::vector<Step>& steps, float beat, W wave, float volume, float decay,
          int transpose = 0, float start = 0) {
    float t = start;
    for (const Step& s : steps) {
        // Tested before transposing, so a shifted line keeps its rests.
        if (s.note > -99) {
            const float f = SoundSynth::Frequency(s.note + transpose);
            // Sounding 95% of the step leaves a small gap that keeps repeated notes apart; the
            // next start still counts the full step.
            SoundSynth::Note(out, t, s.beats * beat * 0.95f, f, f, wave, volume, decay);
        }
        t += s.beats * beat;
    }
}

// A clip that peaks at 1.8 with a target of 0.9 has its samples halved. A silent one is left
// alone, as there is no peak to divide by.
void Normalize(AudioClip& clip, float peak) {
    const float p = clip.Peak();
    if (p > 1e-6f)
        for (float& s : clip.samples) s *= peak / p;
}

AudioClip Effect(std::string_view name) {
    AudioClip c;
    c.name = std::string(name);
    auto& o = c.samples;
    const float a5 = SoundSynth::Frequency(12);
    if (name == "Click") {
        SoundSynth::Note(o, 0, 0.05f, 1500, 900, W::Sine, 0.9f, 40);
    } else if (name == "Jump") {
        SoundSynth::Note(o, 0, 0.2f, 280, 760, W::Square, 0.6f, 9);
    } else if (name == "Hit") {
        SoundSynth::Note(o, 0, 0.16f, 180, 60, W::Sine, 0.9f, 14);
        // Noise has no use for the two frequencies. The burst starts together with the falling
        // tone and dies away faster.
        SoundSynth::Note(o, 0, 0.1f, 1, 1, W::Noise, 0.5f, 30);
    } else if (name == "Coin") {
        SoundSynth::Note(o, 0, 0.07f, 988, 988, W::Square, 0.5f, 8);
        SoundSynth::Note(o, 0.07f, 0.28f, 1319, 1319, W::Square, 0.5f, 9);
    } else if (name == "Star") {
        // Notes 3, 7, 11 and 15 semitones above A5, each starting 0.06 s after the last while that
        // one still rings.
        for (int i = 0; i < 4; ++i)
            SoundSynth::Note(o, i * 0.06f, 0.3f, a5 * std::pow(2.0f, (3 + 4 * i) / 12.0f),
                             a5 * std::pow(2.0f, (3 + 4 * i) / 12.0f), W::Sine, 0.45f, 7);
    } else if (name == "Win") {
        Line(o, {{3, 0.5f}, {7, 0.5f}, {10, 0.5f}, {15, 1.5f}}, 0.16f, W::Square, 0.4f, 3);
        // Both lines last 3 beats, 0.48 s, so the tune and its bass end together.
        Line(o, {{-9, 1.5f}, {-2, 1.5f}}, 0.16f, W::Triangle, 0.5f, 2);
    } else if (name == "Lose") {
        Line(o, {{-2, 1}, {-3, 1}, {-4, 1}, {-5, 3}}, 0.2f, W::Saw, 0.35f, 3);
    } else if (name == "Upgrade") {
        SoundSynth::Note(o, 0, 0.35f, 300, 1200, W::Triangle, 0.5f, 4);
        for (int k : {3, 7, 10})
            SoundSynth::Note(o, 0.3f, 0.45f, SoundSynth::Frequency(k + 12), SoundSynth::Frequency(k + 12), W::Sine,
                             0.3f, 5);
    } else {
        return {};
    }
    Normalize(c, 0.9f);
    return c;
}

// Four chords, a bass, a broken-chord pad and a tune; the same piece in different moods.
AudioClip Music(std::string_view name) {
    struct Mood {
        int key;
        float beat;
        std::vector<int> roots;  // one per bar
        bool minor;
    };
    Mood mood;
    // A level's piece by its resource name, "Music/MusicSeason" or "Music/MusicBoss" and the season: the
    // level or boss piece, each season two semitones above the one before.
    const std::string full(name);
    int season = 0;
    // "Music/MusicBoss7" becomes "MusicBoss" with season 7. One to three digits are required,
    // which also keeps std::stoi from throwing on an empty or oversized number.
    if (name.starts_with("Music/")) {
        name.remove_prefix(6);
        size_t digits = name.size();
        while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
        if (digits == name.size() || digits + 3 < name.size()) return {};
        season = std::stoi(std::string(name.substr(digits)));
        name = name.substr(0, digits);
        if (name == "MusicSeason")
            name = "MusicLevel";
        else if (name != "MusicBoss")
            return {};
    }
    if (name == "MusicMenu")
        mood = {3, 0.5f, {0, -3, 5, 7, 0, -3, 5, 7}, false};
    else if (name == "MusicLevel")
        mood = {5, 0.4f, {0, 5, -3, 7, 0, 5, 7, 7}, false};
    else if (name == "MusicBoss")
        mood = {0, 0.36f, {0, -4, -2, -5, 0, -4, 1, -5}, true};
    else
        return {};
    // Wraps after six seasons, so the shift is at most ten semitones: season 7 gives 7 % 6 = 1 and
    // sounds two semitones up, like season 1.
    mood.key += 2 * (season % 6);
    AudioClip c;
    c.name = full;
    auto& o = c.samples;
    const int third = mood.minor ? 3 : 4;
    for (size_t bar = 0; bar < mood.roots.size(); ++bar) {
        const float at = static_cast<float>(bar) * 4 * mood.beat;
        const int root = mood.key + mood.roots[bar];
        // The bass swings between the root two octaves down and the fifth above it (-24 + 7 =
        // -17).
        Line(o, {{root - 24, 1}, {root - 17, 1}, {root - 24, 1}, {root - 17, 1}}, mood.beat, W::Triangle, 0.5f, 3, 0,
             at);
        std::vector<Step> arp;
        // Eight half-beat steps fill the four-beat bar: root, third, fifth and octave, twice over.
        for (int k = 0; k < 8; ++k) arp.push_back({root + std::array<int, 4>{0, third, 7, 12}[k % 4] - 12, 0.5f});
        Line(o, arp, mood.beat, W::Square, 0.12f, 8, 0, at);
    }
    // Each row is 8 beats, so the tune takes 16, or four bars. The second pass starts there and
    // fills the other four.
    const std::vector<Step> tune = {{7, 1}, {9, 0.5f}, {7, 0.5f}, {4, 1}, {0, 1},  {2, 1}, {4, 1},  {2, 2},
                                    {4, 1}, {5, 0.5f}, {4, 0.5f}, {2, 1}, {-1, 1}, {0, 3}, {-99, 1}};
    Line(o, tune, mood.beat, W::Square, 0.22f, 2.5f, mood.key + (mood.minor ? -1 : 0), 0);
    Line(o, tune, mood.beat, W::Square, 0.22f, 2.5f, mood.key + 2, 16 * mood.beat);
    // Exactly the length of the bars, so the loop joins without a gap.
    o.resize(static_cast<size_t>(mood.roots.size() * 4 * mood.beat * kRate));
    // Done after the resize, so the peak is taken from the samples that remain.
    Normalize(c, 0.7f);
    return c;
}

}  // namespace

// Twelve semitones double the frequency: 12 gives 880 Hz and -12 gives 220 Hz.
float SoundSynth::Frequency(int semitonesFromA4) { return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f); }

// `start` and `seconds` must not be negative, as they are cast to unsigned sample counts.
void SoundSynth::Note(std::vector<float>& out, float start, float seconds, float fromHz, float toHz, Wave wave,
                      float volume, float decay) {
    const size_t first = static_cast<size_t>(start * kRate);
    const size_t count = static_cast<size_t>(seconds * kRate);
    if (out.size() < first + count) out.resize(first + count, 0.0f);
    double phase = 0;
    uint32_t noise = 0x9E3779B9u;
    const float attack = 0.004f;
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float f = Lerp(fromHz, toHz, t / seconds);
        // The phase is summed step by step because the frequency may glide; multiplying the
        // current frequency by the time would bend the pitch wrongly.
        phase += f / kRate;
        // A quick rise, an exponential fall, and a short fade at the very end so nothing clicks.
        const float env = std::min(1.0f, t / attack) * std::exp(-decay * t) * std::min(1.0f, (seconds - t) / 0.01f);
        out[first + i] += Oscillator(wave, static_cast<float>(phase), noise) * env * volume;
    }
}

// A "Music" name that Music does not know comes back empty; it is not tried as an effect.
AudioClip SoundSynth::Make(std::string_view name) {
    if (name.starts_with("Music")) return Music(name);
    return Effect(name);
}

// Must be kept in step with the branches of Effect: a name added only here would make an empty
// clip.
const std::vector<std::string>& SoundSynth::EffectNames() {
    static const std::vector<std::string> names{"Click", "Jump", "Hit", "Coin", "Star", "Win", "Lose", "Upgrade"};
    return names;
}

const std::vector<std::string>& SoundSynth::MusicNames() {
    static const std::vector<std::string> names{"MusicMenu", "MusicLevel", "MusicBoss"};
    return names;
}

}  // namespace qe
