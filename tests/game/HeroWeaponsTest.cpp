/*
 * Checks the hero's sword combo and knife throws by pressing pad buttons in a running combat
 * world. A press goes through ButtonShotKnife, which counts the steps, and ends in
 * CharacterHandleWeaponCustom holding a fresh weapon, a Blade for an attack or a Thrower for a
 * knife. The tests then let time pass and look at the weapon, the health of the targets and the
 * knife counter. Timing matters throughout, since presses, wind-ups and hits are told apart by
 * fractions of a second.
 */
#include "engine/Pools.h"
#include "engine/ui/UiText.h"
#include "kit/Blade.h"
#include "kit/Shot.h"
#include "kit/Thrower.h"
#include "level/GUIManagerCustom.h"
#include "player/ButtonShotKnife.h"
#include "player/CharacterHandleWeaponCustom.h"
#include "player/CharacterStats.h"
#include "tests/game/HeroCombatFixture.h"

namespace game::test {
namespace {

class HeroWeaponsTest : public HeroCombatWorld {
protected:
    ButtonShotKnife& Handler() { return *hero->Owner().Get<ButtonShotKnife>(); }
    CharacterHandleWeaponCustom& Hand() { return *hero->Owner().Get<CharacterHandleWeaponCustom>(); }
    // Null when the weapon in hand is not a blade. A taken press replaces the weapon, so fetch it
    // again after each tap instead of keeping the pointer.
    kit::Blade* Sword() { return dynamic_cast<kit::Blade*>(Hand().CurrentWeapon); }
    // Damage comes from the selected hero's stats, so the expected health follows the balance
    // tables instead of a fixed number.
    float Attack() const { return static_cast<float>(CharacterStats::SelectedAttack()); }
};

// Each row: seconds after the previous row, whether the press is taken, then the step and the sword's reach.
struct ComboPress {
    double wait;
    bool taken;
    int step;
    float areaWidth, areaOffset, windUp;
};

TEST_F(HeroWeaponsTest, TheComboStepsThroughThreeHitsAndFallsBack) {
    // The waits add up: the ignored press comes 0.2 s after the first and the next one 0.55 s
    // after it, past the 0.5 s delay. The ignored row repeats the first row's values because a
    // refused press must leave both the step and the sword alone.
    const ComboPress rows[] = {
        {0.0, true, 1, 1.87f, 1.69f, 0.3f},   // first hit
        {0.2, false, 1, 1.87f, 1.69f, 0.3f},  // inside the 0.5 s delay: ignored
        {0.35, true, 2, 1.87f, 1.69f, 0.3f},  // second hit
        {0.35, true, 3, 3.0f, 2.3f, 1.0f},    // the third: long reach, long wind-up
        {1.05, true, 1, 1.87f, 1.69f, 0.3f},  // a fourth press inside the combo window starts over
        {1.6, true, 1, 1.87f, 1.69f, 0.3f},   // 1.6 s later: first hit again, small area
    };
    for (const ComboPress& row : rows) {
        Seconds(row.wait);
        // Remembered so that a taken press can be told from a refused one by whether the weapon
        // object has changed.
        kit::Weapon* held = Hand().CurrentWeapon;
        Tap(&PadInput::attack);
        EXPECT_EQ(Hand().CurrentWeapon != held, row.taken) << "a taken press holds a fresh weapon";
        EXPECT_EQ(Handler().countNormalAtk, row.step);
        ASSERT_NE(Sword(), nullptr);
        EXPECT_FLOAT_EQ(Sword()->AreaSize.x, row.areaWidth);
        EXPECT_FLOAT_EQ(Sword()->AreaSize.y, 2.29f);
        EXPECT_FLOAT_EQ(Sword()->AreaOffset.x, row.areaOffset);
        EXPECT_FLOAT_EQ(Sword()->DelayBeforeUse, row.windUp);
    }
}

TEST_F(HeroWeaponsTest, TheSwordHurtsAHealthOnTheEnemyLayerOnceAfterItsWindUp) {
    kit::Health& enemy = Target(HeroAt() + qe::Vec2{1.6f, 0.8f});
    // Stands on the very same spot as the enemy, so only its layer can spare it.
    kit::Health& friendly = Target(HeroAt() + qe::Vec2{1.6f, 0.8f}, kit::Layers::Default);
    Tap(&PadInput::attack);
    // The checks fall at about 0.2 s, 0.5 s and 1.0 s after the press: before the 0.3 s wind-up
    // ends, after the hit, and late enough to catch an unwanted second hit.
    Seconds(0.2);
    EXPECT_FLOAT_EQ(enemy.CurrentHealth, 100) << "not before the 0.3 s wind-up";
    Seconds(0.3);
    EXPECT_FLOAT_EQ(enemy.CurrentHealth, 100 - Attack());
    Seconds(0.5);
    EXPECT_FLOAT_EQ(enemy.CurrentHealth, 100 - Attack()) << "one swing, one hit";
    EXPECT_FLOAT_EQ(friendly.CurrentHealth, 100) << "only the enemy layer is hit";
    EXPECT_TRUE(Hand().isShoot == false) << "the attack is over after its reset time";
}

TEST_F(HeroWeaponsTest, WithoutKnivesTheThrowButtonDoesNothing) {
    game->bullet = 0;
    // With no knives left the press must not even swap the sword for a thrower, so the weapon in
    // hand has to be the same object afterwards.
    kit::Weapon* held = Hand().CurrentWeapon;
    Tap(&PadInput::thrown);
    Seconds(0.5);
    EXPECT_EQ(Hand().CurrentWeapon, held) << "no weapon change";
    EXPECT_EQ(Handler().countNormalShoot, 0);
    EXPECT_EQ(game->bullet, 0);
    EXPECT_FALSE(Hand().isShoot);
}

TEST_F(HeroWeaponsTest, AThrownKnifeFliesToTheEnemyAndTheCounterNeverGoesBelowZero) {
    game->bullet = 2;
    kit::Health& enemy = Target(HeroAt() + qe::Vec2{5, 0.8f});
    Tap(&PadInput::thrown);
    EXPECT_EQ(game->bullet, 1);
    EXPECT_EQ(GUIManagerCustom::Instance()->bulletsText->text, "1");
    ASSERT_NE(dynamic_cast<kit::Thrower*>(Hand().CurrentWeapon), nullptr);
    // Gives the knife time to cover the 5 units to the target.
    Seconds(0.8);
    EXPECT_FLOAT_EQ(enemy.CurrentHealth, 100 - Attack());
    Tap(&PadInput::thrown);
    EXPECT_EQ(game->bullet, 0);
    Seconds(0.5);
    // The third press finds the counter at 0, where it has to stay; the on-screen text must agree
    // with it.
    Tap(&PadInput::thrown);
    EXPECT_EQ(game->bullet, 0);
    EXPECT_EQ(GUIManagerCustom::Instance()->bulletsText->text, "0");
}

TEST_F(HeroWeaponsTest, TheThirdThrowPlaysAsAFirstAndTheNextPressIsTakenAtOnce) {
    game->bullet = 5;
    Tap(&PadInput::thrown);
    Seconds(0.45);
    Tap(&PadInput::thrown);
    EXPECT_EQ(Handler().countNormalShoot, 2);
    Seconds(0.45);
    Tap(&PadInput::thrown);
    EXPECT_EQ(Handler().countNormalShoot, 1);
    // No delay is left after the third throw, so the tap that follows without any wait also
    // counts: 5 knives less 4 throws leaves 1.
    EXPECT_LE(Handler().timeDelayClickShoot, 0);
    Tap(&PadInput::thrown);
    EXPECT_EQ(game->bullet, 1) << "four knives thrown";
}

TEST_F(HeroWeaponsTest, FacingLeftTheHeroHoldsAFlippedWeaponAfterEveryChange) {
    input.x = -1;
    Frames(6);
    input.x = 0;
    // Lets the hero come to rest after the stick is released. The target is placed from HeroAt, so
    // a hero still sliding would throw off the distance.
    Frames(20);
    ASSERT_FALSE(hero->IsFacingRight());
    kit::Health& enemy = Target(HeroAt() + qe::Vec2{-1.6f, 0.8f});
    Tap(&PadInput::attack);
    ASSERT_NE(Sword(), nullptr);
    EXPECT_TRUE(Sword()->Flipped());
    // The flipped flag alone is not enough: the damage area itself has to lie on the hero's left.
    EXPECT_LT(Sword()->Area()->GetTransform().Position().x, HeroAt().x);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(enemy.CurrentHealth, 100 - Attack());
    game->bullet = 1;
    Tap(&PadInput::thrown);
    auto* thrower = dynamic_cast<kit::Thrower*>(Hand().CurrentWeapon);
    ASSERT_NE(thrower, nullptr);
    EXPECT_TRUE(thrower->Flipped());
    // The projectile is looked up two frames after the press, once the thrower has released it.
    Frames(2);
    ASSERT_NE(thrower->LastProjectile(), nullptr);
    EXPECT_LT(thrower->LastProjectile()->Get<kit::Shot>()->Direction().x, 0);
}

}  // namespace
}  // namespace game::test
