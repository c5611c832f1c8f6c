/*
 * Checks the tables a launch reads from the assets root: the shipped ones for ids, order and
 * prices that must agree, and replaced ones for how the loaders treat odd or broken rows. Menu
 * tables are reached through ConnectData, and level, shop and hero detail tables through
 * DataManager. A test that expects a table to load calls UseAssetsWith() before Launch(), since
 * the loaders read their files while they are created. The last test launches on whole tables
 * first and then calls single load methods, so that it can catch what they throw.
 */
#include <nlohmann/json.hpp>

#include <set>

#include "core/DataTableError.h"
#include "tests/game/CoreTestSupport.h"

namespace {

class DataTablesTest : public CoreTest {};

// Skill 1 lists level 2 twice, the later row with quoted numbers, and skill 2 has level 1 only.
// That covers duplicates, numbers written as text and missing rows in one table.
const char* const kSkillRows = R"({"data":[
  {"id_skill":1,"skin_name":"a","des":"","update_material":5,"update_gold":100,"level":1,"hp":100,"speed":5,"damage":10},
  {"id_skill":1,"skin_name":"b","des":"","update_material":6,"update_gold":120,"level":2,"hp":200,"speed":6,"damage":20},
  {"id_skill":1,"skin_name":"c","des":"","update_material":7,"update_gold":"140","level":"2","hp":"250","speed":7,"damage":25},
  {"id_skill":2,"skin_name":"d","des":"","update_material":5,"update_gold":100,"level":1,"hp":90,"speed":5,"damage":9}
]})";

}  // namespace

TEST_F(DataTablesTest, ShippedMenuTablesListTheirIdsInOrder) {
    Launch();
    const ConnectData& cn = Cn();
    ASSERT_EQ(cn.TblBoosters.size(), 9u);
    // Row i must hold id i + 1, because lookups such as the one in the shop test below index a
    // table with id - 1.
    for (size_t i = 0; i < 9; ++i) {
        const Booster& b = cn.TblBoosters[i];
        EXPECT_EQ(b.Id, static_cast<int>(i + 1));
        EXPECT_FALSE(b.Name.empty());
        EXPECT_FALSE(b.Info.empty());
        EXPECT_TRUE(b.GoldBuy1 > 0 && b.GoldBuy1 < b.GoldBuy2 && b.GoldBuy2 < b.GoldBuy3) << b.Id;
        EXPECT_TRUE(b.Value1 > 0 && b.Value1 < b.Value2 && b.Value2 < b.Value3) << b.Id;
    }
    ASSERT_EQ(cn.TblHeroCharacters.size(), 8u);
    std::set<int> arenaHeroes;
    for (size_t i = 0; i < 8; ++i) {
        const CharacterDetail& h = cn.TblHeroCharacters[i];
        EXPECT_EQ(h.IdHero, static_cast<int>(i + 1));
        EXPECT_FALSE(h.NameExtends.empty());
        // Every hero has a full upgrade path, levels 1 to 10.
        for (int level = 1; level <= 10; ++level) EXPECT_EQ(cn.GetSkillHero(h.IdSkill, level).LevelSkill, level);
        EXPECT_GT(cn.GetSkillHero(h.IdSkill, 10).Hp, cn.GetSkillHero(h.IdSkill, 1).Hp);
        if (h.PriceGoldArena != 0) arenaHeroes.insert(h.IdHero);
    }
    // Hero 1 has no price in either currency: PriceGold is 0, and the set, which takes heroes with
    // a nonzero PriceGoldArena, must not contain it.
    EXPECT_EQ(cn.TblHeroCharacters[0].PriceGold, 0);
    EXPECT_FALSE(arenaHeroes.empty());
    EXPECT_FALSE(arenaHeroes.count(1));

    // An ASSERT leaves the test here, before the lines below index rows up to 3.
    ASSERT_GE(cn.TblRewardArenas.size(), 4u);
    EXPECT_EQ(cn.TblRewardArenas[0].Des, "1");
    EXPECT_EQ(cn.TblRewardArenas[1].Des, "2");
    EXPECT_EQ(cn.TblRewardArenas[2].Des, "3");
    EXPECT_GT(cn.TblRewardArenas[0].Gold, cn.TblRewardArenas[3].Gold);
    EXPECT_FALSE(cn.TblSpin.empty());
    EXPECT_EQ(cn.TblSpin[0].Value9_Gold, 0);
}

