/*
 * Runs melee and thrown weapons from a button tap to the damage they deal. Templates registered by
 * name build the weapons and the shot; the character's hand takes its weapon from such a name, and
 * the tests then tap the button, let frames pass and read the weapon's state, the target's health
 * or the shot. Frame counts stand for time, so a changed delay, speed or distance means checking
 * them again.
 */
#include "engine/Pools.h"
#include "engine/Resources.h"
#include "engine/physics/DiscCollider.h"
#include "kit/Blade.h"
#include "kit/CharacterHandleWeapon.h"
#include "kit/DamageOnTouch.h"
#include "kit/Health.h"
#include "kit/Shot.h"
#include "kit/Thrower.h"
#include "tests/kit/KitFixture.h"

namespace kit::test {
namespace {

// A character with a weapon hand, two plain healths in front of it (one on the enemy layer, one not), and
// weapon templates of the kit's own: a blade with a wind-up, and a thrower of pooled shots.
class WeaponTest : public KitWorld {
protected:
    WeaponTest() {
        qe::Resources::RegisterTemplate("Test/Blade", [](qe::SceneObject& o) {
            auto& blade = o.Add<Blade>();
            blade.AreaSize = {1.5f, 1.5f};
            blade.AreaOffset = {1.2f, 0.7f};
            blade.DelayBeforeUse = 0.2f;
            blade.DamageCaused = 7;
        });
        qe::Resources::RegisterTemplate("Test/Thrower", [](qe::SceneObject& o) {
            auto& thrower = o.Add<Thrower>();
            // The thrower refers to its shot by template name, so this string must match the one
            // registered below.
            thrower.ProjectileTemplate = "Test/Shot";
            thrower.SpawnOffset = {0.5f, 0.7f, 0};
        });
        qe::Resources::RegisterTemplate("Test/Shot", [](qe::SceneObject& o) {
            o.SetLayer(Layers::PlayerAttack);
            o.Add<qe::DiscCollider>(0.25f).SetTrigger(true);
            auto& damage = o.Add<DamageOnTouch>();
            damage.DamageCaused = 5;
            damage.TargetLayerMask = qe::LayerSet{Layers::Enemies};
            damage.invincibilityDuration = 0;
            o.Add<Shot>().Speed = 12;
        });
    }
    void Build(const char* weapon, bool facingRight = true) {
        character = &Hero({5, 2});
        character->Face(facingRight);
        hand = &character->Owner().Add<CharacterHandleWeapon>();
        // The name is set after the component is added but before a frame runs, so it is in place
        // when the hand takes up its first weapon.
        hand->InitialWeapon = weapon;
        Frames(2);
    }
    Health& Target(qe::Vec2 at, int layer) {
        qe::SceneObject& o = world.CreateObject("Target");
        o.SetLayer(layer);
        o.GetTransform().pos = {at.x, at.y, 0};
        o.Add<qe::RectCollider>(qe::Vec2{0.8f, 1.4f});
        auto& health = o.Add<Health>();
        // All three are set to 100, so a hit of 7 reads as 93 whichever of them the component
        // starts from.
        health.InitialHealth = health.MaximumHealth = health.CurrentHealth = 100;
        health.FlickerSpriteOnHit = false;
        return health;
    }
    void Shoot() {
        // One frame follows the tap so that the hand has read it by the time the caller looks.
        inputManager->TapShootButton();
        Frames(1);
    }

