/*
 * Opens a level by scene name and moves the hero about in it, for tests that derive from it.
 */
#pragma once
#include <string>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "kit/Character.h"
#include "kit/LevelManager.h"
#include "kit/PlatformController.h"
#include "tests/game/LevelFixture.h"

namespace game::test {

// A test level from tests/levels loaded as its scene, with the hero at hand.
class EnemyLevel : public LevelWorld {
protected:
    void Open(const std::string& scene) {
        ASSERT_TRUE(world->Scenes().Load(scene));
        Frames(3);
        ASSERT_NE(Hero(), nullptr);
    }
    kit::Character* Hero() const {
        kit::LevelManager* level = kit::LevelManager::Instance();
        return level && !level->Players.empty() ? level->Players.front() : nullptr;
    }
    // Needs a successful Open() first, since Hero() is null without a level or players.
    void PutHero(qe::Vec2 at) { Hero()->Controller()->Teleport(at); }
    template <class T>
    T* First() const {
        return world->FindFirst<T>();
    }
    // Rounds to the nearest frame at 60 a second: 0.2 s is 12 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
};

}  // namespace game::test
