/*
 * Runs the in-level game manager, the level manager and the control panel in a fresh world and
 * checks their state after a few ticks. The tests place components on new scene objects, tick so
 * that they can start, then drive them through direct calls, the item event or the static level
 * selection. Time scale, level selection and stored settings live outside the world, so the order
 * in which a test sets them matters.
 */
#include <vector>

#include "core/DataManager.h"
#include "core/ItemsEvent.h"
#include "engine/EventBus.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "kit/EngineEvent.h"
#include "kit/GameEvent.h"
#include "level/GameManagerCustom.h"
#include "level/LevelManagerCustom.h"
#include "player/ControlManagers.h"
#include "tests/game/LevelFixture.h"

namespace game::test {
namespace {

class LevelControllerTest : public LevelWorld {
protected:
    GameManagerCustom& Game() {
        qe::SceneObject& o = world->CreateObject("Managers");
        return o.Add<GameManagerCustom>();
    }
};

TEST_F(LevelControllerTest, PausingWhileTheGameIsStoppedUnpausesInstead) {
    // The object must exist and have ticked once before it is driven; later tests follow the same
    // order.
    GameManagerCustom& game = Game();
    Frames(1);
    game.Pause(kit::PauseMethods::NoPauseMenu);
    EXPECT_TRUE(game.Paused);
    EXPECT_FLOAT_EQ(qe::Time::Scale(), 1.0f) << "without the pause menu the clock keeps running";
    // The first pause left the clock at 1, so it is stopped by hand to reach the branch where
    // Pause resumes and puts the scale back to 1.
    qe::Time::SetScale(0);
    game.Pause(kit::PauseMethods::PauseMenu);
    EXPECT_FALSE(game.Paused) << "a second pause at time scale 0 resumes";
    EXPECT_FLOAT_EQ(qe::Time::Scale(), 1.0f);
}

TEST_F(LevelControllerTest, ItemsEventsFillTheCountersAndBoxChallengeChangesNothing) {
    GameManagerCustom& game = Game();
    Frames(1);
    // A start above zero shows that events add to a counter: 3 swords plus 2 give the 5 in the
    // first case.
    game.Swords = 3;
    struct Case {
        ItemsType type;
        int count;
        int swords, stars, coins;
    };
    // The cases share one manager and expect running totals, so their order counts: coins go 0,
    // 10, then 10 + 25 = 35.
    for (const Case& c :
         {Case{ItemsType::Sword, 2, 5, 0, 0}, Case{ItemsType::Star, 1, 5, 1, 0}, Case{ItemsType::Coin, 10, 5, 1, 10},
          Case{ItemsType::Coin, 25, 5, 1, 35}, Case{ItemsType::BoxChallenge, 7, 5, 1, 35}}) {
        ItemsEvent::Trigger(c.type, c.count);
        EXPECT_EQ(game.Swords, c.swords);
        EXPECT_EQ(game.Stars, c.stars);
        EXPECT_EQ(game.Coins, c.coins);
    }
    game.SetEnabled(false);
    ItemsEvent::Trigger(ItemsType::Coin, 100);
    EXPECT_EQ(game.Coins, 35) << "a disabled manager stops listening";
}

TEST_F(LevelControllerTest, ALevelWithoutPlayerCharactersSpawnsNothingAndRaisesNoStart) {
    int starts = 0, loads = 0;
    // The handlers capture locals by reference, so both must be removed under the same owner
    // before this test returns.
    qe::EventBus::Listen<kit::EngineEvent>(this, [&](kit::EngineEvent e) {
        if (e.EventType == kit::EngineEventType::LevelStart) ++starts;
    });
    qe::EventBus::Listen<kit::GameEvent>(this, [&](kit::GameEvent e) {
        if (e.EventName == "Load") ++loads;
    });
    world->CreateObject("Level").Add<LevelManagerCustom>();
    Frames(3);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(loads, 0);
    qe::EventBus::StopListening<kit::EngineEvent>(this);
    qe::EventBus::StopListening<kit::GameEvent>(this);
}

TEST_F(LevelControllerTest, TheFirstLevelShowsTheObjectivesOfLevelOneWhenStartedFromTheTitle) {
    // Selection 0 reads entry 0 of the level list, the same entry as level 1; a selection of 2
    // reads entry 1.
    DataManager::LevelSelect = 0;
    GameManagerCustom& game = Game();
    Frames(2);
    DataManager* data = DataManager::Instance();
    ASSERT_NE(data, nullptr);
    ASSERT_FALSE(data->ListLevelData.empty());
    EXPECT_EQ(game.txtMission1, data->ListLevelData[0].mission1);
    EXPECT_EQ(game.txtMission3, data->ListLevelData[0].mission3);
    DataManager::LevelSelect = 2;
    game.ShowMission();
    EXPECT_EQ(game.txtMission3, data->ListLevelData[1].mission3);
    // The selection is static and the shared fixture does not reset it, so it is put back for the
    // tests that follow.
    DataManager::LevelSelect = 0;
}

TEST_F(LevelControllerTest, AStoredControlModeOfZeroIsRewrittenAsArrows) {
    // The stored 0 must be in place before the panel's first tick, which turns it into 1 and shows
    // the arrows; switching to the joystick stores 2.
    qe::Store::SetInt("ControlMode", 0);
    qe::SceneObject& arrows = world->CreateObject("Arrows");
    qe::SceneObject& stick = world->CreateObject("Joystick");
    auto& panel = world->CreateObject("Panel").Add<ControlManagers>();
    panel.arrowBG = qe::Ref<qe::SceneObject>(&arrows);
    panel.joystickBG = qe::Ref<qe::SceneObject>(&stick);
    Frames(1);
    EXPECT_EQ(qe::Store::GetInt("ControlMode"), 1);
    EXPECT_TRUE(arrows.IsLive());
    EXPECT_FALSE(stick.IsLive());
    panel.SwitchJoystick();
    EXPECT_EQ(qe::Store::GetInt("ControlMode"), 2);
    EXPECT_FALSE(arrows.IsLive());
    EXPECT_TRUE(stick.IsLive());
}

}  // namespace
}  // namespace game::test
