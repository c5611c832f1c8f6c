/*
 * Maps a popup type to its name by using the enum's number as an index into a fixed table.
 */
#include "level/PopupType.h"

#include <array>

namespace {

// Order must match the enum's numbers: PopupDefeat is 4, so its name sits at index 4.
constexpr std::array<std::string_view, 22> kNames = {
    "PopupShop",
    "PopupPause",
    "PopupLevel",
    "PoupPause",
    "PopupDefeat",
    "PopupVictory",
    "PopupVictoryChallenge",
    "PopupHero",
    "PopupSpin",
    "PopupReward",
    "PopupSetting",
    "PopupDailyReward",
    "PopupEnergy",
    "PopupFreeVideo",
    "PopupRewardClaim",
    "PopupQuitGame",
    "PopupRateGame",
    "PopupRevive",
    "PopupArchievement",
    "PopupBooster",
    "PopupRewardGirl",
    "None",
};

}  // namespace

std::string_view PopupTypeName(PopupType type) {
    const auto index = static_cast<size_t>(type);
    // A value outside the table, including a negative one, reads as "None".
    return index < kNames.size() ? kNames[index] : std::string_view("None");
}