TEST_F(DataTablesTest, ShippedLevelShopAndHeroDetailTables) {
    Launch();
    const DataManager& dm = Data();
    ASSERT_EQ(dm.ListLevelData.size(), 20u);
    for (size_t i = 0; i < 20; ++i) {
        const LevelData& l = dm.ListLevelData[i];
        EXPECT_EQ(l.id, static_cast<int>(i + 1));
        EXPECT_TRUE(l.type == 1 || l.type == 2) << l.id;
        EXPECT_GT(l.amount_mission3, 0) << l.id;
        // The target stands in the table twice, as a number and inside the mission text: an amount
        // of 15 needs "15" somewhere in mission3. Change both together.
        EXPECT_NE(l.mission3.find(std::to_string(l.amount_mission3)), std::string::npos) << l.id;
        EXPECT_FALSE(l.mission1.empty());
        EXPECT_FALSE(l.mission2.empty());
    }
    ASSERT_GE(dm.ShopGemSaves.size(), 6u);
    for (int i = 0; i < 5; ++i) {
        // Row 0 must be gempack1 and row 4 gempack5, so the gem packs cannot be reordered. The
        // gold rows start at index 5.
        EXPECT_EQ(dm.ShopGemSaves[i].package_id, "com.adventure.skarnet.gempack" + std::to_string(i + 1));
        EXPECT_GT(dm.ShopGemSaves[i].amount_gem, 0);
    }
    for (size_t i = 5; i < dm.ShopGemSaves.size(); ++i) EXPECT_GT(dm.ShopGemSaves[i].amount_gold, 0);
    ASSERT_FALSE(dm.ListHeroDetails.empty());
    EXPECT_GT(dm.ListHeroDetails[0].Attack, 0);
    EXPECT_GT(dm.ListHeroDetails[0].Gold_Up, 0);
}

TEST_F(DataTablesTest, ShopDataFileListsTheArenaHeroesAndGoldPacks) {
    Launch();
    const auto text = qe::Resources::LoadText("Json/DataShop");
    ASSERT_TRUE(text);
    const auto shop = nlohmann::json::parse(*text);
    ASSERT_TRUE(shop.at("character").is_array());
    ASSERT_TRUE(shop.at("goldgem").is_array());
    // The const operator[] of the JSON library does not check for a missing key; the at() calls
    // above have done so.
    for (const auto& hero : shop["character"]) {
        const int id = std::stoi(hero.at("id").get<std::string>());
        ASSERT_TRUE(id >= 1 && id <= 8);
        EXPECT_NE(Cn().TblHeroCharacters[id - 1].PriceGoldArena, 0) << id;
        // The arena price is kept in two files, DataShop and the hero table, and an edit to one
        // must be made in the other. DataShop writes it as text, hence the stoi.
        EXPECT_EQ(std::stoi(hero.at("price").get<std::string>()), Cn().TblHeroCharacters[id - 1].PriceGoldArena);
    }
    int lastNum = 0;
    for (const auto& pack : shop["goldgem"]) {
        EXPECT_FALSE(pack.at("package").get<std::string>().empty());
        const int num = std::stoi(pack.at("num").get<std::string>());
        EXPECT_GT(num, lastNum);
        lastNum = num;
    }
}

TEST_F(DataTablesTest, UpgradeLookupTakesTheLastDuplicateAndAnEmptyRowWhenMissing) {
    UseAssetsWith("Json/UpdateHero", kSkillRows);
    Launch();
    // Rows b and c both match; c is later in the file and wins, and its quoted "250" and "140"
    // read as numbers.
    const CharacterDetail dup = Cn().GetSkillHero(1, 2);
    EXPECT_EQ(dup.NameSkill, "c");
    EXPECT_EQ(dup.Hp, 250);
    EXPECT_EQ(dup.GoldUpdate, 140);
    const CharacterDetail none = Cn().GetSkillHero(1, 3);
    EXPECT_EQ(none.Hp, 0);
    EXPECT_EQ(none.MeterialUpdate, 0);
    EXPECT_EQ(none.NameSkill, "");
    // Heroes whose skill group has no row for their level read zero stats.
    EXPECT_EQ(Cn().TblInfoHero[0].Hp, 100);
    // Index 2 is hero 3, while the replaced table has rows for skills 1 and 2 only.
    EXPECT_EQ(Cn().TblInfoHero[2].Hp, 0);
    EXPECT_EQ(Cn().TblInfoHero[2].Damage, 0);
}

TEST_F(DataTablesTest, LevelRowWithAnEmptyTargetReadsZero) {
    // An empty text and "x7" both read as 0 for amount_mission3, yet a quoted "2" reads as 2 and a
    // member that is absent leaves its field empty. This leniency is not general: the booster id
    // "one" further down stops the load.
    UseAssetsWith("Json/Level",
                  R"([{"id":1,"mission1":"a","mission2":"b","mission3":"c","type":1,"amount_mission3":""},)"
                  R"({"id":"2","type":"2","amount_mission3":"x7"}])");
    Launch();
    ASSERT_EQ(Data().ListLevelData.size(), 2u);
    EXPECT_EQ(Data().ListLevelData[0].amount_mission3, 0);
    EXPECT_EQ(Data().ListLevelData[0].type, 1);
    EXPECT_EQ(Data().ListLevelData[1].id, 2);
    EXPECT_EQ(Data().ListLevelData[1].amount_mission3, 0);
    EXPECT_EQ(Data().ListLevelData[1].mission1, "");
}

