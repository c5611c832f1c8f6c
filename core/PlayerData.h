#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Stars won in one completed level: star 1 (completion), 2 (health kept), 3 (objective).
struct LevelStars {
    int level = 0;
    std::array<bool, 3> star{};
    bool operator==(const LevelStars&) const = default;
};

// Reserved in the saved record; never changed by play.
struct CheckpointId {
    int level = 0;
    int id = -1;
    bool operator==(const CheckpointId&) const = default;
};

// The player's progress and purse, saved as one JSON text whose member names and order must not change:
// older saves still have to load.
struct PlayerData {
    int level = 1;
    int res = 1;
    int gold = 0;
    int gem = 0;
    int potion = 0;
    int shield = 0;
    int margnet = 0;
    std::vector<int> pieceHand;
    std::vector<int> levelCPHand;
    std::vector<LevelStars> listLevelStars;
    std::array<int, 10> listTuts{};
    std::vector<CheckpointId> listCheckPoint;
    bool isUnlockChapter = false;
    int amountSpinFree = 10;
    int dayDailyRwd = 1;

    bool operator==(const PlayerData&) const = default;

    std::string ToJson() const;
    // Members missing from the text keep their new-record values, and so do members that do not read (the
    // wrong kind of value, a number no int holds); their names go to `damaged` ("gold", "pieceHand[2]").
    // A list keeps the elements that read. Nothing when the text is not a JSON object at all.
    static std::optional<PlayerData> FromJson(std::string_view text, std::vector<std::string>* damaged = nullptr);
};
