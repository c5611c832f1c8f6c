#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qe {

// A sound in memory: mono samples in [-1, 1] at 44.1 kHz.
struct AudioClip {
    static constexpr int kSampleRate = 44100;
    std::string name;
    std::vector<float> samples;

    float Seconds() const { return static_cast<float>(samples.size()) / kSampleRate; }
    float Peak() const;
};

}  // namespace qe
