/*
 * Plays the hazards, doors and moving platforms of the "Test Traps" scene and checks when they act
 * and what they do to the hero. The fixture opens that scene and counts player-death events from
 * the event bus in deaths, which the lethal traps are judged by. A test usually looks up a trap in
 * the scene, places the hero and steps simulated time. The box, switch, door and dead-line tests
 * call the sensor handlers directly instead, so a contact begins or continues at a chosen moment.
 * The ground-look and magic-door tests need no scene, as they query static lookups.
 */
#include "enemies/traps/BoxBreak.h"
#include "enemies/traps/BoxJump.h"
#include "enemies/traps/DeadLine.h"
#include "enemies/traps/Door.h"
#include "enemies/traps/DoorKey.h"
#include "enemies/traps/Lazer.h"
#include "enemies/traps/MagicDoor.h"
#include "enemies/traps/ManagerTerrain.h"
#include "enemies/traps/Pillar.h"
#include "enemies/traps/PlatformBlink.h"
#include "enemies/traps/PlatformControl.h"
#include "enemies/traps/StoneFall.h"
#include "engine/EventBus.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RectCollider.h"
#include "kit/Blade.h"
#include "kit/EngineEvent.h"
#include "kit/Health.h"
#include "kit/MovingPlatform.h"
#include "level/PopupManager.h"
#include "level/PopupType.h"
#include "player/Coin.h"
#include "player/HeroBuilder.h"
#include "tests/game/EnemyTestSupport.h"

namespace game::test {
namespace {

// Samples both sides of a change of look. Index 22 is level 20 and still gives look 0, while index
// 23 is level 21 and gives look 1. Index 2 would be level 0, so it expects -1, which is no look.
TEST(ManagerTerrainTest, TheGroundLookChangesEveryTwentyLevelsAndTenInTheOtherModes) {
    struct Case {
        int sceneIndex;
        PlayMode mode;
        int index;
    };
    // Normal level n is at build index n + 2; the last level of a chapter keeps that chapter's look.
    const Case cases[] = {
        {2, PlayMode::PlayNormal, -1},      {3, PlayMode::PlayNormal, 0},       {22, PlayMode::PlayNormal, 0},
        {23, PlayMode::PlayNormal, 1},      {42, PlayMode::PlayNormal, 1},      {62, PlayMode::PlayNormal, -1},
        {225, PlayMode::PlayChallengen, 0}, {244, PlayMode::PlayChallengen, 2}, {300, PlayMode::PlayChallengen, -1}};
    for (const Case& c : cases) EXPECT_EQ(ManagerTerrain::IndexFor(c.sceneIndex, c.mode, 3), c.index) << c.sceneIndex;
}

// The name has to match exactly, including case: "door1" finds nothing although "Door1" does. A
// name that is not found gives a result that tests false, and so does the empty name.
TEST(MagicDoorTest, OnlyTheFourNamedDoorsLeadAnywhere) {
    EXPECT_EQ(MagicDoor::Exit("Door1")->first, "Door2");
    EXPECT_EQ(MagicDoor::Exit("Door2")->second, (qe::Vec3{-1, 0, 0}));
    EXPECT_EQ(MagicDoor::Exit("Door3")->second, (qe::Vec3{2, 0, 0}));
    EXPECT_EQ(MagicDoor::Exit("Door4")->first, "Door3");
    for (const char* name : {"Door5", "door1", "MagicDoor", ""}) EXPECT_FALSE(MagicDoor::Exit(name)) << name;
}

class TrapTest : public EnemyLevel {
protected:
    // The listener goes in before the scene opens, so a death while it opens would be counted as
    // well.
    void SetUp() override {
        EnemyLevel::SetUp();
        qe::EventBus::Listen<kit::EngineEvent>(this, [this](kit::EngineEvent e) {
            if (e.EventType == kit::EngineEventType::PlayerDeath) ++deaths;
        });
        Open("Test Traps");
    }
    // The listener holds a pointer to this fixture, so it has to be removed before the fixture is
    // destroyed. Doing it ahead of the base teardown also keeps events raised there from being
    // counted.
    void TearDown() override {
        qe::EventBus::StopListening<kit::EngineEvent>(this);
        EnemyLevel::TearDown();
    }
    // Stands for the hero's body when a test hands a contact to a sensor by hand.
    qe::Collider& HeroBox() const { return *Hero()->Owner().Get<qe::Collider>(); }
    float HeroHealth() const { return Hero()->Owner().Get<kit::Health>()->CurrentHealth; }