    Character* character = nullptr;
    CharacterHandleWeapon* hand = nullptr;
};

TEST_F(WeaponTest, ABladeHurtsEachHealthOnItsLayersOnceAfterItsWindUp) {
    Build("Test/Blade");
    // Measured from the hero at (5, 2), the hit area centres on (6.2, 2.7) and reaches 0.75 each
    // way, x 5.45 to 6.95. Both targets stand on the same spot inside it, so only their layers
    // tell them apart.
    Health& enemy = Target({6.3f, 2.7f}, Layers::Enemies);
    Health& other = Target({6.3f, 2.7f}, Layers::Default);
    Frames(1);
    Shoot();
    EXPECT_EQ(hand->CurrentWeapon->weaponState.Current(), WeaponState::DelayBeforeUse);
    Frames(6);
    EXPECT_FLOAT_EQ(enemy.CurrentHealth, 100) << "not during the wind-up";
    Frames(20);
    EXPECT_FLOAT_EQ(enemy.CurrentHealth, 93);
    EXPECT_FLOAT_EQ(other.CurrentHealth, 100);
    EXPECT_EQ(hand->CurrentWeapon->weaponState.Current(), WeaponState::Idle);
    Shoot();
    Frames(30);
    EXPECT_FLOAT_EQ(enemy.CurrentHealth, 86) << "one hit per use";
}

TEST_F(WeaponTest, AWeaponHeldFacingLeftIsFlippedAndFollowsEveryTurn) {
    Build("Test/Blade", false);
    ASSERT_NE(hand->CurrentWeapon, nullptr);
    EXPECT_TRUE(hand->CurrentWeapon->Flipped());
    hand->ChangeWeapon("Test/Blade");
    EXPECT_TRUE(hand->CurrentWeapon->Flipped()) << "a fresh weapon is flipped at once";
    // A turn is given a frame to reach the held weapon, while the fresh weapon above is checked
    // with no frame at all.
    character->Face(true);
    Frames(1);
    EXPECT_FALSE(hand->CurrentWeapon->Flipped());
    // Mirrored, the hit area centres on 5 - 1.2 = 3.8, so a target at 3.7 is well inside.
    Health& behind = Target({3.7f, 2.7f}, Layers::Enemies);
    character->Face(false);
    Frames(1);
    Shoot();
    Frames(30);
    EXPECT_FLOAT_EQ(behind.CurrentHealth, 93) << "the hit area is mirrored to the left";
}

TEST_F(WeaponTest, AThrownShotFliesHurtsTheFirstEnemyAndGoesBackToItsPool) {
    qe::Pools::Configure("Bullet", 4);
    Build("Test/Thrower");
    // The shot starts at x 5 + 0.5 = 5.5 and y 2 + 0.7 = 2.7, level with this enemy, whose near
    // edge is at 10 - 0.4 = 9.6.
    Health& enemy = Target({10, 2.7f}, Layers::Enemies);
    Shoot();
    Frames(2);
    auto* thrower = dynamic_cast<Thrower*>(hand->CurrentWeapon);
    ASSERT_TRUE(thrower && thrower->LastProjectile());
    qe::SceneObject* shot = thrower->LastProjectile();
    EXPECT_NEAR(shot->GetTransform().Position().x, 5.5f, 0.5f);
    Frames(40);
    EXPECT_FLOAT_EQ(enemy.CurrentHealth, 95);
    // The pointer taken before the hit is read again, which relies on the pool keeping the object
    // instead of destroying it.
    EXPECT_FALSE(shot->IsLive()) << "back in the pool after the hit";
}

TEST_F(WeaponTest, AShotThatMeetsNothingEndsWithItsLifeTime) {
    qe::Pools::Configure("Bullet", 4);
    Build("Test/Thrower", false);
    Shoot();
    Frames(2);
    qe::SceneObject* shot = dynamic_cast<Thrower*>(hand->CurrentWeapon)->LastProjectile();
    ASSERT_NE(shot, nullptr);
    EXPECT_LT(shot->Get<Shot>()->Direction().x, 0) << "thrown the way the character faces";
    // The shot template sets no life time, so the default of Shot decides: alive 1 + 2 + 60 = 63
    // frames after the tap, gone by 83.
    Frames(60);
    EXPECT_TRUE(shot->IsLive());
    Frames(20);
    EXPECT_FALSE(shot->IsLive());
}

}  // namespace
}  // namespace kit::test
