/*
 * Sets up a playable Level 1 for combat tests, with scripted buttons in place of real devices and
 * a recorder in place of the sound player. SetUp resets the statics, installs both replacements,
 * creates the profile singletons and only then loads the scene. Tests then change the pad's
 * fields, advance time with Seconds or Tap, and read the hero, the targets and the list of sounds.
 * TearDown takes the replacements out again before the fixture's members go away.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/input/InputQuery.h"
#include "engine/physics/RectCollider.h"
#include "kit/Character.h"
#include "kit/Health.h"
#include "kit/InputManager.h"
#include "kit/KitAudio.h"
#include "kit/KitLayers.h"
#include "kit/LevelManager.h"
#include "kit/PlatformController.h"
#include "level/GameManagerCustom.h"
#include "tests/game/GameStatics.h"
#include "tests/game/LevelFixture.h"

namespace game::test {

// Buttons and a stick held by the test, read by the kit's input manager.
class PadInput final : public qe::InputQuery {
public:
    float x = 0;
    bool attack = false, thrown = false, jump = false;

    std::span<const qe::Pointer> Pointers() const override { return {}; }
    void ClaimPointer(int) override {}
    bool GetButton(std::string_view name) const override {
        // A name outside these three reads as not held.
        return (name == "Attack" && attack) || (name == "Throw" && thrown) || (name == "Jump" && jump);
    }
    // The pad reports no edges, only held state, so a press has to be seen as a change between two
    // frames; this is why Tap runs a frame on each side.
    bool GetButtonDown(std::string_view) const override { return false; }
    bool GetButtonUp(std::string_view) const override { return false; }
    float GetAxis(std::string_view name) const override { return name == "Horizontal" ? x : 0.0f; }
    qe::InputDevice LastDevice() const override { return qe::InputDevice::Keyboard; }
};

// Level 1 with the real hero, its HUD and a loaded profile; targets are plain kit health boxes.
class HeroCombatWorld : public LevelWorld {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        ResetGameStatics();
        kit::InputManager::SetSourceOverride(&input);
        // The callback captures the fixture and writes to its list, so it must not outlive the
        // test; TearDown puts an empty player in its place.
        kit::KitAudio::SetPlayer([this](std::string_view clip, qe::Vec3) { sounds.emplace_back(clip); });
        ConnectData::Instance();
        DataManager::Instance();
        ASSERT_TRUE(world->Scenes().Load("Level 1"));
        Frames(5);
        kit::LevelManager* level = kit::LevelManager::Instance();
        // A failed ASSERT leaves only SetUp, so hero and game would still be null in TearDown,
        // which therefore uses neither.
        ASSERT_TRUE(level && !level->Players.empty());
        hero = level->Players.front();
        game = GameManagerCustom::Instance();
    }
    void TearDown() override {
        kit::KitAudio::SetPlayer({});
        kit::InputManager::SetSourceOverride(nullptr);
        LevelWorld::TearDown();
        // Resetting after the world is torn down also wipes what the teardown itself leaves in the
        // statics.
        ResetGameStatics();
    }
    // Sixty frames make a second. The added half rounds to the nearest frame, so 0.3 gives 18 even
    // if the product lands just under it.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    // A press of one frame, then the frame that releases it.
    void Tap(bool PadInput::*button) {
        input.*button = true;
        Frames(1);
        input.*button = false;
        Frames(1);
    }
    kit::Health& Target(qe::Vec2 at, int layer = kit::Layers::Enemies, float hp = 100) {
        qe::SceneObject& o = world->CreateObject("Target");
        o.SetLayer(layer);
        o.GetTransform().SetPosition({at.x, at.y, 0});
        o.Add<qe::RectCollider>(qe::Vec2{1, 1.5f});
        auto& health = o.Add<kit::Health>();
        // All three are set together so that the target starts full at the wanted amount, whatever
        // the component's own defaults are.
        health.InitialHealth = health.MaximumHealth = health.CurrentHealth = hp;
        health.FlickerSpriteOnHit = false;
        return health;
    }
    qe::Vec2 HeroAt() const { return hero->GetTransform().Position().XY(); }

    PadInput input;
    std::vector<std::string> sounds;
    kit::Character* hero = nullptr;
    GameManagerCustom* game = nullptr;
};

}  // namespace game::test
