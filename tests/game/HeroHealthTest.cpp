/*
 * Tests what takes health from the hero and what gives it back: hits, the shield, potions, bought
 * health and one hero's healing on hit, with the magnet button and two small display helpers
 * alongside. The fixture listens for hurt events, deaths and the win/lose report, so a test can
 * tell a hit that was ignored from one that counted. Stocks sit in the profile's player data and
 * are changed there directly, while the buttons are driven through their own click handlers. Timed
 * effects are checked by stepping the world past their end.
 */
#include "core/DataManager.h"
#include "core/DelegateManager.h"
#include "core/UtilsLocal.h"
#include "engine/EventBus.h"
#include "engine/Store.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "kit/EngineEvent.h"
#include "kit/HurtEvent.h"
#include "level/GUIManagerCustom.h"
#include "level/Toast.h"
#include "player/BulletUIIngame.h"
#include "player/ButtonHPIngame.h"
#include "player/ButtonMargnet.h"
#include "player/ButtonPotion.h"
#include "player/ButtonShield.h"
#include "player/CharacterControllerExtend.h"
#include "player/CharacterItemCollect.h"
#include "player/HealthPlayer.h"
#include "player/HealthbarPercent.h"
#include "player/MargnetItem.h"
#include "tests/game/HeroCombatFixture.h"

namespace game::test {
namespace {

class HeroHealthTest : public HeroCombatWorld {
protected:
    void SetUp() override {
        HeroCombatWorld::SetUp();
        health = hero->Owner().Get<HealthPlayer>();
        ASSERT_NE(health, nullptr);
        qe::EventBus::Listen<kit::HurtEvent>(this, [this](kit::HurtEvent) { ++hurts; });
        qe::EventBus::Listen<kit::EngineEvent>(this, [this](kit::EngineEvent e) {
            if (e.EventType == kit::EngineEventType::PlayerDeath) ++deaths;
        });
        // TearDown does not remove this one by name; the base fixture's TearDown clears
        // DelegateManager through ResetGameStatics.
        DelegateManager::dlgWinLose.Add(this, &HeroHealthTest::OnWinLose);
    }
    void TearDown() override {
        qe::EventBus::StopListening<kit::HurtEvent>(this);
        qe::EventBus::StopListening<kit::EngineEvent>(this);
        HeroCombatWorld::TearDown();
    }
    void OnWinLose(bool won) { outcomes.push_back(won); }
    // Writes the fields directly, without going through Damage, so no event is raised and
    // invulnerability is left as it was.
    void SetHealth(float current, float maximum = 100) {
        health->MaximumHealth = health->InitialHealth = maximum;
        health->CurrentHealth = current;
    }
    PlayerData& Player() { return DataManager::Instance()->playerData; }
    std::string ToastText() { return Toast::Instance()->text->text; }

    HealthPlayer* health = nullptr;
    int hurts = 0, deaths = 0;
    std::vector<bool> outcomes;
};

TEST_F(HeroHealthTest, AHitToExactlyZeroKillsOnceAndHandsTheHeroToTheLevel) {
    SetHealth(30);
    health->Damage(30, nullptr, 0, 0);
    EXPECT_EQ(health->CurrentHealth, 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(outcomes, std::vector<bool>{false}) << "the loss is reported on the hub";
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), health->DamageSfxDead), sounds.end());
    // The second hit must leave both counters at one; a repeated death would report the loss to
    // the level twice.
    health->Damage(10, nullptr, 0, 0);
    EXPECT_EQ(health->CurrentHealth, 0) << "a hit on the dead is ignored";
    EXPECT_EQ(hurts, 1);
    EXPECT_EQ(deaths, 1);
}

