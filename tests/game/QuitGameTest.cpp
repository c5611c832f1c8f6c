/*
 * Checks what the back key does on the two scenes where QuitGame is tried: on the map it leaves
 * for the title through the loading screen, and on the title it opens an exit dialog. Hold and
 * Release change the set of held keys and then run frames, so presses are timed in frames.
 * Attempts to leave are counted from the log, or from recorded loads once the loading scene is
 * registered.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiFactory.h"
#include "level/DialogQuit.h"
#include "level/QuitGame.h"
#include "tests/game/LevelScreenTestSupport.h"

namespace {

class QuitGameTest : public LevelScreenTest {
protected:
    void SetUp() override {
        LevelScreenTest::SetUp();
        // The loading screen is left out of this build list, so every attempt to leave the map stays
        // on it and shows up in the log.
        world.Scenes().Load("WorldMap");
        quit = &world.CreateObject("QuitGame").Add<QuitGame>();
        Frames(1);
    }
    void Hold(int frames) {
        input->held.insert("Back");
        Frames(frames);
    }
    void Release(int frames) {
        input->held.clear();
        Frames(frames);
    }
    size_t Attempts(const qe::LogCapture& log) const { return log.Count("LoadingScreenCustom"); }

    QuitGame* quit = nullptr;
};

TEST_F(QuitGameTest, OnTheMapAPressLeavesForTheTitleOnceHoweverLongItIsHeld) {
    qe::LogCapture log;
    Hold(90);
    EXPECT_EQ(Attempts(log), 1u);
    EXPECT_EQ(kit::LoadingSceneManager::SceneToLoad, "Menu");
    Release(1);
    Hold(1);
    EXPECT_EQ(Attempts(log), 2u);
}

TEST_F(QuitGameTest, PressesCloserThanHalfASecondCountAsOne) {
    qe::LogCapture log;
    Hold(3);
    // The second press starts nine frames after the first and is swallowed; the third starts 42
    // frames after the first and counts again.
    Release(6);
    Hold(3);
    EXPECT_EQ(Attempts(log), 1u);
    Release(30);
    Hold(1);
    EXPECT_EQ(Attempts(log), 2u);
}

TEST_F(QuitGameTest, AnOpenDialogKeepsThePlayerOnTheMap) {
    qe::LogCapture log;
    // A count above zero marks a dialog as open, so the press is dropped before SceneToLoad is
    // even set.
    ManagerClickDialog::countClick = 1;
    Hold(2);
    EXPECT_EQ(Attempts(log), 0u);
    EXPECT_TRUE(kit::LoadingSceneManager::SceneToLoad.empty());
}

TEST_F(QuitGameTest, WithTheLoadingScreenThereTheTitleComesAfterIt) {
    world.Scenes().Register("LoadingScreenCustom", 1, {[this](qe::World& w) {
                                w.CreateObject("loading");
                                loads.push_back("LoadingScreenCustom");
                            }});
    loads.clear();
    Hold(2);
    EXPECT_EQ(loads, (std::vector<std::string>{"LoadingScreenCustom"}));
    EXPECT_EQ(world.Scenes().ActiveName(), "LoadingScreenCustom");
}

TEST_F(QuitGameTest, OnTheTitleTheBackKeyOpensTheExitDialogAndQuitEndsTheGame) {
    world.Scenes().Load("Menu");
    Frames(1);
    qe::SceneObject& canvas = qe::UiFactory::Canvas(world, "Dialogs", 40).Owner();
    QuitGame& title = canvas.Add<QuitGame>();
    DialogQuit& dialog = DialogQuit::Build(canvas, title);
    Frames(1);
    EXPECT_FALSE(dialog.IsShown());
    Hold(1);
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_EQ(world.Scenes().ActiveName(), "Menu");
    // The key is let go here, because a key that is simply held on does not make a new press.
    Release(1);
    dialog.ButtonStay();
    EXPECT_FALSE(dialog.Owner().IsLive());
    Hold(1);
    dialog.ButtonQuit();
    EXPECT_TRUE(world.QuitRequested());
}

}  // namespace