TEST_F(DataTablesTest, MenuTableWithoutDataOrNotAnObjectStaysEmpty) {
    struct Case {
        const char* text;
        bool isObject;
    };
    for (const Case c : {Case{R"({"rows":[]})", true}, Case{"[1,2,3]", false}, Case{"\"text\"", false}}) {
        UseAssetsWith("Json/RewardArena", c.text);
        Launch();
        EXPECT_TRUE(Cn().TblRewardArenas.empty()) << c.text;
        // The raw asset is handed out for any JSON object, even one without "data", but not for a
        // list or a text. The table is empty in all three cases.
        EXPECT_EQ(Cn().GetDataAsset("RewardArena").has_value(), c.isObject) << c.text;
        EXPECT_EQ(Cn().TblBoosters.size(), 9u);
    }
}

// The static string keeps the text alive after the return, as a Case holds only the pointer.
static const char* DeepMember() {
    static const std::string text =
        R"([{"id":1,"mission1":)" + std::string(200000, '[') + std::string(200000, ']') + "}]";
    return text.c_str();
}

TEST_F(DataTablesTest, BrokenTablesStopTheStartUpNamingTheFile) {
    struct Case {
        const char* resource;
        const char* text;  // nullptr: the file is missing
        void (*load)(ConnectData&, DataManager&);
    };
    // The first rows go from cut-off JSON and an id that is no number to a fractional price, a row
    // that is no object and a missing file. An empty hero detail list is valid JSON but still an
    // error, unlike the empty menu tables above.
    const Case cases[] = {
        {"Json/Booster", "{\"data\":[{\"id\":1,", [](ConnectData& c, DataManager&) { c.LoadBooster(); }},
        {"Json/Booster", R"({"data":[{"id":"one"}]})", [](ConnectData& c, DataManager&) { c.LoadBooster(); }},
        {"Json/Hero", R"({"data":[{"id_hero":1,"price_gold":1.5}]})",
         [](ConnectData& c, DataManager&) { c.LoadCharacter(); }},
        {"Json/Spin", R"({"data":[7]})", [](ConnectData& c, DataManager&) { c.LoadSpinReward(); }},
        {"Json/UpdateHero", nullptr, [](ConnectData& c, DataManager&) { c.LoadUpdateSkill(); }},
        {"Json/Level", R"({"id":1})", [](ConnectData&, DataManager& d) { d.LoadLevelData(); }},
        {"Json/ShopGem", "[", [](ConnectData&, DataManager& d) { d.LoadShopData(); }},
        {"Json/HeroDetail",
         R"([{"Attack":"x","Health":1,"Defense":1,"Gold":1,"Attack_Up":1,"Health_Up":1,)"
         R"("Defense_Up":1,"Gold_Upgrade":1}])",
         [](ConnectData&, DataManager& d) { d.LoadHeroDetails(); }},
        {"Json/HeroDetail", "[]", [](ConnectData&, DataManager& d) { d.LoadHeroDetails(); }},
        // A number no double holds, and a member nested far deeper than a row needs (turned into text it
        // would overflow the stack).
        {"Json/Booster", R"({"data":[{"id":1e999}]})", [](ConnectData& c, DataManager&) { c.LoadBooster(); }},
        {"Json/Level", DeepMember(), [](ConnectData&, DataManager& d) { d.LoadLevelData(); }},
        {"Json/Booster", R"({"data":[{"id":1,"name":[[[[[[[[["x"]]]]]]]]]}]})",
         [](ConnectData& c, DataManager&) { c.LoadBooster(); }},
    };
    // Runs on the shipped tables, so both loaders exist before a file is broken.
    Launch();
    for (const Case& c : cases) {
        UseAssetsWith(c.resource, c.text ? c.text : "");
        // UseAssetsWith() has to come first even for a missing file: it moves the assets root to
        // the scratch copy. Without that, this line could delete the shipped table.
        if (!c.text) std::filesystem::remove(qe::Resources::PathOf(std::string(c.resource) + ".json"));
        try {
            c.load(Cn(), Data());
            ADD_FAILURE() << c.resource << " loaded: " << (c.text ? c.text : "(missing)");
        } catch (const DataTableError& error) {
            EXPECT_NE(std::string(error.what()).find(c.resource), std::string::npos) << error.what();
        }
        // UseAssetsWith() copies the tables on its first call only, so a broken file would stay
        // for the cases after it. The overwrite option is needed because the broken file is
        // usually still there.
        std::filesystem::copy_file(std::filesystem::path(QUORREL_SOURCE_ASSETS) / (std::string(c.resource) + ".json"),
                                   qe::Resources::PathOf(std::string(c.resource) + ".json"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
}
