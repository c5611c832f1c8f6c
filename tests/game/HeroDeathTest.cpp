/*
 * Drops the hero into a pit and follows what the level does about it, with and without a
 * checkpoint behind him. The fixture counts PlayerDeath events; the fall helper steps the world
 * until the count rises, and the tests then wait for the level's own response. Whether the level
 * was reloaded or carried on shows in where the hero stands and in whether the level manager is
 * still the same object.
 */
#include "engine/EventBus.h"
#include "kit/Character.h"
#include "kit/Checkpoint.h"
#include "kit/EngineEvent.h"
#include "kit/LevelManager.h"
#include "kit/PlatformController.h"
#include "tests/game/LevelFixture.h"

namespace game::test {
namespace {

// A fall into Level 1's wide pit: the hero dies (it is not removed), and after the death is handed on it
// is back at the current checkpoint, or the level starts again when it has none.
class HeroDeathTest : public LevelWorld {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        qe::EventBus::Listen<kit::EngineEvent>(this, [this](kit::EngineEvent e) {
            if (e.EventType == kit::EngineEventType::PlayerDeath) ++deaths;
        });
        ASSERT_TRUE(world->Scenes().Load("Level 1"));
        Frames(5);
    }
    void TearDown() override {
        // The listener captures this fixture, so it is taken off before the fixture is destroyed.
        qe::EventBus::StopListening<kit::EngineEvent>(this);
        LevelWorld::TearDown();
    }
    // Looked up anew on each call, because a restarted level brings a new manager and a new hero;
    // a pointer kept across the restart would dangle. Null when there is no level or no player in
    // it.
    kit::Character* Hero() const {
        kit::LevelManager* level = kit::LevelManager::Instance();
        return level && !level->Players.empty() ? level->Players.front() : nullptr;
    }
    void FallIntoThePit() {
        Hero()->Controller()->Teleport({84, 6});
        // Stops on the frame of the first death, so the tests see the hero before the level
        // reacts. The limit of 90 frames ends the loop if he never dies, and the check on deaths
        // then fails.
        for (int i = 0; i < 90 && deaths == 0; ++i) Frames(1);
    }

    int deaths = 0;
};

TEST_F(HeroDeathTest, WithoutACheckpointTheLevelStartsAgain) {
    ASSERT_NE(Hero(), nullptr);
    // A Ref can be tested after its object is gone, which a plain pointer cannot, so it can show
    // that the dead hero was kept.
    const qe::Ref<kit::Character> first(Hero());
    FallIntoThePit();
    ASSERT_EQ(deaths, 1);
    ASSERT_TRUE(first) << "a dead hero stays for the revive flow";
    EXPECT_EQ(first->conditionState.Current(), kit::Condition::Dead);
    // 150 frames are two and a half seconds, enough for the death to be handed on and the level to
    // be loaded again.
    Frames(150);
    ASSERT_NE(Hero(), nullptr);
    EXPECT_FLOAT_EQ(Hero()->GetTransform().Position().x, 3.0f) << "back at the start of a fresh level";
    EXPECT_EQ(Hero()->conditionState.Current(), kit::Condition::Normal);
}

TEST_F(HeroDeathTest, AfterPassingAFlagTheHeroComesBackThere) {
    kit::LevelManager* level = kit::LevelManager::Instance();
    ASSERT_FALSE(level->Checkpoints.empty());
    kit::Checkpoint* flag = level->Checkpoints.front();
    Hero()->Controller()->Teleport(flag->GetTransform().Position().XY());
    Frames(5);
    // Makes sure the flag was really taken before the fall; otherwise the test would be following
    // the restart path instead.
    ASSERT_EQ(level->CurrentCheckpoint, flag);
    FallIntoThePit();
    ASSERT_EQ(deaths, 1);
    Frames(150);
    EXPECT_EQ(kit::LevelManager::Instance(), level) << "the same level goes on";
    EXPECT_NEAR(Hero()->GetTransform().Position().x, flag->GetTransform().Position().x, 0.01f);
    EXPECT_EQ(Hero()->conditionState.Current(), kit::Condition::Normal);
    EXPECT_TRUE(Hero()->Controller()->State.Grounded);
}

}  // namespace
}  // namespace game::test
