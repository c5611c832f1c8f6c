/*
 * Loads the menu tables and the saved profile into memory and writes changes back to the store.
 * Tables come first, because the roster is built by joining hero rows, saved hero entries and
 * upgrade rows. TblHeroUse is the saved part of the roster and TblInfoHero the merged copy built
 * from it, so a change to a hero's level or unlock state has to reach both. Heroes are found by
 * position: hero n sits at index n - 1.
 */
#include "core/ConnectData.h"

#include <nlohmann/json.hpp>

#include "core/DamagedSave.h"
#include "core/Relay.h"
#include "core/TableFile.h"
#include "core/TableRecords.h"
#include "core/TableRow.h"
#include "core/UtilsLocal.h"
#include "engine/Log.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "engine/render/RenderSystem.h"

using qe::Store;

void ConnectData::OnCreate() {
    // An instance that fails to claim the singleton stops here, so it neither loads anything nor
    // replaces UtilsLocal::Cn.
    if (!Claim(this)) return;
    UtilsLocal::Cn = qe::Ref<ConnectData>(this);
    if (qe::RenderSystem* graphics = GetWorld().GetSystem<qe::RenderSystem>()) AtlasMain = &graphics->Sprites();
    LoadTables();
    if (loadSavedOnCreate) LoadSaved();
}

void ConnectData::WipeSave() {
    Store::DeleteAll();
    Store::Commit();
    qe::Log::Message("Save wiped: every stored value was deleted");
}

void ConnectData::LoadData() {
    LoadTables();
    LoadSaved();
}

// The loaders append to their lists without clearing them, so this is meant to run once per
// instance; a second run would double the rows.
void ConnectData::LoadTables() {
    LoadBooster();
    LoadRewardArena();
    LoadUpdateSkill();
    LoadCharacter();
    LoadSpinReward();
    LoadMissionDaily();
}

// LoadUser has to go first: it fills TblHeroUse and HeroSelect, which LoadHeroInfo completes and
// uses.
void ConnectData::LoadSaved() {
    LoadUser();
    LoadHeroInfo();
}

void ConnectData::SetDefaultBoosters() {
    // The flag, not the counts, tells whether the grant was made, so a player who has spent every
    // booster is not given ten more at the next start.
    if (Store::GetInt(UtilsLocal::UNLOCK_BOOSTER_UNIQUE) != 0) return;
    Store::SetInt(UtilsLocal::BOOSTER1, 10);
    Store::SetInt(UtilsLocal::BOOSTER2, 10);
    Store::SetInt(UtilsLocal::BOOSTER3, 10);
    Store::SetInt(UtilsLocal::UNLOCK_BOOSTER_UNIQUE, 1);
}

void ConnectData::LoadUser() {
    // The defaults go into the store before anything is read, so the reads below pick them up like
    // any saved value: a first launch gets hero 1 and ten of each of the first three boosters.
    SetDefaultBoosters();
    if (Store::GetInt(UtilsLocal::HERO_SELECT) == 0) Store::SetInt(UtilsLocal::HERO_SELECT, 1);
    MyProfile& p = MyItem;
    p.Level = Store::GetInt(UtilsLocal::LEVELLAST);
    p.Star = Store::GetInt(UtilsLocal::STAR);
    p.Gold = Store::GetInt(UtilsLocal::SUM_COINS);
    p.IdArena = Store::GetString(UtilsLocal::RankIdLocal);
    p.NameArena = Store::GetString(UtilsLocal::USERNAME_ARENA);
    p.IdAvatarArena = Store::GetInt(UtilsLocal::SAVE_AVATAR_DEFAULT);
    p.GoldArena = Store::GetInt(UtilsLocal::COIN_ARENA);
    p.PointArena = Store::GetInt(UtilsLocal::POINT_ARENA);
    p.TicketArena = Store::GetInt(UtilsLocal::TICKET_ARENA);
    p.MaterialUpdateHero = Store::GetInt(UtilsLocal::MATERIAL_UPDATE);
    // BoosterCount gives a pointer to the profile's counter for that id, which is dereferenced
    // unchecked, so the loop must stay within the ids it knows.
    for (int id = 1; id <= 9; ++id) *p.BoosterCount(id) = Store::GetInt(UtilsLocal::Key(UtilsLocal::BOOSTER, id));
    p.HeroSelect = Store::GetInt(UtilsLocal::HERO_SELECT);
    p.SeasonRankPlay = Store::GetInt(UtilsLocal::SEASON_RANK_PLAY);
    p.SeasonRankCurrent = Store::GetInt(UtilsLocal::SEASON_RANK_CURRENT);
    p.MyRanking = Store::GetInt(UtilsLocal::MY_RANKING);
    p.FreeRound = Store::GetInt(UtilsLocal::FreeRoudSpin);

    const std::string heroText = Store::GetString(UtilsLocal::TBL_HERO_USE);
    // With no saved roster TblHeroUse stays as it is, and AddMissingHeroUse later fills it from
    // the hero table.
    if (heroText.empty()) return;
    std::vector<std::string> damaged;
    TblHeroUse = HeroUse::Recover(heroText, damaged);
    if (damaged.empty()) return;
    // The entries keep what did read; the roster is saved again from them once it is complete.
    DamagedSave::Keep(UtilsLocal::TBL_HERO_USE, UtilsLocal::TBL_HERO_USE_DAMAGED, heroText, damaged);
    // Only noted here; LoadHeroInfo does the saving, once the damaged text has been put aside
    // under its backup key.
    _heroUseRecovered = true;
}

