/*
 * Loads three tables and then two saved records, the player data and the map hero. The tables must
 * be in place first, because a fresh hero takes its attack and defense from the first hero-detail
 * row. A record that does not read, wholly or in part, is copied to a backup key before anything
 * is written over it.
 */
#include "core/DataManager.h"

#include <nlohmann/json.hpp>

#include "core/DamagedSave.h"
#include "core/TableFile.h"
#include "core/TableRecords.h"
#include "core/TableRow.h"
#include "core/UtilsLocal.h"
#include "engine/Store.h"

using qe::Store;

namespace {

// Appends the rows of the table to list and returns how many the file had.
template <class Record, class Read>
size_t AppendRows(const std::string& resource, std::vector<Record>& list, Read read) {
    // The count returned is that of the file, not of the list, so rows already in the list cannot
    // hide an empty file.
    const nlohmann::json rows = TableFile::LoadArray(resource);
    for (size_t i = 0; i < rows.size(); ++i) list.push_back(read(TableRow(rows[i], resource, i)));
    return rows.size();
}

}  // namespace

void DataManager::OnCreate() {
    if (!Claim(this)) return;
    LoadTables();
    if (loadSavedOnCreate) LoadSaved();
}

void DataManager::LoadTables() {
    LoadShopData();
    LoadLevelData();
    LoadHeroDetails();
}

void DataManager::LoadSaved() {
    LoadPlayerData();
    LoadHeroData();
}

void DataManager::LoadShopData() { AppendRows(ShopGemAsset, ShopGemSaves, TableRecords::ReadShopGem); }

void DataManager::LoadLevelData() { AppendRows(LevelAsset, ListLevelData, TableRecords::ReadLevelData); }

void DataManager::LoadHeroDetails() {
    if (AppendRows(HeroDetailAsset, ListHeroDetails, TableRecords::ReadHeroDetail) == 0)
        TableFile::Fail(HeroDetailAsset, "has no rows");
}

void DataManager::LoadPlayerData() {
    const std::string text = Store::GetString(UtilsLocal::SAVEDPLAYERDATA);
    std::vector<std::string> damaged;
    if (text.empty()) {
        // A new player gets default data in memory only; the store is first written when something
        // calls SavePlayerData.
        playerData = PlayerData{};
    } else if (auto loaded = PlayerData::FromJson(text, &damaged)) {
        playerData = std::move(*loaded);
        // What did read is kept; the damaged text is kept beside it, and the record is written afresh.
        if (!damaged.empty()) {
            // Has to come before the save, which overwrites the damaged text under the original
            // key.
            DamagedSave::Keep(UtilsLocal::SAVEDPLAYERDATA, UtilsLocal::SAVEDPLAYERDATA_DAMAGED, text, damaged);
            SavePlayerData();
        }
    } else {
        // Called without a list of members, which makes the log say that the whole text did not
        // read.
        DamagedSave::Keep(UtilsLocal::SAVEDPLAYERDATA, UtilsLocal::SAVEDPLAYERDATA_DAMAGED, text);
        playerData = PlayerData{};
        SavePlayerData();
    }
}

void DataManager::SavePlayerData() { Store::SetString(UtilsLocal::SAVEDPLAYERDATA, playerData.ToJson()); }

::HeroDataSave DataManager::FreshHero() const {
    // Falls back to a default row when the table has not been loaded, so attack and defense then
    // come from HeroDetail's own defaults.
    const HeroDetail& base = ListHeroDetails.empty() ? HeroDetail{} : ListHeroDetails.front();
    const int healthBase = Store::GetInt(UtilsLocal::PlayerHPBase);
    // A stored base health of 0 counts as not set and gives 40; a stored 55 gives 55. The hero
    // starts at level 1.
    return {1, base.Attack, healthBase != 0 ? healthBase : 40, base.Defense};
}

void DataManager::LoadHeroData() {
    // Inside this class the plain name HeroDataSave is the member, so the type needs the leading
    // colons.
    const ::HeroDataSave fresh = FreshHero();
    const std::string text = Store::GetString(UtilsLocal::HERO_DATA_SAVE);
    std::vector<std::string> damaged;
    const std::optional<::HeroDataSave> loaded =
        text.empty() ? std::nullopt : HeroDataSave::FromJson(text, &damaged, &fresh);
    // Covers both kinds of damage, a text that gave no hero at all and one that gave a hero with
    // some members unread.
    if (!text.empty() && (!loaded || !damaged.empty()))
        DamagedSave::Keep(UtilsLocal::HERO_DATA_SAVE, UtilsLocal::HERO_DATA_SAVE_DAMAGED, text, damaged);
    HeroDataSave = loaded.value_or(fresh);
    // Saved on every load, unlike the player data, so a new profile has a stored hero from its
    // first start.
    SaveHero();
}

void DataManager::SaveHero() { Store::SetString(UtilsLocal::HERO_DATA_SAVE, HeroDataSave.ToJson()); }
