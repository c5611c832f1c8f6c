#pragma once
#include <cstdint>

namespace qe {

// The clock of the simulation. It advances in fixed frames of 1/60 s; scaled time stops at scale 0.
struct GameTime {
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    double time = 0;            // scaled seconds since start
    double realTime = 0;    // real seconds of simulation since start
    float step = 0;        // scaled seconds of the current frame
    float realStep = 0;
    float timeScale = 1;
    uint64_t frameCount = 0;

    void Advance() {
        ++frameCount;
        realStep = static_cast<float>(kFrameSeconds);
        step = static_cast<float>(kFrameSeconds * timeScale);
        realTime += kFrameSeconds;
        time += kFrameSeconds * timeScale;
    }
};

// Static access to the current world's clock, for game code.
class Time final {
public:
    static float Step();
    static float RealStep();
    static float FixedStep() { return static_cast<float>(GameTime::kFrameSeconds); }
    static double Now();          // scaled seconds since start
    static double RealNow();  // real seconds since start
    static float Scale();
    static void SetScale(float scale);
    static uint64_t FrameCount();
};

}  // namespace qe