// Writes part of the profile only. The free spin round goes through SaveSpin and the roster
// through SaveHero, so changing those needs their own call.
void ConnectData::SaveUser() {
    const MyProfile& p = MyItem;
    Store::SetInt(UtilsLocal::LEVELLAST, p.Level);
    Store::SetInt(UtilsLocal::STAR, p.Star);
    Store::SetInt(UtilsLocal::SUM_COINS, p.Gold);
    for (int id = 1; id <= 9; ++id) Store::SetInt(UtilsLocal::Key(UtilsLocal::BOOSTER, id), *MyItem.BoosterCount(id));
    Store::SetInt(UtilsLocal::HERO_SELECT, p.HeroSelect);
    Store::SetInt(UtilsLocal::MATERIAL_UPDATE, p.MaterialUpdateHero);
    Store::SetInt(UtilsLocal::TICKET_ARENA, p.TicketArena);
    Store::SetInt(UtilsLocal::POINT_ARENA, p.PointArena);
    Store::SetInt(UtilsLocal::MY_RANKING, p.MyRanking);
}

void ConnectData::SaveHero() { Store::SetString(UtilsLocal::TBL_HERO_USE, HeroUse::ToText(TblHeroUse)); }

void ConnectData::SaveHeroSelect() {
    // For a selection of 0 the cast wraps to a huge index; the test for at least 1 keeps it from
    // being used.
    const size_t index = static_cast<size_t>(MyItem.HeroSelect - 1);
    // A roster that could not be built (more saved heroes than table rows) has no stats to copy.
    if (MyItem.HeroSelect >= 1 && index < TblInfoHero.size()) {
        const CharacterDetail& hero = TblInfoHero[index];
        MyItem.Hp = hero.Hp;
        MyItem.Speed = static_cast<float>(hero.Speed);
        MyItem.Damage = hero.Damage;
    }
    // The choice is stored even when no stats could be copied, in which case MyItem keeps the
    // stats it had.
    Store::SetInt(UtilsLocal::HERO_SELECT, MyItem.HeroSelect);
}

void ConnectData::UnlockNewHero(int idHero) {
    const size_t index = static_cast<size_t>(idHero - 1);
    // The two lists are checked separately, because TblInfoHero stays empty when the roster could
    // not be built while TblHeroUse still holds the saved entries.
    if (idHero >= 1 && index < TblInfoHero.size()) TblInfoHero[index].IsUnlock = 1;
    if (idHero >= 1 && index < TblHeroUse.size()) TblHeroUse[index].Unlock = 1;
    SaveHero();
    // Raised after the save, so listeners find the unlock already in both lists and in the store.
    Relay::OnUnlockNewHero(idHero);
}

