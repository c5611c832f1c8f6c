#pragma once
#include <algorithm>
#include <string>

// What a full-screen house ad shows this frame.
struct AdScreen {
    enum class Kind { Interstitial, Rewarded };

    Kind kind = Kind::Interstitial;
    std::string placement;
    float elapsed = 0;  // real seconds on screen
    float length = 0;   // the interstitial's countdown, or the video's length
    bool closable = false;
    bool watchedToEnd = false;

    float SecondsLeft() const { return std::max(0.0f, length - elapsed); }
};
