/*
 * Drives a real level to its end screens, saves pictures of them and checks where their elements
 * land in window pixels. SetUp loads Level 1 at the viewport size of the test parameter; a test
 * then wins, dies or loads another level, waits until the popup should have settled, takes the
 * picture and looks elements up by name. The lookups lay out the canvases again from the current
 * scene, so they describe the moment of the call and not the saved picture. One test checks just
 * the spacing between buttons and takes no picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/ConnectData.h"
#include "core/DataManager.h"
#include "core/ItemsEvent.h"
#include "core/StartUp.h"
#include "engine/MemoryStore.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/TouchControls.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiTree.h"
#include "kit/Character.h"
#include "kit/Checkpoint.h"
#include "kit/Health.h"
#include "kit/LevelManager.h"
#include "kit/PlatformController.h"
#include "level/BuildList.h"
#include "level/ButtonCompletelevel.h"
#include "level/GUIManagerCustom.h"
#include "level/LevelScene.h"
#include "level/VictoryPoint.h"
#include "tests/game/GameStatics.h"

namespace {

struct Size {
    int width, height;
    // Used both in the picture's file name and as the test suffix, so the two phone shapes do not
    // overwrite each other's pictures.
    std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// The offscreen target draws a list itself, or through its backend in older builds of the renderer.
template <class Target>
void DrawInto(Target& target, const qe::DrawList& list, qe::TextureBank& textures, qe::Color clear) {
    // The branch not taken is dropped because this is a template, so a target type that has only
    // one of the two ways to draw still compiles.
    if constexpr (requires { target.Draw(list, textures, clear); })
        target.Draw(list, textures, clear);
    else
        target.Backend().Draw(list, textures, clear);
}

// The level-end popups drawn offscreen at a wide and a narrow phone shape, written to <build>/screenshots for
// a person to look at; each popup's panel and buttons must land inside the screen.
class LevelEndScreenshotTest : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        // The store, asset root and statics are replaced before the world is created, so neither
        // saved progress nor an earlier test affects the pictures.
        qe::Store::Use(std::make_unique<qe::MemoryStore>());
        qe::Resources::SetRoot(QUORREL_SOURCE_ASSETS);
        ResetGameStatics();
        qe::Random::Seed(7);
        world = std::make_unique<qe::World>();
        qe::Time::SetScale(1);
        RegisterBuildList(world->Scenes());
        // Levels 20 and 22 are the two that the flag button and skip dialog tests load; they get
        // Level 1's map under their own names.
        for (int level : {20, 22})
            world->Scenes().Register("Level " + std::to_string(level), level + 2,
                                     {[](qe::World& w) { LevelScene::Build(w, LevelScene::MapOf(1)); }});
        StartUp::CreateProcessObjects(*world);
        graphics = &qe::RenderSystem::Of(*world);
        // The viewport is set before the level loads, and it matches the size of the offscreen
        // target in Shoot, so layout and picture agree.
        graphics->SetViewport({static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)});
        ASSERT_TRUE(world->Scenes().Load("Level 1"));
        // 90 ticks give the level time to start and the hero time to appear before a test uses
        // Hero.
        Seconds(1.5);
    }
    void TearDown() override {
        qe::Time::SetScale(1);
        // The graphics pointer belongs to this world and is dead from here on.
        world.reset();
        ResetGameStatics();
    }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) world->Tick();
    }
    // Needs a loaded level with a spawned player; there is no null check.
    kit::Character& Hero() { return *kit::LevelManager::Instance()->Players.front(); }
    void Kill() {
        kit::Health& health = *Hero().CharacterHealth();
        health.Damage(health.CurrentHealth + 1, nullptr, 0, 0);
    }
    void Shoot(const std::string& name) {
        qe::OffscreenTarget target(GetParam().width, GetParam().height);
        ASSERT_TRUE(target.Valid());
        qe::DrawList list;
        // Builds the frame from the world as it stands, without a tick, so taking a picture does
        // not move the scene on.
        graphics->BuildFrame(*world, list);
        DrawInto(target, list, graphics->Textures(), graphics->FrameClearColor(*world));
        const auto dir = std::filesystem::path(QUORREL_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(target.SavePng(dir / (name + "_" + GetParam().Name() + ".png")));
    }
    static bool Under(const qe::SceneObject& object, const std::string& ancestor) {
        // The walk starts at the parent, so an object does not count as being under itself;
        // BoundsOf therefore tests for the root separately.
        for (const qe::Transform* t = object.GetTransform().Parent(); t; t = t->Parent())
            if (t->Owner().Name() == ancestor) return true;
        return false;
    }
    void ExpectOnScreen(const std::string& popup, const std::string& element) {
        SCOPED_TRACE(popup + "/" + element);
        // Stays at its default when no live element of that name lies under the popup, which the
        // Empty check below is there to report. If several match, the last one found is measured.
        qe::RectF r;
        for (qe::UiCanvas* canvas : world->FindAll<qe::UiCanvas>())
            for (const qe::UiNode& node : qe::UiTree::Layout(*canvas, graphics->Viewport()))
                if (node.object->Name() == element && node.object->IsLiveInTree() && Under(*node.object, popup))
                    r = node.PixelBounds();
        EXPECT_FALSE(r.Empty());
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.Right(), static_cast<float>(GetParam().width));
        EXPECT_LE(r.Bottom(), static_cast<float>(GetParam().height));
    }

    // The window-pixel box of live HUD elements by name, all of them under `root` (the root itself included).
    qe::RectF BoundsOf(const std::string& root, std::initializer_list<const char*> names) {
        // Grows to the union of the matching boxes. The found flag is needed because joining the
        // first box with a default one would stretch the result to the window's corner.
        qe::RectF box;
        bool found = false;
        for (qe::UiCanvas* canvas : world->FindAll<qe::UiCanvas>())
            for (const qe::UiNode& node : qe::UiTree::Layout(*canvas, graphics->Viewport())) {
                const qe::SceneObject& o = *node.object;
                const bool named =
                    std::any_of(names.begin(), names.end(), [&](const char* n) { return o.Name() == n; });
                if (!o.IsLiveInTree() || !named || (o.Name() != root && !Under(o, root))) continue;
                const qe::RectF r = node.PixelBounds();
                // The new left and top are worked out before box is overwritten, since the width
                // and height are measured from them. Boxes {100, 50, 20, 20} and {110, 80, 40, 10}
                // join to left 100, top 50, right 150 and bottom 90, which is {100, 50, 50, 40}.
                const float l = found ? std::min(box.x, r.x) : r.x, t = found ? std::min(box.y, r.y) : r.y;
                box = found ? qe::RectF{l, t, std::max(box.Right(), r.Right()) - l,
                                        std::max(box.Bottom(), r.Bottom()) - t}
                            : r;
                found = true;
            }
        return box;
    }
    static bool Meet(const qe::RectF& a, const qe::RectF& b) {
        // The comparisons are strict, so boxes that merely share an edge do not meet: one ending
        // at x = 100 and one starting there are apart.
        return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
    }

    std::unique_ptr<qe::World> world;
    qe::RenderSystem* graphics = nullptr;
};

TEST_P(LevelEndScreenshotTest, VictoryPopupCountsUpInsideTheScreen) {
    // Fourteen rounds of 10 make 140 coins, with the item event and the HUD effect raised together
    // as a pair.
    for (int i = 0; i < 14; ++i) {
        ItemsEvent::Trigger(ItemsType::Coin, 10);
        GUIManagerCustom::Instance()->AddEffect(10);
    }
    world->FindFirst<VictoryPoint>()->Win(Hero());
    // 6.6 s are 396 ticks. The first picture is taken at this point and the second 3 s later; the
    // positions are checked after the second, once the popup has had time to finish.
    Seconds(3.0 + 1.0 + 1.9 + 0.7);
    Shoot("victory_coins");
    Seconds(3.0);
    Shoot("victory");
    for (const char* element :
         {"Root", "Star1", "Star2", "StarSlot3", "Reward0", "Reward2", "ButtonMenu", "ButtonNext"})
        ExpectOnScreen("PopupVictory", element);
}

TEST_P(LevelEndScreenshotTest, DefeatPopupFitsTheScreen) {
    // The hero dies where the level started, which leads to the defeat popup and not to the offer
    // to revive.
    Kill();
    Seconds(1.0 + 0.8);
    Shoot("defeat");
    for (const char* element : {"Root", "Badge", "ButtonMenu", "ButtonReplay"}) ExpectOnScreen("PopupDefeat", element);
}

TEST_P(LevelEndScreenshotTest, RevivePopupFitsTheScreen) {
    kit::Checkpoint* flag = kit::LevelManager::Instance()->Checkpoints.front();
    // Dying after reaching the first checkpoint brings up the revive popup instead. The half
    // second before the death lets the world react to the new position.
    Hero().Controller()->Teleport(flag->GetTransform().Position().XY());
    Seconds(0.5);
    Kill();
    Seconds(1.0 + 1.2);
    Shoot("revive");
    // These strings must match the scene objects' names letter for letter, unusual spellings
    // included.
    for (const char* element : {"Root", "Ring", "ButtonReviveByGem", "ButtonRevieByVideo", "Close"})
        ExpectOnScreen("PopupRevive", element);
}

// Level 22's flag button with its price, and a boss level's skip dialog.
TEST_P(LevelEndScreenshotTest, TheFlagButtonAndTheSkipDialogFitTheScreen) {
    // The gold and the selected level are set before the scene loads, so that the level is built
    // with them already in place.
    ConnectData::Instance()->MyItem.Gold = 2000;
    DataManager::LevelSelect = 22;
    ASSERT_TRUE(world->Scenes().Load("Level 22"));
    Seconds(1.5);
    Shoot("flag-button");
    ExpectOnScreen("HUD", "ButtonCheckPoint");
    DataManager::LevelSelect = 20;
    ASSERT_TRUE(world->Scenes().Load("Level 20"));
    Seconds(1.5);
    // Opens the dialog directly, without simulating a touch on its button.
    ButtonCompletelevel::Instance()->ShowContent();
    Seconds(0.5);
    Shoot("skip-level");
    ExpectOnScreen("HUD", "ButtonSkipLevel");
    ExpectOnScreen("DialogSkipLevel", "ButtonClaim");
}

// The flag button, its price and its hold bar take a place of their own on the right: none of it lies on the
// potion, shield or magnet buttons, nor on the touch buttons over the corner.
TEST_P(LevelEndScreenshotTest, TheFlagButtonKeepsClearOfTheOtherButtons) {
    ConnectData::Instance()->MyItem.Gold = 2000;
    DataManager::LevelSelect = 22;
    ASSERT_TRUE(world->Scenes().Load("Level 22"));
    Seconds(1.5);
    // The round button with its price under it (its shine behind may spread over its neighbours).
    const qe::RectF flag = BoundsOf("ButtonCheckPoint", {"ButtonCheckPoint", "Price", "Coin"});
    ASSERT_FALSE(flag.Empty());
    for (const char* other : {"ButtonPotion", "ButtonShield", "ButtonMargnet", "Pause", "Monsters"}) {
        const qe::RectF r = BoundsOf(other, {other});
        // A missing button would give an empty box that overlaps nothing and lets the next check
        // pass, so its presence is required first.
        ASSERT_FALSE(r.Empty()) << other;
        EXPECT_FALSE(Meet(flag, r)) << other;
    }
    auto* touch = world->FindFirst<qe::TouchControls>(true);
    ASSERT_NE(touch, nullptr);
    const qe::Vec2 viewport = graphics->Viewport();
    // Scaled by the viewport height. Both phone shapes are 1080 high, so the radius is 105 pixels
    // in each.
    const float largest = 105 * viewport.y / 1080;  // the Jump button's radius, the largest of them
    for (const char* button : {"Jump", "Attack", "Throw"}) {
        const auto center = touch->CenterOf(button, viewport);
        ASSERT_TRUE(center) << button;
        // The gap on each axis is zero while the centre lies within the box's span. For a box from
        // x = 100 to 200 and a centre at 260 the largest term is 260 - 200 = 60; with no vertical
        // gap the distance is 60, less than 105, and the check fails.
        const float dx = std::max({flag.x - center->x, 0.0f, center->x - flag.Right()});
        const float dy = std::max({flag.y - center->y, 0.0f, center->y - flag.Bottom()});
        // The largest radius is applied to the smaller buttons too, so they are held to a wider
        // margin than their own size needs.
        EXPECT_GT(std::sqrt(dx * dx + dy * dy), largest) << button;
    }
}

// Both shapes have the same height, so what varies between the runs is the width left for the
// layout.
INSTANTIATE_TEST_SUITE_P(Screens, LevelEndScreenshotTest, ::testing::Values(Size{1920, 1080}, Size{2400, 1080}),
                         [](const auto& info) { return info.param.Name(); });

}  // namespace
