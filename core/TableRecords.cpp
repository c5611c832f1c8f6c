/*
 * Builds plain records, one from each table row, by copying named columns into fields. The keys
 * have to match the table's spelling and often differ from the field names, so check both sides
 * before renaming either. Each reader starts from a default record, and fields it does not assign
 * keep their defaults. Level and gem shop rows read their numbers through TolerantInt, the other
 * readers through Int or Float.
 */
#include "core/TableRecords.h"

#include "core/TableRow.h"

Booster TableRecords::ReadBooster(const TableRow& row) {
    Booster b;
    b.Id = row.Int("id");
    b.Name = row.Text("name");
    b.Damage = row.Int("damage");
    b.GoldBuy1 = row.Int("gold_buy_1");
    b.GoldBuy2 = row.Int("gold_buy_2");
    b.GoldBuy3 = row.Int("gold_buy_3");
    // The num_buy columns fill Value1 to Value3, in step with the gold_buy columns above that fill
    // GoldBuy1 to GoldBuy3.
    b.Value1 = row.Int("num_buy_1");
    b.Value2 = row.Int("num_buy_2");
    b.Value3 = row.Int("num_buy_3");
    b.ValueDefault = row.Int("num_default");
    b.CollDown = row.Int("cooldown");
    // speed and time_booster are the two booster columns read as fractions.
    b.Spped = row.Float("speed");
    b.Timer = row.Float("time_booster");
    b.LevelUnlock = row.Int("level_unlock");
    b.Info = row.Text("info_booster");
    return b;
}

Reward TableRecords::ReadReward(const TableRow& row) {
    Reward r;
    r.Id = row.Int("id");
    r.Gold = row.Int("gold");
    r.CoinArena = row.Int("coin_arena");
    r.TicketArena = row.Int("ticket_arena");
    r.Des = row.Text("des");
    return r;
}

// Shares its record type with ReadSkill. IdSkill and DesSkill are set by both readers, the other
// fields by just one of them, so neither result is a full record.
CharacterDetail TableRecords::ReadCharacter(const TableRow& row) {
    CharacterDetail c;
    c.IdHero = row.Int("id_hero");
    c.Name = row.Text("name");
    c.NameExtends = row.Text("name_extend");
    c.DesSkill = row.Text("des");
    c.PriceGold = row.Int("price_gold");
    // The key says gem while the field says gold; follow the mapping, not the wording.
    c.PriceGoldArena = row.Int("price_gem_arena");
    c.IdSkill = row.Int("id_skill");
    return c;
}

CharacterDetail TableRecords::ReadSkill(const TableRow& row) {
    CharacterDetail c;
    c.IdSkill = row.Int("id_skill");
    // The key is skin_name, although the value goes into NameSkill.
    c.NameSkill = row.Text("skin_name");
    c.DesSkill = row.Text("des");
    c.MeterialUpdate = row.Int("update_material");
    c.GoldUpdate = row.Int("update_gold");
    c.LevelSkill = row.Int("level");
    c.Hp = row.Int("hp");
    c.Speed = row.Int("speed");
    c.Damage = row.Int("damage");
    return c;
}

// The number that starts each key is also the number in the field name. Values 9 and 10 are not
// read and stay 0.
SpinDetail TableRecords::ReadSpin(const TableRow& row) {
    SpinDetail s;
    s.Level = row.Int("level");
    s.Value1_Gold = row.Int("1.gold");
    s.Value2_Ticket = row.Int("2.ticket");
    s.Value3_Booster = row.Int("3.booster");
    s.Value4_Free = row.Int("4.free");
    s.Value5_Gold = row.Int("5.gold");
    s.Value6_Metarial_Hero = row.Int("6.meterial_hero");
    s.Value7_Booster = row.Int("7.booster");
    s.Value8_Booster = row.Int("8.booster");
    return s;
}

LevelData TableRecords::ReadLevelData(const TableRow& row) {
    LevelData l;
    l.id = row.TolerantInt("id");
    l.mission1 = row.Text("mission1");
    l.mission2 = row.Text("mission2");
    l.mission3 = row.Text("mission3");
    l.reward1 = row.TolerantInt("reward1");
    l.reward2 = row.TolerantInt("reward2");
    l.reward3 = row.TolerantInt("reward3");
    l.type = row.TolerantInt("type");
    l.amount_mission3 = row.TolerantInt("amount_mission3");
    return l;
}

ShopGemDataSave TableRecords::ReadShopGem(const TableRow& row) {
    ShopGemDataSave s;
    s.id = row.TolerantInt("id");
    s.name = row.Text("name");
    // Kept as text, unlike the amounts, so it would need parsing before any arithmetic.
    s.price_usd = row.Text("price_usd");
    s.amount_gem = row.TolerantInt("amount_gem");
    s.amount_gold = row.TolerantInt("amount_gold");
    s.package_id = row.Text("package_id");
    s.sale = row.Text("sale");
    return s;
}

// The keys here are capitalised, unlike those of the readers above. Critical is not read and stays
// 0.
HeroDetail TableRecords::ReadHeroDetail(const TableRow& row) {
    HeroDetail h;
    h.Attack = row.Int("Attack");
    h.Health = row.Int("Health");
    h.Defense = row.Int("Defense");
    h.Gold = row.Int("Gold");
    h.Attack_Up = row.Int("Attack_Up");
    h.Health_Up = row.Int("Health_Up");
    h.Defense_Up = row.Int("Defense_Up");
    // The one key here that differs from its field name: Gold_Upgrade fills Gold_Up.
    h.Gold_Up = row.Int("Gold_Upgrade");
    return h;
}