    // Starts at zero in each test, because GoogleTest builds a new fixture object for every one.
    int deaths = 0;
};

TEST_F(TrapTest, APillarKillsAHeroPinnedOnTheGroundButNotOneInTheAir) {
    Pillar* pillar = First<Pillar>();
    ASSERT_NE(pillar, nullptr);
    // Held still so that the pillar is only where the test puts it.
    pillar->Owner().Get<kit::MovingPlatform>()->canMove = false;
    // The position is the middle of the box, so a height of 2 puts the lower edge 1 below it and a
    // width of 3 puts the sides 1.5 to the left and right.
    pillar->Owner().Get<qe::RectCollider>()->SetSize({3, 2});
    // The ground is at y 4 and a hero's position is at his feet, so this is the height of his head
    // while he stands.
    const float head = 4 + HeroBuilder::kBoxSize.y;
    // Its edge a tile over the head of a hero on the ground: out of the rays' reach until he jumps.
    pillar->GetTransform().SetPosition({21, head + 1 + 1, 0});
    PutHero({21, 4});
    Seconds(0.5f);
    ASSERT_TRUE(Hero()->Controller()->State.Grounded);
    // The jump is made by setting an upward speed directly, without going through the input.
    Hero()->Controller()->SetSpeed({0, 9});
    // Looks at the head on every one of 40 frames, because he rises and falls again within them.
    // Half a unit above standing height is enough to count as reached.
    bool reached = false;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        reached = reached || Hero()->GetTransform().Position().y + HeroBuilder::kBoxSize.y > head + 0.5f;
    }
    EXPECT_TRUE(reached) << "the jump took the hero up into the rays";
    EXPECT_EQ(deaths, 0) << "jumping into the pillar from below does no harm";
    // The pillar is centred at x 21 and is 3 wide: 21 - 1.5 = 19.5.
    const float left = 19.5f;
    EXPECT_NEAR(pillar->Owner().Get<qe::Collider>()->WorldBounds().min.x, left, 1e-4f);
    // Five rays split the width of 3 into six gaps of 0.5, so none starts on a corner of the box.
    const float expected[] = {0.5f, 1.0f, 1.5f, 2.0f, 2.5f};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(pillar->RayOrigin(i).x - left, expected[i], 1e-4f) << i;
    // Lowered to just over the head of the hero back on the ground.
    Seconds(0.5f);
    // Being grounded is what differs from the jump, so it is confirmed before the pillar comes
    // down.
    ASSERT_TRUE(Hero()->Controller()->State.Grounded);
    // The lower edge ends 0.3 above his head, since the added 1 is half the pillar's height.
    pillar->GetTransform().SetPosition({21, head + 0.3f + 1, 0});
    Frames(3);
    // Three frames under the pillar still raise a single death.
    EXPECT_EQ(deaths, 1);
}

TEST_F(TrapTest, AStoneWaitsWhileTheHeroIsFarToItsLeftThenFallsAndStaysDown) {
    StoneFall* stone = First<StoneFall>();
    ASSERT_NE(stone, nullptr);
    // The exact starting position, compared without tolerance below: a waiting stone must not move
    // at all.
    const qe::Vec3 held = stone->GetTransform().Position();
    // Well out of its reach, and clear of the spikes further left.
    PutHero({held.x - stone->distance - 4, 4});
    Seconds(3);
    EXPECT_FALSE(stone->Falling());
    EXPECT_EQ(stone->GetTransform().Position(), held);
    // 1.5 inside the trigger distance, which sets the stone off while the hero is still to its
    // left. The death count at the end shows that it misses him.
    PutHero({held.x - stone->distance + 1.5f, 4});
    Seconds(2.5f);
    EXPECT_TRUE(stone->Landed());
    const qe::Vec3 landed = stone->GetTransform().Position();
    // A resting stone has its centre one radius above the ground at y 4.
    EXPECT_NEAR(landed.y, 4 + stone->radius, 0.3f) << "it lies on the ground";
    Seconds(2);
    EXPECT_EQ(stone->GetTransform().Position(), landed) << "once down it stays down";
    EXPECT_EQ(deaths, 0);
}

// The hero stands straight below the stone. The loop ends on the first death or after 150 frames,
// so a stone that misses fails the test and does not hang it.
TEST_F(TrapTest, AFallingStoneOnTheHerosHeadKillsHim) {
    StoneFall* stone = First<StoneFall>();
    PutHero({stone->GetTransform().Position().x, 4});
    for (int i = 0; i < 150 && deaths == 0; ++i) Frames(1);
    EXPECT_EQ(deaths, 1);
}

TEST_F(TrapTest, ABoxOfTwoHitsBreaksOnTheSecondFromBelowOrBySwordAndOnlyThenDropsItsItem) {
    BoxBreak* box = First<BoxBreak>();
    ASSERT_NE(box, nullptr);
    box->NumberOfAllowedHits = 2;
    // Run again by hand after the allowance is changed, so that the box counts down from two.
    box->OnStart();
    // This reference tests false once the object is destroyed, which is how the end of the test
    // sees that the crate is gone. A plain pointer could not tell.
    const qe::Ref<qe::SceneObject> crate(&box->Owner());
    PutHero({box->GetTransform().Position().x, 4});
    Frames(1);
    qe::SceneObject& above = world->CreateObject("Stray");
    above.GetTransform().SetPosition(box->GetTransform().Position() + qe::Vec3{0, 2, 0});
    auto& strayBox = above.Add<qe::RectCollider>(qe::Vec2{1, 1});
    box->OnSensorEnter(strayBox);  // neither from below nor a sword: no hit
    EXPECT_EQ(box->HitsLeft(), 2);
    // Beside the crate, feet below its middle but head above it: walking into it is no hit from below.
    const qe::Vec3 middle = box->GetTransform().Position();
    PutHero({middle.x - 1.2f, middle.y - 0.3f});
    box->OnSensorEnter(HeroBox());
    EXPECT_EQ(box->HitsLeft(), 2) << "a touch from the side";
    // On the ground directly under the crate, the same contact now counts as a hit.
    PutHero({middle.x, 4});
    box->OnSensorEnter(HeroBox());
    EXPECT_EQ(box->HitsLeft(), 1) << "a head under it";
    EXPECT_FALSE(box->Broken());
    // The item must not drop on the first of the two hits.
    EXPECT_TRUE(world->FindAll<Coin>().empty());
    // The hero's own swing, the area his sword opens, is what strikes it in play.
    const std::vector<kit::Blade*> blades = world->FindAll<kit::Blade>();
    ASSERT_FALSE(blades.empty());
    ASSERT_NE(blades.front()->Area(), nullptr);
    kit::BladeArea& swing = *blades.front()->Area();
    qe::Collider& reach = *swing.Owner().Get<qe::Collider>();
    // The swing is closed first, so that the contact begins with a sword at rest.
    swing.Close();
    box->OnSensorEnter(reach);
    box->OnSensorStay(reach);
    EXPECT_FALSE(box->Broken()) << "a sword at rest against it";
    swing.Open();
    // Only a continuing contact is reported here, because the sword was already touching when the
    // swing opened. A box that looked at the start of a contact alone would miss this hit. It is
    // the second one, after the head from below, and breaks the box.
    box->OnSensorStay(reach);
    EXPECT_TRUE(box->Broken()) << "a swing opened while resting against it";
    // The frame lets the removal of the box and the drop of its item take effect.
    Frames(1);
    EXPECT_FALSE(crate) << "the box is gone";
    EXPECT_EQ(world->FindAll<Coin>().size(), 1u) << "its item, once";
}

TEST_F(TrapTest, TheHerosSwingStrikesASwitchAndItsSignalUnlocksTheDoorNamingIt) {
    Door* door = First<Door>();
    ASSERT_NE(door, nullptr);
    // The scene's door has to wait for the same word that the switch is given below, otherwise the
    // strike would unlock nothing.
    ASSERT_EQ(door->opensWith, "gold");
    qe::SceneObject& lever = world->CreateObject("Switch");
    auto& control = lever.Add<PlatformControl>();
    // Set before the first frame runs the new switch.
    control.signal = "gold";
    Frames(1);
    const std::vector<kit::Blade*> blades = world->FindAll<kit::Blade>();
    ASSERT_FALSE(blades.empty());
    ASSERT_NE(blades.front()->Area(), nullptr);
    kit::BladeArea& swing = *blades.front()->Area();
    qe::Collider& reach = *swing.Owner().Get<qe::Collider>();
    EXPECT_FALSE(door->Unlocked());
    control.OnSensorEnter(HeroBox());
    swing.Close();
    control.OnSensorEnter(reach);
    control.OnSensorStay(reach);
    EXPECT_FALSE(door->Unlocked()) << "neither the hero's body nor his sword carried past is a strike";
    swing.Open();
    // The swing opens during a contact that has already begun, and two reports of that contact
    // must add up to one strike.
    control.OnSensorStay(reach);
    control.OnSensorStay(reach);
    EXPECT_TRUE(door->Unlocked()) << "the sword's swing";
    EXPECT_EQ(control.Strikes(), 1) << "once a swing";
    // Closing and opening again makes a new swing, so the sword can strike again without leaving
    // the switch.
    swing.Close();
    control.OnSensorStay(reach);
    swing.Open();
    control.OnSensorStay(reach);
    EXPECT_EQ(control.Strikes(), 2) << "the next swing";
}

TEST_F(TrapTest, AFallThroughTheLineWithHealthLeftReturnsTheHeroAfterASecond) {
    DeadLine* line = First<DeadLine>();
    ASSERT_NE(line, nullptr);
    // Any health above zero takes the path that returns the hero; the next test covers zero.
    Hero()->Owner().Get<kit::Health>()->CurrentHealth = 50;
    line->OnSensorEnter(HeroBox());
    Seconds(0.9f);
    // At 0.9 s he must not be back yet, and at 1.1 s he must be, which brackets the delay of one
    // second.
    EXPECT_GT(std::abs(Hero()->GetTransform().Position().x - line->pointRevert.x), 0.5f);
    Seconds(0.2f);
    EXPECT_NEAR(Hero()->GetTransform().Position().x, line->pointRevert.x, 0.2f);
    EXPECT_EQ(PopupManager::Instance()->FindPopup(PopupType::PopupDefeat), nullptr);
}

TEST_F(TrapTest, AFallThroughTheLineWithNoHealthLeftOpensTheDefeatPopup) {
    DeadLine* line = First<DeadLine>();
    // With nothing left, the same delay of a second ends in a defeat: none at 0.9 s, one at 1.1 s.
    Hero()->Owner().Get<kit::Health>()->CurrentHealth = 0;
    line->OnSensorEnter(HeroBox());
    Seconds(0.9f);
    EXPECT_EQ(line->Defeats(), 0);
    Seconds(0.2f);
    EXPECT_EQ(line->Defeats(), 1) << "the defeat popup is asked for";
}

// Looks at the block at 0.5 s, when it still holds, at 1.4 s, when it is gone, and at 2.2 s, when
// it is solid again.
TEST_F(TrapTest, ACrumblingBlockDropsItsRiderAndIsBackTwoSecondsAfterItBlinked) {
    BoxJump* block = nullptr;
    // The scene can hold several such blocks, so the one under test is picked by its x position.
    for (BoxJump* b : world->FindAll<BoxJump>())
        if (std::abs(b->GetTransform().Position().x - 38.5f) < 0.1f) block = b;
    ASSERT_NE(block, nullptr);
    // Set down just above the block's top at y 4, so that he lands on it and becomes its rider.
    PutHero({38.5f, 4.05f});
    Seconds(0.5f);
    EXPECT_NEAR(Hero()->GetTransform().Position().y, 4, 0.05f) << "it holds at first";
    Seconds(0.9f);
    EXPECT_FALSE(block->Solid());
    EXPECT_LT(Hero()->GetTransform().Position().y, 3.5f) << "the rider drops";
    Seconds(0.8f);
    EXPECT_TRUE(block->Solid());
}

TEST_F(TrapTest, ABlinkingPlatformOnlyBlinksItsLookAndStaysSolid) {
    PlatformBlink* blink = First<PlatformBlink>();
    ASSERT_NE(blink, nullptr);
    struct Sample {
        float at;
        float alpha;
    };
    // Shown at 1 s, hidden at 2 s, then flickering between full and 120 / 255 and resting half seen.
    const Sample samples[] = {{1.05f, 1}, {2.03f, 0}, {2.13f, 1}, {2.23f, 120 / 255.0f}, {3.25f, 120 / 255.0f},
                              {4.05f, 0}};
    // Sample times count from the start, so each step waits for the difference: from 1.05 to 2.03
    // is 0.98 s. The samples therefore have to stay in rising order.
    float now = 0;
    for (const Sample& s : samples) {
        Seconds(s.at - now);
        now = s.at;
        EXPECT_NEAR(blink->Alpha(), s.alpha, 1e-3f) << s.at;
        // Checked at every sample, including those where the platform cannot be seen.
        EXPECT_TRUE(blink->Owner().Get<qe::Collider>()->Enabled());
    }
}

TEST_F(TrapTest, ADoorOpensOnlyOnceItsKeyIsTaken) {
    Door* door = First<Door>();
    DoorKey* key = First<DoorKey>();
    ASSERT_TRUE(door && key);
    // Without the key the touch must have no effect, even after more time than the door needs to
    // open.
    door->OnSensorEnter(HeroBox());
    Seconds(0.6f);
    EXPECT_FALSE(door->Open());
    key->PickBy(Hero()->Owner());
    // A fresh contact is reported after the key is taken, since it is the touch that makes the
    // door look for its key.
    door->OnSensorEnter(HeroBox());
    EXPECT_TRUE(door->Open());
    Seconds(0.6f);
    // A door carries trigger colliders besides the one that blocks the way, and only the blocking
    // kind has to be switched off.
    for (auto* c : door->Owner().All<qe::Collider>()) {
        if (!c->IsTrigger()) {
            EXPECT_FALSE(c->Enabled()) << "the way is free half a second later";
        }
    }
}

// Samples at 0.5, 1.5 and 2.5 s, the middle of each phase, so a frame more or less at a switch
// does not matter.
TEST_F(TrapTest, ALaserIsOnForASecondAndOffForASecond) {
    Lazer* gate = First<Lazer>();
    ASSERT_NE(gate, nullptr);
    Seconds(0.5f);
    EXPECT_TRUE(gate->BeamOn());
    Seconds(1);
    EXPECT_FALSE(gate->BeamOn());
    Seconds(1);
    EXPECT_TRUE(gate->BeamOn());
}

TEST_F(TrapTest, AMovingPlatformIsBackAtItsStartWhenTheHeroRespawns) {
    kit::MovingPlatform* plat = nullptr;
    // Other objects in the scene, such as the pillar, carry this component too, so the platform is
    // found by name.
    for (auto* p : world->FindAll<kit::MovingPlatform>())
        if (p->Owner().Name() == "MovingPlatformResetPosition") plat = p;
    ASSERT_NE(plat, nullptr);
    const qe::Vec2 start = plat->PointAt(0);
    Seconds(2);
    EXPECT_GT(plat->GetTransform().Position().x, start.x + 1);
    kit::EngineEvent::Trigger(kit::EngineEventType::RespawnComplete);
    // Checked with no frame in between: the platform has to be back by the time the event call
    // returns.
    EXPECT_NEAR(plat->GetTransform().Position().x, start.x, 1e-4f);
    Seconds(0.5f);
    EXPECT_GT(plat->GetTransform().Position().x, start.x) << "and sets off again";
}

}  // namespace
}  // namespace game::test
