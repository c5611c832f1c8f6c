#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace qe {

// The game's own sounds, made from oscillators and envelopes in code: no sound files.
//   Effects: "Click", "Jump", "Hit", "Coin", "Star", "Win", "Lose", "Upgrade".
//   Music loops: "MusicMenu", "MusicLevel", "MusicBoss" (a few bars each, seamless when looped); a level's
//   "Music/MusicSeason" or "Music/MusicBoss" followed by the season is the level or boss piece in that
//   season's key.
class SoundSynth final {
public:
    enum class Wave { Sine, Square, Triangle, Saw, Noise };

    // An empty clip for a name it does not know.
    static AudioClip Make(std::string_view name);
    static const std::vector<std::string>& EffectNames();
    static const std::vector<std::string>& MusicNames();

    // Adds one note into `out` at `start` seconds, gliding from one frequency to another, with a short
    // attack and an exponential fall. Grows `out` as needed.
    static void Note(std::vector<float>& out, float start, float seconds, float fromHz, float toHz, Wave wave,
                     float volume, float decay = 6);
    static float Frequency(int semitonesFromA4);
};

}  // namespace qe
