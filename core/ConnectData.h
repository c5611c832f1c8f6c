#pragma once
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Booster.h"
#include "core/CharacterDetail.h"
#include "core/HeroUse.h"
#include "core/MissionDaily.h"
#include "core/MyProfile.h"
#include "core/Reward.h"
#include "core/RewardClaim.h"
#include "core/SpinDetail.h"
#include "engine/Component.h"
#include "engine/Singleton.h"

class TableRow;

namespace qe {
class SpriteAtlas;
struct SpriteRegion;
}  // namespace qe

// Holds the profile, the menu tables and the hero roster for the whole run. Created with the first scene,
// it loads everything at once; screens read MyItem and the tables directly and write back through the Save
// operations.
class ConnectData final : public qe::Component, public qe::ProcessSingleton<ConnectData> {
public:
    MyProfile MyItem;
    std::vector<Booster> TblBoosters;
    std::vector<Reward> TblRewardArenas;
    std::vector<CharacterDetail> TblHeroCharacters;
    std::vector<CharacterDetail> TblSkillList;
    std::vector<SpinDetail> TblSpin;
    std::vector<MissionDaily> TblMissionDailys;
    std::vector<HeroUse> TblHeroUse;
    std::vector<CharacterDetail> TblInfoHero;
    std::vector<RewardClaim> ClaimRewards;
    // The main interface sprite atlas ("Gui/AtlasMain"): the sprites the world's renderer packs for the
    // interface, taken at creation. Nothing in a world that draws nothing.
    const qe::SpriteAtlas* AtlasMain = nullptr;

    // Off when the start-up reads every table of the game before any saved state (StartUp does that).
    bool loadSavedOnCreate = true;
    // Opens the reward-claim dialog; set by that dialog's owner. Until then ShowReward only fills ClaimRewards.
    std::function<void()> openRewardClaim;

    void OnCreate() override;

    // Deletes every stored value at once (the development wipe, --wipe-save).
    static void WipeSave();

    // The tables, then the saved profile and roster. Reading a table never writes to the save; LoadSaved does
    // (first-launch grants, the rebuilt roster).
    void LoadData();
    void LoadTables();
    void LoadSaved();
    void LoadUser();
    void SaveUser();
    void SetDefaultBoosters();
    void SaveHero();
    void SaveHeroSelect();
    void UnlockNewHero(int idHero);
    void UpdateHero(int IdHero);
    void UpdateBooster(int idBooster, int value, int gold);
    void SaveRanking(bool isWin, int point);
    void SaveSeasonSuccess();
    void SaveSpin();
    std::string GetTimeSave(std::string_view key) const;
    void SaveTimer(std::string_view key, std::string_view text);
    // The arena avatar: the sprite "Avatar" + IdAvatarArena of AtlasMain; nullptr without the atlas or the sprite.
    const qe::SpriteRegion* GetMyAvatar() const;
    void ShowReward(std::vector<RewardClaim> rewards);
    void ShowReward(RewardClaim reward);

    // Tables (a missing or unreadable file stops the start-up with a DataTableError naming it).
    std::optional<nlohmann::json> GetDataAsset(std::string_view nameDb) const;
    void LoadBooster();
    void LoadRewardArena();
    void LoadUpdateSkill();
    void LoadCharacter();
    void LoadHeroInfo();
    void LoadSpinReward();
    void LoadMissionDaily();
    // The last upgrade row of that skill and level, or an empty row.
    CharacterDetail GetSkillHero(int idskill, int levelHero) const;
    // The first mission of that type and name, or an empty one.
    MissionDaily GetMissionDaily(int idType, int idName) const;

private:
    void AddMissingHeroUse();
    void BuildInfoHero();
    // Calls read(row) for every row of the "data" list of the table nameDb.
    void ForEachRow(std::string_view nameDb, const std::function<void(const TableRow&)>& read) const;

    // The saved roster was damaged and recovered in part; it is written again once loaded.
    bool _heroUseRecovered = false;
    std::string _dbNameBooster = "Booster";
    std::string _dbNameRewardArena = "RewardArena";
    std::string _dbNameCharacter = "Hero";
    std::string _dbNameUpdateHero = "UpdateHero";
    std::string _dbNameShop = "Shop";
    std::string _dbNameSpin = "Spin";
};