void ConnectData::UpdateHero(int IdHero) {
    const size_t index = static_cast<size_t>(IdHero - 1);
    // Both lists must hold the hero before either is touched; otherwise their levels would drift
    // apart.
    if (IdHero < 1 || index >= TblHeroUse.size() || index >= TblInfoHero.size()) {
        qe::Log::Warning("UpdateHero: no hero " + std::to_string(IdHero));
        return;
    }
    TblHeroUse[index].Level += 1;
    CharacterDetail& hero = TblInfoHero[index];
    hero.LevelHero += 1;
    // Looked up with the level just raised: a hero going from 3 to 4 takes the row for level 4.
    // Callers should upgrade only when that row exists, since GetSkillHero answers a missing one
    // with an empty row and its zeros would be copied.
    const CharacterDetail skill = GetSkillHero(hero.IdSkill, hero.LevelHero);
    hero.Damage = skill.Damage;
    hero.Hp = skill.Hp;
    hero.Speed = skill.Speed;
    hero.MeterialUpdate = skill.MeterialUpdate;
    SaveHero();
}

void ConnectData::UpdateBooster(int idBooster, int value, int gold) {
    // Booster 9 is never counted up by a grant.
    if (idBooster >= 1 && idBooster <= 8) *MyItem.BoosterCount(idBooster) += value;
    MyItem.GoldArena -= gold;
    SaveUser();
}

void ConnectData::SaveRanking(bool /*isWin*/, int /*point*/) {
    MyItem.SeasonRankPlay = MyItem.SeasonRankCurrent;
    // Stays at 1 until SaveSeasonSuccess sets it back to 0. Neither parameter plays a part; the
    // points come from the profile.
    Store::SetInt(UtilsLocal::IS_UPDATE_RANK, 1);
    Store::SetInt(UtilsLocal::IS_CLAIM_RANKING, 0);
    Store::SetInt(UtilsLocal::POINT_ARENA, MyItem.PointArena);
}

void ConnectData::SaveSeasonSuccess() { Store::SetInt(UtilsLocal::IS_UPDATE_RANK, 0); }

void ConnectData::SaveSpin() { Store::SetInt(UtilsLocal::FreeRoudSpin, MyItem.FreeRound); }

std::string ConnectData::GetTimeSave(std::string_view key) const { return Store::GetString(key); }

void ConnectData::SaveTimer(std::string_view key, std::string_view text) { Store::SetString(key, text); }

const qe::SpriteRegion* ConnectData::GetMyAvatar() const {
    return AtlasMain ? AtlasMain->Find(UtilsLocal::Key("Avatar", MyItem.IdAvatarArena)) : nullptr;
}

void ConnectData::ShowReward(std::vector<RewardClaim> rewards) {
    // Replaces any rewards still listed from an earlier call. The list is filled before the dialog
    // opens, so the dialog can read it straight away.
    ClaimRewards = std::move(rewards);
    if (openRewardClaim) openRewardClaim();
}

void ConnectData::ShowReward(RewardClaim reward) {
    ClaimRewards.clear();
    ClaimRewards.push_back(reward);
    if (openRewardClaim) openRewardClaim();
}

std::optional<nlohmann::json> ConnectData::GetDataAsset(std::string_view nameDb) const {
    return TableFile::LoadObject(UtilsLocal::Key("Json/", nameDb));
}

// Shared by the loaders that read from a file. Each TableRow is a temporary made for one call, so
// the callback has to copy out what it needs.
void ConnectData::ForEachRow(std::string_view nameDb, const std::function<void(const TableRow&)>& read) const {
    const std::string resource = UtilsLocal::Key("Json/", nameDb);
    // A file whose top level is not an object, or that has no "data", leaves its table empty.
    const auto table = GetDataAsset(nameDb);
    if (!table) return;
    // The rows may refer into table, which therefore has to live until the loop is done.
    const nlohmann::json& rows = TableFile::DataRows(*table, resource);
    for (size_t i = 0; i < rows.size(); ++i) read(TableRow(rows[i], resource, i));
}

void ConnectData::LoadBooster() {
    ForEachRow(_dbNameBooster, [this](const TableRow& row) { TblBoosters.push_back(TableRecords::ReadBooster(row)); });
}

void ConnectData::LoadRewardArena() {
    ForEachRow(_dbNameRewardArena,
               [this](const TableRow& row) { TblRewardArenas.push_back(TableRecords::ReadReward(row)); });
}

void ConnectData::LoadUpdateSkill() {
    ForEachRow(_dbNameUpdateHero,
               [this](const TableRow& row) { TblSkillList.push_back(TableRecords::ReadSkill(row)); });
}

