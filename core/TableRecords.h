#pragma once
#include "core/Booster.h"
#include "core/CharacterDetail.h"
#include "core/HeroDetail.h"
#include "core/LevelData.h"
#include "core/Reward.h"
#include "core/ShopGemDataSave.h"
#include "core/SpinDetail.h"

class TableRow;

// Turns one row of each shipped table into its record, with that table's member names and reading rule.
class TableRecords final {
public:
    static Booster ReadBooster(const TableRow& row);
    static Reward ReadReward(const TableRow& row);
    static CharacterDetail ReadCharacter(const TableRow& row);
    static CharacterDetail ReadSkill(const TableRow& row);
    static SpinDetail ReadSpin(const TableRow& row);
    // Level and gem shop rows read integers tolerantly: missing or malformed is 0.
    static LevelData ReadLevelData(const TableRow& row);
    static ShopGemDataSave ReadShopGem(const TableRow& row);
    // Every member of a hero-detail row must be a valid integer.
    static HeroDetail ReadHeroDetail(const TableRow& row);
};
