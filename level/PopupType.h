#pragma once
#include <string_view>

// The popups a PopupManager can open; each is made from the resource "Popup/" + its name.
// Values without an opener are kept so that the numbers stay the same.
enum class PopupType {
    PopupShop = 0,
    PopupPause = 1,
    PopupLevel = 2,
    PoupPause = 3,
    PopupDefeat = 4,
    PopupVictory = 5,
    PopupVictoryChallenge = 6,
    PopupHero = 7,
    PopupSpin = 8,
    PopupReward = 9,
    PopupSetting = 10,
    PopupDailyReward = 11,
    PopupEnergy = 12,
    PopupFreeVideo = 13,
    PopupRewardClaim = 14,
    PopupQuitGame = 15,
    PopupRateGame = 16,
    PopupRevive = 17,
    PopupArchievement = 18,
    PopupBooster = 19,
    PopupRewardGirl = 20,
    None = 21,
};

// The identifier's name, e.g. "PopupVictory"; the popup object carries it.
std::string_view PopupTypeName(PopupType type);
