/*
 * Keeps the placement names as compile-time constants, grouped by interstitial and rewarded video,
 * so that callers share one spelling of each. They are views of string literals, which live for
 * the whole run, so they can be kept without copying.
 */
#pragma once
#include <string_view>

// The ad placement names the game requests.
class AdPlacements final {
public:
    using Name = std::string_view;

    // Interstitials.
    static constexpr Name POPUP_WIN = "popup_win";
    static constexpr Name POPUP_LOSE = "popup_lose";
    static constexpr Name POPUP_CHECKPOINT = "popup_checkpoint";

    // Rewarded videos.
    static constexpr Name REWARD_REVIVE = "reward_revive";
    static constexpr Name REWARD_SPIN = "reward_spin";
    static constexpr Name REWARD_DAILY = "reward_daily";
    static constexpr Name REWARD_GIRL = "reward_girl";
    static constexpr Name REWARD_POTION = "reward_potion";
    static constexpr Name REWARD_SHIELD = "reward_shield";
    static constexpr Name REWARD_MARGNET = "reward_margnet";
};
