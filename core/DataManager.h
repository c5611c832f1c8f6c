#pragma once
#include <string>
#include <vector>

#include "core/HeroDataSave.h"
#include "core/HeroDetail.h"
#include "core/LevelData.h"
#include "core/PlayerData.h"
#include "core/ShopGemDataSave.h"
#include "engine/Component.h"
#include "engine/Singleton.h"

// Holds the player data, the map hero and the level, gem shop and hero-detail tables for the whole run.
// Whoever changes playerData or the map hero saves it at once; nothing saves periodically.
class DataManager final : public qe::Component, public qe::ProcessSingleton<DataManager> {
public:
    static constexpr int LevelMax = 21;

    // Handed from the level popup to the level that it starts.
    static inline int LevelSelect = 0;
    static inline int GoldLevel = 0;
    static inline int GemLevel = 0;
    static inline int RewardLevel = 0;
    static inline bool IsReplay = false;
    static inline bool isWin = false;
    static inline int typeMission = 0;
    static inline int amountMission3 = 0;
    // Checkpoint flags whose interstitial was watched in this run of the game (not saved).
    static inline std::vector<int> listCP;

    // Resources of the three tables.
    std::string ShopGemAsset = "Json/ShopGem";
    std::string LevelAsset = "Json/Level";
    std::string HeroDetailAsset = "Json/HeroDetail";

    PlayerData playerData;
    ::HeroDataSave HeroDataSave;
    std::vector<ShopGemDataSave> ShopGemSaves;
    std::vector<LevelData> ListLevelData;
    std::vector<HeroDetail> ListHeroDetails;

    // Off when the start-up reads every table of the game before any saved state (StartUp does that).
    bool loadSavedOnCreate = true;

    void OnCreate() override;
    // The three tables (never writing to the save), then the player data and the map hero.
    void LoadTables();
    void LoadSaved();

    void LoadShopData();
    void LoadLevelData();
    // A hero-detail file without rows is a DataTableError: the map hero is built from its first row.
    void LoadHeroDetails();
    void LoadPlayerData();
    void SavePlayerData();
    void LoadHeroData();
    // The map hero of a new profile.
    ::HeroDataSave FreshHero() const;
    void SaveHero();
};
