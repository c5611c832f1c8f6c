/*
 * Supplies the text of analytics events: some constants are complete names, while the three level
 * prefixes become names once a helper appends a number. The constants are views of string
 * literals, so they stay valid for the whole run; the helpers return new strings that the caller
 * owns.
 */
#pragma once
#include <string>
#include <string_view>

// Every analytics event name the game logs. Names ending in "_" take a level number.
class AnalyticsEvents final {
public:
    using Name = std::string_view;

    static constexpr Name LEVEL_WIN = "level_win_";
    static constexpr Name LEVEL_REVIVE = "level_revive_";
    static constexpr Name LEVEL_LOSE = "level_lose_";

    static constexpr Name BUTTON_BUY_REVIVE_GEM = "button_buy_revive_gem";
    static constexpr Name BUTTON_FREE_REVIVE_VIDEO = "button_free_revive_video";
    // This name is also the beginning of the next one, so a query over logged events has to
    // compare whole names, not prefixes.
    static constexpr Name POPUP_LOSE_REVIVE = "popup_lose_revive";
    static constexpr Name POPUP_LOSE_REVIVE_TIME = "popup_lose_revive_time";

    static constexpr Name BUTTON_POTION_DONE = "button_potion_done";
    static constexpr Name BUTTON_SHIELD_DONE = "button_shield_done";
    // The spelling is part of the logged value: changing the text would split the event from rows
    // already recorded under it.
    static constexpr Name BUTTON_MARGNET_DONE = "button_margnet_done";
    static constexpr Name BUTTON_BUY_POTION_GEM = "button_buy_potion_gem";
    static constexpr Name BUTTON_BUY_SHIELD_GEM = "button_buy_shield_gem";
    static constexpr Name BUTTON_BUY_MARGNET_GEM = "button_buy_margnet_gem";
    static constexpr Name BUTTON_FREE_POTION_VIDEO = "button_free_potion_video";
    static constexpr Name BUTTON_FREE_SHIELD_VIDEO = "button_free_shield_video";
    static constexpr Name BUTTON_FREE_MARGNET_VIDEO = "button_free_margnet_video";

    static constexpr Name BUTTON_UPGRADE_DONE = "button_upgrade_done";

    static constexpr Name BUTTON_FREE_SPIN = "button_free_spin";
    static constexpr Name BUTTON_GEM_SPIN = "button_gem_spin";
    static constexpr Name BUTTON_CLAIM_SPIN = "button_claim_spin";
    static constexpr Name BUTTON_CLAIM_SPIN_X2 = "button_claim_spin_x2";
    static constexpr Name BUTTON_CLAIM_DAILY = "button_claim_daily";
    static constexpr Name BUTTON_CLAIM_DAILY_X2 = "button_claim_daily_x2";

    static constexpr Name BUTTON_REWARD_GIRL = "button_reward_girl";
    static constexpr Name BUTTON_CLAIM_RWD_GIRL = "button_claim_rwd_girl";
    static constexpr Name BUTTON_CLAIM_RWD_GIRL_X2 = "button_claim_rwd_girl_x2";

    // "level_win_" + the player's level before the win raises it.
    static std::string LevelWin(int playerLevel) { return WithNumber(LEVEL_WIN, playerLevel); }
    // The revive and lose events count level 0 (no level selected) as level 1.
    static std::string LevelRevive(int levelSelect) {
        // Level 0 and level 1 both give "level_revive_1", so the two cannot be told apart in the
        // logged data.
        return WithNumber(LEVEL_REVIVE, levelSelect == 0 ? 1 : levelSelect);
    }
    static std::string LevelLose(int levelSelect) { return WithNumber(LEVEL_LOSE, levelSelect == 0 ? 1 : levelSelect); }

    // The number is appended without padding: "level_win_" and 12 give "level_win_12", which sorts
    // as text before "level_win_2".
    static std::string WithNumber(Name prefix, int n) { return std::string(prefix) + std::to_string(n); }
};
