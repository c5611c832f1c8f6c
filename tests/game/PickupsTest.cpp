/*
 * Places pickups on or near the hero in a running world and checks what each one does once
 * touched. A test places the pickup, ticks a few frames so that physics can report the overlap,
 * then reads the effect from the game counters, the GUI, the player data or the hero's components.
 * Several effects live in static flags, which the tests set or clear themselves.
 */
#include "core/DataManager.h"
#include "engine/Time.h"
#include "engine/physics/DiscCollider.h"
#include "engine/ui/UiText.h"
#include "kit/CharacterJump.h"
#include "level/GUIManagerCustom.h"
#include "player/Coin.h"
#include "player/ItemPlayerFly.h"
#include "player/MargnetItem.h"
#include "player/PieceHand.h"
#include "player/ShieldItem.h"
#include "player/SwordItem.h"
#include "player/TimeModifier.h"
#include "tests/game/HeroCombatFixture.h"

namespace game::test {
namespace {

class PickupsTest : public HeroCombatWorld {
protected:
    // Builds a trigger disc on the items layer. The pickup component is added last, so it joins an
    // object whose tag, layer, position and collider are already set.
    template <class T>
    T& Place(qe::Vec2 at, const char* tag = "Item") {
        qe::SceneObject& o = world->CreateObject("Pickup");
        o.SetTag(tag);
        o.SetLayer(kit::Layers::Items);
        o.GetTransform().SetPosition({at.x, at.y, 0});
        o.Add<qe::DiscCollider>(0.4f).SetTrigger(true);
        return o.Add<T>();
    }
    // A point 0.7 above the hero's position. A disc of radius 0.4 placed there spans heights 0.3
    // to 1.1, well within the hero's body.
    qe::Vec2 Chest() const { return HeroAt() + qe::Vec2{0, 0.7f}; }
    static float Distance(const qe::Component& c, qe::Vec2 to) {
        const qe::Vec2 d = c.GetTransform().Position().XY() - to;
        return std::hypot(d.x, d.y);
    }
};

TEST_F(PickupsTest, AKnifeCoinAddsAThrowAndNoGoldAndACoinAddsItsPoints) {
    game->bullet = 0;
    const int purse = GUIManagerCustom::Instance()->Purse();
    Coin& knife = Place<Coin>(Chest());
    // The type is changed before the first tick, so the coin is already a knife when the hero
    // touches it.
    knife.typeItem = TypeItem::Bullet;
    Frames(2);
    EXPECT_EQ(game->bullet, 1);
    EXPECT_EQ(GUIManagerCustom::Instance()->bulletsText->text, "1");
    EXPECT_EQ(GUIManagerCustom::Instance()->Purse(), purse);
    Place<Coin>(Chest());
    Frames(2);
    // The purse grows by the coin's points, while game->gold counts coins: it stands at 1 after
    // both pickups, so the knife was not counted.
    EXPECT_EQ(GUIManagerCustom::Instance()->Purse(), purse + 10);
    EXPECT_EQ(game->gold, 1);
}

// Without a magnet nothing moves; with one, coins come from 10 units and sword tokens from 6.
TEST_F(PickupsTest, TheMagnetPullsCoinsFromTenUnitsAndSwordsFromSix) {
    const qe::Vec2 at = Chest();
    // The offsets lie on either side of the two ranges. The coins are about 9.49 and 10.5 units
    // away, around the limit of 10; the tokens are about 5.59 and 6.5 units away, around the limit
    // of 6.
    Coin& nearCoin = Place<Coin>(at + qe::Vec2{9, 3});
    Coin& farCoin = Place<Coin>(at + qe::Vec2{10.5f, 0});
    SwordItem& nearSword = Place<SwordItem>(at + qe::Vec2{5.5f, 1});
    SwordItem& farSword = Place<SwordItem>(at + qe::Vec2{0, 6.5f});
    const float d[] = {Distance(nearCoin, at), Distance(farCoin, at), Distance(nearSword, at), Distance(farSword, at)};
    Frames(30);
    EXPECT_FLOAT_EQ(Distance(nearCoin, at), d[0]) << "no magnet, no pull";
    EXPECT_FLOAT_EQ(Distance(nearSword, at), d[2]);
    // The flag is set directly, so the pull is tested without collecting a magnet.
    MargnetItem::isHit = true;
    Frames(6);
    EXPECT_LT(Distance(nearCoin, at), d[0] - 1);
    EXPECT_FLOAT_EQ(Distance(farCoin, at), d[1]);
    EXPECT_LT(Distance(nearSword, at), d[2] - 0.5f);
    EXPECT_FLOAT_EQ(Distance(farSword, at), d[3]);
    // The flag is static and would leave the magnet on for whatever runs next in this process.
    MargnetItem::isHit = false;
}

TEST_F(PickupsTest, ASwordTokenIsPickedOnlyByTheHero) {
    int swords = game->Swords;
    // Twenty units keep the hero out of reach while another character stands on the token.
    SwordItem& token = Place<SwordItem>({HeroAt().x + 20, HeroAt().y + 0.5f});
    qe::SceneObject& other = world->CreateObject("Walker");
    other.SetTag("Enemies");
    other.GetTransform().SetPosition(token.GetTransform().Position());
    other.Add<qe::RectCollider>(qe::Vec2{1, 1});
    other.Add<kit::PlatformController>();
    // The walker is a full character with a collider and a controller, so only its being an AI and
    // not the hero sets it apart.
    other.Add<kit::Character>().characterType = kit::CharacterType::AI;
    Frames(3);
    EXPECT_EQ(game->Swords, swords);
    EXPECT_TRUE(token.Owner().IsLive());
    hero->Controller()->Teleport({token.GetTransform().Position().x, HeroAt().y});
    Frames(3);
    EXPECT_EQ(game->Swords, swords + 1);
}

TEST_F(PickupsTest, AHandPieceIsRecordedOnceWithItsLevel) {
    // The selected level has to be set before the touch, because it is what gets stored next to
    // the piece.
    DataManager::LevelSelect = 4;
    PieceHand& first = Place<PieceHand>(Chest());
    first.Id = 2;
    Frames(2);
    // The second piece appears only after the first has been recorded, so it meets an id already
    // in the list. The two lists run in parallel: piece 2 and level 4 share index 0, and neither
    // list may grow.
    PieceHand& again = Place<PieceHand>(Chest());
    again.Id = 2;
    Frames(2);
    const PlayerData& data = DataManager::Instance()->playerData;
    EXPECT_EQ(data.pieceHand, std::vector<int>{2});
    EXPECT_EQ(data.levelCPHand, std::vector<int>{4});
    EXPECT_TRUE(GUIManagerCustom::Instance()->Hand->IsLive());
}

TEST_F(PickupsTest, TheFlyPickupAllowsEndlessAirJumpsForTheRestOfTheLevel) {
    auto* jump = hero->Owner().Get<kit::CharacterJump>();
    Place<ItemPlayerFly>(Chest());
    Frames(2);
    EXPECT_TRUE(ItemPlayerFly::isHit);
    EXPECT_EQ(jump->JumpRestrictions, kit::JumpBehavior::CanJumpAnywhereAnyNumberOfTimes);
    // A respawn sets the hero up again, which must not bring back the usual jump limit.
    hero->RespawnAt(hero->GetTransform().Position(), true);
    EXPECT_EQ(jump->JumpRestrictions, kit::JumpBehavior::CanJumpAnywhereAnyNumberOfTimes) << "kept after a respawn";
}

TEST_F(PickupsTest, AShieldPickupMakesTheHeroUntouchableForItsTime) {
    auto* health = hero->Owner().Get<kit::Health>();
    ShieldItem& shield = Place<ShieldItem>(Chest());
    Frames(3);
    EXPECT_TRUE(ShieldItem::isCollectShield);
    EXPECT_TRUE(health->Invulnerable);
    // The pickup is no longer live while its effect goes on.
    EXPECT_FALSE(shield.Owner().IsLive());
    Seconds(10.1);
    EXPECT_FALSE(health->Invulnerable);
    ShieldItem::isCollectShield = false;
}

TEST_F(PickupsTest, TheHourglassSlowsTheGameForItsDurationOfRealTimeAndGoes) {
    TimeModifier& slow = Place<TimeModifier>(Chest());
    Frames(2);
    EXPECT_FLOAT_EQ(qe::Time::Scale(), 0.5f);
    // The slowdown is timed in real time. After 2 + 50 = 52 frames, about 0.87 s, it still holds;
    // after 72 frames, 1.2 s, it is over. At half speed those 72 frames are only 0.6 s of game
    // time, so a timer running on game time would still have been going.
    Frames(50);
    EXPECT_FLOAT_EQ(qe::Time::Scale(), 0.5f) << "a second of real time at half speed";
    Frames(20);
    EXPECT_FLOAT_EQ(qe::Time::Scale(), 1.0f);
    EXPECT_FALSE(slow.Owner().IsLive());
}

}  // namespace
}  // namespace game::test