TEST_F(HeroHealthTest, AHitAboveZeroHurtsWithoutKilling) {
    SetHealth(30);
    // 30 less 29.5 leaves half a point, which still counts as alive: health is not rounded down
    // before the check for death.
    health->Damage(29.5f, nullptr, 0.2f, 0.2f);
    EXPECT_FLOAT_EQ(health->CurrentHealth, 0.5f);
    EXPECT_TRUE(health->Invulnerable);
    health->Damage(10, nullptr, 0, 0);
    EXPECT_FLOAT_EQ(health->CurrentHealth, 0.5f) << "still invulnerable";
    // 0.3 seconds runs past the 0.2 passed with the hit.
    Seconds(0.3);
    EXPECT_FALSE(health->Invulnerable);
    EXPECT_EQ(deaths, 0);
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(HeroHealthTest, TheShieldButtonAbsorbsEveryHitForTenSeconds) {
    Player().shield = 1;
    ButtonShield* button = ButtonShield::Instance();
    ASSERT_NE(button, nullptr);
    // The stock was changed behind the button's back, so its label has to be brought up to date by
    // hand.
    button->RefreshText();
    button->OnClick();
    EXPECT_EQ(Player().shield, 0);
    EXPECT_EQ(button->TextAmount->text, "+");
    EXPECT_FALSE(button->button->acceptsInput);
    ASSERT_TRUE(CharacterControllerExtend::Instance()->isUsingShield);
    ASSERT_NE(CharacterControllerExtend::Instance()->shield.Get(), nullptr);
    // Counted from here, so that only the shielded hit is judged and not anything Level 1 did to
    // the hero earlier.
    const int hurtsBefore = hurts;
    Seconds(5);
    health->Damage(50, nullptr, 0, 0);
    EXPECT_EQ(health->CurrentHealth, health->MaximumHealth);
    EXPECT_EQ(hurts, hurtsBefore) << "a shielded hit raises nothing";
    // 5 and 5.2 seconds come to 10.2, just past the ten the shield lasts. The next hit of 10 then
    // goes through in full.
    Seconds(5.2);
    EXPECT_TRUE(button->button->acceptsInput);
    EXPECT_FALSE(CharacterControllerExtend::Instance()->isUsingShield);
    health->Damage(10, nullptr, 0, 0);
    EXPECT_EQ(health->CurrentHealth, health->MaximumHealth - 10);
    button->OnClick();
    EXPECT_FALSE(CharacterControllerExtend::Instance()->isUsingShield) << "no stock: nothing is used";
}

struct PotionCase {
    float maximum, before, after;
};

TEST_F(HeroHealthTest, APotionHealsThirtyPercentInWholePointsAndTopsUp) {
    // Thirty percent of 100 is 30, so 60 becomes 90, 69.5 keeps its half at 99.5, and 75 stops at
    // the maximum. Of 95 it is 28.5, given as 28, so 10 becomes 38. From 66.5 the unrounded 28.5
    // would just reach 95, and the hero ends full, not at the 94.5 that 28 points would give.
    const PotionCase cases[] = {{100, 75, 100}, {100, 60, 90}, {100, 69.5f, 99.5f}, {95, 10, 38}, {95, 66.5f, 95}};
    for (const PotionCase& c : cases) {
        SetHealth(c.before, c.maximum);
        CharacterControllerExtend::Instance()->UsingPotion();
        EXPECT_FLOAT_EQ(health->CurrentHealth, c.after) << c.before << " of " << c.maximum;
    }
}

TEST_F(HeroHealthTest, APotionAtFullHealthIsNotSpentAndAGrantedOneIsStored) {
    Player().potion = 2;
    ButtonPotion* button = ButtonPotion::Instance();
    button->OnClick();
    EXPECT_EQ(Player().potion, 2);
    EXPECT_FALSE(button->isClicked);
    // The hero is still at full health here, so the granted potion goes into the stock, 2 to 3,
    // instead of being drunk.
    button->HandlePlayer();
    EXPECT_EQ(Player().potion, 3) << "the free potion is kept for later";
    EXPECT_EQ(button->TextAmount->text, "3");
    SetHealth(40);
    button->OnClick();
    EXPECT_EQ(Player().potion, 2);
    EXPECT_FLOAT_EQ(health->CurrentHealth, 70);
    EXPECT_TRUE(button->isClicked);
    // The clicked flag holds for about ten seconds after a potion is drunk; 10.1 steps just past
    // that.
    Seconds(10.1);
    EXPECT_FALSE(button->isClicked);
}

struct BuyCase {
    std::string price, percent;
    int purse;
    float before, after;
    int purseAfter;
    const char* toast;
};

TEST_F(HeroHealthTest, BuyingHealthTakesThePriceFromThePurse) {
    // In the last row a price of 20 takes the purse from 100 to 80, and 50 percent of 100 lifts 30
    // to 80. The first row pays the full 50 although only 5 points are missing. A purse of 40
    // cannot cover 50, and a hero at full health is turned away; in both cases health and purse
    // stay as they were and the toast says why.
    const BuyCase cases[] = {
        {"", "", 100, 95, 100, 50, ""},
        {"", "", 100, 50, 80, 50, ""},
        {"", "", 40, 50, 50, 40, "Don't Enough Gold"},
        {"", "", 100, 100, 100, 100, "Full HP"},
        {"20", "50", 100, 30, 80, 80, ""},
    };
    for (const BuyCase& c : cases) {
        qe::Store::SetString(UtilsLocal::GOLD_BUY_HP, c.price);
        qe::Store::SetString(UtilsLocal::PERCENT_REVIVE_HP, c.percent);
        GUIManagerCustom::Instance()->SetPurse(c.purse);
        // Cleared for each row, or a message from the row before could be taken for this one's.
        Toast::Instance()->text->text = "";
        SetHealth(c.before);
        ButtonHPIngame::Instance()->ButtonBuyHP();
        EXPECT_FLOAT_EQ(health->CurrentHealth, c.after) << c.before;
        EXPECT_EQ(GUIManagerCustom::Instance()->Purse(), c.purseAfter);
        EXPECT_EQ(ToastText(), c.toast);
    }
    // The 80 is what the last row leaves in the purse, so a row added after it changes this
    // number.
    EXPECT_EQ(ConnectData::Instance()->MyItem.Gold, 80) << "the purse is banked in the profile gold";
}

TEST_F(HeroHealthTest, TheBuyHealthButtonShowsOnlyInNormalPlayPastLevelTen) {
    EXPECT_FALSE(ButtonHPIngame::ShownInThisLevel());
    // The button is hidden by a scale of zero and stays in the scene, so Instance still finds it.
    EXPECT_EQ(ButtonHPIngame::Instance()->GetTransform().scale.x, 0);
    // Only the static rule is asked again after this change; the button already in the scene is
    // not checked for showing itself.
    qe::Store::SetInt(UtilsLocal::LEVELLAST, 11);
    EXPECT_TRUE(ButtonHPIngame::ShownInThisLevel());
}

TEST_F(HeroHealthTest, AMagnetPickedWhileOneIsOnIsBankedInTheStock) {
    Player().margnet = 1;
    ButtonMargnet* button = ButtonMargnet::Instance();
    button->OnClick();
    EXPECT_TRUE(MargnetItem::isHit);
    EXPECT_EQ(Player().margnet, 0);
    qe::SceneObject& o = world->CreateObject("Magnet");
    auto& item = o.Add<MargnetItem>();
    MargnetItem::isHit = true;  // the item's creation clears the flag; the button's magnet is still on
    // With a magnet already running, the pickup goes to the stock, 0 to 1, instead of starting a
    // second one.
    item.PickBy(hero->Owner());
    EXPECT_EQ(Player().margnet, 1);
    EXPECT_EQ(button->TextAmount->text, "1");
    button->OnClick();
    EXPECT_EQ(Player().margnet, 1) << "not while a magnet is on";
    // Once the ten seconds are over the flag drops, after which the banked magnet is no longer
    // held back by it.
    Seconds(10.2);
    EXPECT_FALSE(MargnetItem::isHit);
}

TEST_F(HeroHealthTest, HeroEightFromItsTenthLevelHealsTwoPerHitUpToATenthOfTheProfileHp) {
    ConnectData& profile = *ConnectData::Instance();
    // A tenth of 400 puts the ceiling for this healing at 40.
    profile.MyItem.Hp = 400;
    profile.TblHeroUse = {{8, 10, 1}};
    auto* collect = hero->Owner().Get<CharacterItemCollect>();
    struct Case {
        int id;
        float before, after;
    };
    // 30 gains the full two points, 39 gains only one because 41 would pass the ceiling, and 40
    // gains nothing. Hero 7 gets no healing even though hero 8 is at level 10 in the profile.
    for (const Case c : {Case{8, 30, 32}, Case{8, 39, 40}, Case{8, 40, 40}, Case{7, 30, 30}}) {
        SetHealth(c.before, 40);
        collect->HandleHero8MaxLevel10(c.id);
        EXPECT_FLOAT_EQ(health->CurrentHealth, c.after) << "hero " << c.id << " at " << c.before;
    }
    profile.TblHeroUse = {{8, 9, 1}};
    SetHealth(30, 40);
    collect->HandleHero8MaxLevel10(8);
    EXPECT_FLOAT_EQ(health->CurrentHealth, 30) << "not below level 10";
}

// IconFor answers through its two output arguments, and returns false for an id without a picture
// so that the caller can leave the scene's icon alone. The ids 0 and 9 check both sides of the
// known range. No world is needed, so this is a plain TEST.
TEST(BulletUIIngameIcon, EachHeroHasItsThrowPictureAndOthersKeepTheScenes) {
    std::string icon;
    float size = 0;
    const std::pair<int, const char*> rows[] = {
        {1, "Skill1"}, {2, "Skill2"}, {5, "Skill2"}, {7, "Skill7"}, {8, "Skill8"}};
    for (const auto& [id, name] : rows) {
        ASSERT_TRUE(BulletUIIngame::IconFor(id, icon, size));
        EXPECT_EQ(icon, name);
        // The size goes with the hero and not with the order of ids: 57 for 2, 5 and 7, 45 for 1
        // and 8.
        EXPECT_FLOAT_EQ(size, id == 2 || id == 5 || id == 7 ? 57 : 45);
    }
    EXPECT_FALSE(BulletUIIngame::IconFor(0, icon, size));
    EXPECT_FALSE(BulletUIIngame::IconFor(9, icon, size));
}

// The two middle rows fix the rule for halves: 125 of 200 is 62.5 and goes down to 62, while 127
// of 200 is 63.5 and goes up to 64. Rounding halves upwards would give 63 for the first. A maximum
// of zero gives "0%" and not the result of a division by zero.
TEST(HealthbarPercentFormat, RoundsToTheNearestWholePercentHalvesToEven) {
    EXPECT_EQ(HealthbarPercent::Format(100, 100), "100%");
    EXPECT_EQ(HealthbarPercent::Format(125, 200), "62%");
    EXPECT_EQ(HealthbarPercent::Format(127, 200), "64%");
    EXPECT_EQ(HealthbarPercent::Format(1, 3), "33%");
    EXPECT_EQ(HealthbarPercent::Format(0, 0), "0%");
}

}  // namespace
}  // namespace game::test