void ConnectData::LoadCharacter() {
    ForEachRow(_dbNameCharacter,
               [this](const TableRow& row) { TblHeroCharacters.push_back(TableRecords::ReadCharacter(row)); });
}

void ConnectData::LoadSpinReward() {
    ForEachRow(_dbNameSpin, [this](const TableRow& row) { TblSpin.push_back(TableRecords::ReadSpin(row)); });
}

void ConnectData::LoadMissionDaily() {
    // These rows are written in code and need no file, but they are appended like the others.
    const std::vector<MissionDaily> missions = {
        {0, 0, 2, 50, 150, "Win Normal Level"},  {0, 1, 1, 50, 150, "Win Boss Level"},
        {1, 2, 1, 50, 150, "Play Arena "},       {1, 3, 1, 50, 150, "Win Challenge"},
        {2, 4, 1, 50, 150, "Watch video"},       {2, 5, 1, 50, 150, "Spend 50 golds"},
        {3, 7, 5, 0, 0, "Complete 5 Misssions"}, {3, 7, 5, 0, 0, "Complete 5 Misssions"},
    };
    TblMissionDailys.insert(TblMissionDailys.end(), missions.begin(), missions.end());
}

void ConnectData::LoadHeroInfo() {
    // AddMissingHeroUse saves only when it adds entries, so a recovered roster that is already
    // complete needs this save to replace the damaged text.
    if (_heroUseRecovered) SaveHero();
    _heroUseRecovered = false;
    AddMissingHeroUse();
    // BuildInfoHero reads both lists with the same index, so their sizes must match. More saved
    // entries than table rows leave TblInfoHero empty.
    if (TblHeroUse.size() == TblHeroCharacters.size()) BuildInfoHero();
    // Comes last, because it copies the selected hero's stats out of the roster just built.
    SaveHeroSelect();
}

void ConnectData::AddMissingHeroUse() {
    if (TblHeroUse.size() >= TblHeroCharacters.size()) return;
    // Saved entries keep their place; heroes added to the table since the last save join locked at level 1.
    for (size_t i = TblHeroUse.size(); i < TblHeroCharacters.size(); ++i) {
        const int id = TblHeroCharacters[i].IdHero;
        // Hero 1 is the exception that starts unlocked, so a new profile has a hero to play.
        TblHeroUse.push_back({id, 1, id == 1 ? 1 : 0});
    }
    SaveHero();
}

void ConnectData::BuildInfoHero() {
    for (size_t i = 0; i < TblHeroCharacters.size(); ++i) {
        // Identity and prices come from the hero row, level and unlock state from the saved entry
        // at the same index, and the fighting stats from the upgrade row for that skill and level.
        // Stats written in the hero row itself are not used.
        const CharacterDetail& row = TblHeroCharacters[i];
        CharacterDetail hero;
        hero.IdHero = row.IdHero;
        hero.Name = row.Name;
        hero.IdSkill = row.IdSkill;
        hero.NameExtends = row.NameExtends;
        hero.PriceGold = row.PriceGold;
        hero.PriceGoldArena = row.PriceGoldArena;
        hero.LevelHero = TblHeroUse[i].Level;
        hero.IsUnlock = TblHeroUse[i].Unlock;
        const CharacterDetail skill = GetSkillHero(hero.IdSkill, hero.LevelHero);
        hero.NameSkill = skill.NameSkill;
        hero.LevelSkill = skill.LevelSkill;
        hero.Hp = skill.Hp;
        hero.Damage = skill.Damage;
        hero.Speed = skill.Speed;
        hero.MeterialUpdate = skill.MeterialUpdate;
        hero.GoldUpdate = skill.GoldUpdate;
        hero.DesSkill = skill.DesSkill;
        TblInfoHero.push_back(std::move(hero));
    }
}

CharacterDetail ConnectData::GetSkillHero(int idskill, int levelHero) const {
    // Searched from the end, so when two rows share a skill and level the later one in the table
    // wins.
    for (auto it = TblSkillList.rbegin(); it != TblSkillList.rend(); ++it)
        if (it->IdSkill == idskill && it->LevelSkill == levelHero) return *it;
    return {};
}

MissionDaily ConnectData::GetMissionDaily(int idType, int idName) const {
    for (const MissionDaily& mission : TblMissionDailys)
        if (mission.IdType == idType && mission.IdName == idName) return mission;
    return {};
}
