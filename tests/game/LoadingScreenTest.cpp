/*
 * Times the game's loading screen and its cover and uncover animations, frame by frame at 60
 * frames a second. The fixture adds the real loading screen to a world of empty scenes, and each
 * scene writes its name to a shared list when it is built, so a test can read the path taken. Most
 * checks come in pairs, one shortly before a moment and one shortly after it. The button tests at
 * the end join the parts: cover, wait, loading screen, then the target scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/UtilsLocal.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "engine/ui/UiText.h"
#include "level/ButtonPlayMenu.h"
#include "level/LoadingSceneManagerCustom.h"
#include "level/LoadingSceneRandom.h"
#include "level/LoadingScreen.h"
#include "tests/game/LevelScreenTestSupport.h"

namespace {

class LoadingScreenTest : public LevelScreenTest {
protected:
    // The base goes first because it sets up the store and registers the other scenes. Index 1 is
    // the one it leaves free between Menu and WorldMap.
    void SetUp() override {
        LevelScreenTest::SetUp();
        world.Scenes().Register("LoadingScreenCustom", 1, {[this](qe::World& w) {
                                    BuildLoadingScreen(w);
                                    loads.push_back("LoadingScreenCustom");
                                }});
    }
    // Usable only while the loading screen is the active scene, as the result of the search is
    // dereferenced at once.
    LoadingSceneManagerCustom& Manager() { return *world.FindFirst<LoadingSceneManagerCustom>(); }
    std::string Tip() { return Manager().textTips->text; }
    // Compares the whole label, prefix included, so a cut or empty tip does not count.
    static bool IsATip(const std::string& text) {
        return std::any_of(UtilsLocal::Tips.begin(), UtilsLocal::Tips.end(),
                           [&](std::string_view tip) { return text == "Tip: " + std::string(tip); });
    }
};

TEST_F(LoadingScreenTest, WithNothingToLoadItShowsATipAndStays) {
    world.Scenes().Load("LoadingScreenCustom");
    Seconds(5);
    EXPECT_EQ(world.Scenes().ActiveName(), "LoadingScreenCustom");
    EXPECT_TRUE(IsATip(Tip())) << Tip();
    EXPECT_EQ(Manager().CurrentLoad(), nullptr);
}

TEST_F(LoadingScreenTest, EveryVisitDrawsItsTipAnew) {
    // A fixed seed makes the draws the same in each run of the test.
    qe::Random::Seed(11);
    std::set<std::string> seen;
    for (int visit = 0; visit < 24; ++visit) {
        // Even visits open the loading screen and odd ones leave it for the menu, so the 24 visits
        // give twelve newly built screens.
        world.Scenes().Load(visit % 2 ? "Menu" : "LoadingScreenCustom");
        Frames(1);
        if (visit % 2 == 0) {
            ASSERT_TRUE(IsATip(Tip())) << Tip();
            seen.insert(Tip());
        }
    }
    // Twelve fair draws from eight tips all landing on three or fewer would be a broken draw.
    EXPECT_GT(seen.size(), 3u);
}

TEST_F(LoadingScreenTest, TheTargetReplacesTheLoadingScreenOnlyAfterTheDelay) {
    world.Scenes().Load("Menu");
    Frames(1);
    kit::LoadingSceneManager::LoadScene("WorldMap");
    Frames(1);
    ASSERT_EQ(world.Scenes().ActiveName(), "LoadingScreenCustom");
    // Kept in a local because the manager is gone once the target has replaced the screen.
    const float delay = Manager().LoadCompleteDelay;
    EXPECT_EQ(Manager().loadingText->text, "LOADING...");
    // Looks 0.1 s before the delay ends and, after 0.2 s more, 0.1 s past it.
    Seconds(delay - 0.1);
    EXPECT_EQ(world.Scenes().ActiveName(), "LoadingScreenCustom");
    Seconds(0.2);
    EXPECT_EQ(world.Scenes().ActiveName(), "WorldMap");
    EXPECT_TRUE(kit::LoadingSceneManager::SceneToLoad.empty());
}

TEST_F(LoadingScreenTest, ThePausedGameStillLeavesThroughTheLoadingScreen) {
    world.Scenes().Load("Level 1");
    Frames(1);
    // With the time scale at 0 scaled time stands still, so the wait has to run on unscaled time
    // or the player would never leave a paused level.
    qe::Time::SetScale(0);
    kit::LoadingSceneManager::LoadScene("WorldMap");
    Seconds(2);
    EXPECT_EQ(world.Scenes().ActiveName(), "WorldMap");
}

class TransitionTest : public LevelScreenTest {
protected:
    void SetUp() override {
        LevelScreenTest::SetUp();
        world.Scenes().Load("Level 1");
        transition = &LoadingSceneRandom::Create(world);
        Frames(1);
    }
    LoadingSceneRandom* transition = nullptr;
    int calls = 0;
};

TEST_F(TransitionTest, UncoverCallsBackOnlyAfterItsFullSecond) {
    qe::Time::SetScale(0);
    transition->ShowAnim(LoadingType::Out, [this] { ++calls; });
    EXPECT_TRUE(transition->LoadingOut->IsLive());
    // 58 frames are about 0.97 s, just short of the second; three more make 61 frames, about 1.02
    // s. Game time is stopped here, so the animation must not depend on it.
    Frames(58);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(transition->LoadingOut->IsLive());
    Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(transition->LoadingOut->IsLive());
    EXPECT_NEAR(transition->MaskOut->GetTransform().scale.x, LoadingSceneRandom::kUncoverScale, 1e-3f);
}

TEST_F(TransitionTest, CoverShowsThePlayerThenCallsBack) {
    transition->ShowAnim(LoadingType::Int, [this] { ++calls; });
    EXPECT_TRUE(transition->LoadingIn->IsLive());
    EXPECT_FALSE(transition->Player->IsLive());
    // 16 frames are about 0.27 s and 20 are about 0.33 s, which places the end of the cover
    // between the two.
    Frames(16);
    EXPECT_EQ(calls, 0);
    Frames(4);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(transition->Player->IsLive());
    EXPECT_TRUE(transition->Curtain->IsLive());
    EXPECT_NEAR(transition->MaskIn->GetTransform().scale.x, 1.0f, 1e-3f);
}

TEST_F(TransitionTest, AnyOtherTypeDoesNothing) {
    // A value that is neither cover nor uncover. The two seconds that follow are longer than both
    // animations, so a late callback would be noticed.
    transition->ShowAnim(static_cast<LoadingType>(7), [this] { ++calls; });
    Seconds(2);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(transition->LoadingIn->IsLive());
    EXPECT_FALSE(transition->LoadingOut->IsLive());
}

class ButtonPlayMenuTest : public LoadingScreenTest,
                           public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(ButtonPlayMenuTest, CoversThenAfterASecondGoesThroughTheLoadingScreen) {
    const auto [welcome, target] = GetParam();
    // Stored before the button is used, since it decides the target: 0 leads to Level 1 and 1 to
    // the world map.
    qe::Store::SetInt(UtilsLocal::TUT_WELCOME, welcome);
    world.Scenes().Load("Menu");
    LoadingSceneRandom::Create(world);
    auto& play = world.CreateObject("Play").Add<ButtonPlayMenu>();
    Frames(1);
    // Drops the entry made by building the menu, so the list holds just what the button causes.
    loads.clear();
    play.LoadScene();
    // A second press while the first is under way must not start another load; the list below
    // would show the extra scene.
    play.LoadScene();
    EXPECT_TRUE(ButtonPlayMenu::fromMenu);
    // The cover takes about 0.3 s and the wait 1 s, so 1.2 s in nothing has loaded, and 0.2 s
    // later, past 1.3 s, the loading screen is up.
    Seconds(0.3 + 0.9);
    EXPECT_TRUE(loads.empty());
    Seconds(0.2);
    ASSERT_EQ(loads, (std::vector<std::string>{"LoadingScreenCustom"}));
    // The delay is read while the loading screen is still active, before time moves on to the
    // target.
    Seconds(Manager().LoadCompleteDelay + 0.1);
    EXPECT_EQ(loads, (std::vector<std::string>{"LoadingScreenCustom", target}));
}

INSTANTIATE_TEST_SUITE_P(Welcome, ButtonPlayMenuTest,
                         ::testing::Values(std::pair<int, const char*>{0, "Level 1"},
                                           std::pair<int, const char*>{1, "WorldMap"}));

}  // namespace
