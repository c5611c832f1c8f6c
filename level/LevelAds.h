#pragma once
#include <functional>
#include <string_view>

// The level flows' way to the ads gateway and the analytics log. A run without the gateway (tests, a
// scene started on its own) goes straight on, as a request that finds no ad does.
class LevelAds final {
public:
    using Action = std::function<void()>;

    // An interstitial whose completion and failure both continue with `then`.
    static void Interstitial(std::string_view placement, Action then);
    // A rewarded video; `earned` runs only when the reward is granted.
    static void Rewarded(std::string_view placement, Action earned);
    static void Log(std::string_view event);
    // The player's level has reached the remote "LevelPopup": the level-end interstitials run.
    static bool InterstitialsDue();
};
