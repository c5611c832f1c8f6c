/*
 * Opens and closes both kinds of dialog and checks the state they share: the count of open
 * dialogs, the taps of the map's level nodes, the show counter in the store and the press guard. A
 * test loads a scene by name, builds its dialogs and lets time run so that they hide themselves
 * before they are shown. MapNodes listens on the level map delegate, where false locks the nodes
 * and true frees them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/UtilsLocal.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "engine/ui/UiRect.h"
#include "level/ClickDupDialogFix.h"
#include "level/DialogManager.h"
#include "level/DialogShowHide.h"
#include "tests/game/LevelScreenTestSupport.h"

namespace {

// Records what the world map's level nodes are told.
struct MapNodes {
    // Holds one entry for each call in order, so a repeated or needless call shows up as well as a
    // wrong value.
    std::vector<bool> states;
    void HandleLevelMap(bool state) { states.push_back(state); }
};

class DialogTest : public LevelScreenTest {
protected:
    void SetUp() override {
        LevelScreenTest::SetUp();
        DelegateManager::dlgHandleLevelMap.Add(&nodes, &MapNodes::HandleLevelMap);
    }
    // The body is made before T is added, because DialogShowHide acts as soon as it is added: a
    // test reads its body and shade with no frame in between. DialogManager is given its body
    // through root instead.
    template <class T>
    T& MakeDialog(const std::string& name) {
        qe::SceneObject& object = world.CreateObject(name);
        object.Add<qe::UiRect>();
        qe::SceneObject& body = world.CreateObject("Body", &object);
        T& dialog = object.Add<T>();
        if constexpr (std::is_base_of_v<DialogManager, T>) dialog.root = qe::Ref<qe::SceneObject>(&body);
        return dialog;
    }

    MapNodes nodes;
};

TEST_F(DialogTest, OnTheMapOnlyClosingTheLastDialogGivesTheNodesTheirTapsBack) {
    world.Scenes().Load("WorldMap");
    DialogManager& settings = MakeDialog<DialogManager>("DialogSetting");
    DialogManager& hero = MakeDialog<DialogManager>("DialogHero");
    Frames(1);
    EXPECT_FALSE(settings.Owner().IsLive());  // hidden from the start

    settings.ShowDialog();
    hero.ShowDialog();
    EXPECT_EQ(ManagerClickDialog::countClick, 2);
    EXPECT_EQ(nodes.states, (std::vector<bool>{false, false}));

    hero.ExitDialog();
    // The count went from 2 to 1, so the nodes stay locked and are not called.
    EXPECT_EQ(nodes.states, (std::vector<bool>{false, false}));
    settings.ExitDialog();
    EXPECT_EQ(nodes.states, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(ManagerClickDialog::countClick, 0);
    // Closing a dialog that is already closed must not take the count to -1.
    settings.ExitDialog();
    EXPECT_EQ(ManagerClickDialog::countClick, 0);
}

TEST_F(DialogTest, OffTheMapDialogsCountButLeaveTheNodesAlone) {
    world.Scenes().Load("Level 1");
    DialogManager& dialog = MakeDialog<DialogManager>("DialogRevive");
    Frames(1);
    dialog.ShowDialog();
    EXPECT_EQ(ManagerClickDialog::countClick, 1);
    dialog.ExitDialog();
    EXPECT_TRUE(nodes.states.empty());
}

TEST_F(DialogTest, ADialogSpringsOpenWhilePausedAndClosesAtOnce) {
    world.Scenes().Load("Level 1");
    DialogManager& dialog = MakeDialog<DialogManager>("DialogRevive");
    Frames(1);
    // Game time stands still from here, so the opening can finish only if it runs on real time.
    qe::Time::SetScale(0);
    dialog.ShowDialog();
    Seconds(dialog.delay);
    EXPECT_NEAR(dialog.root->GetTransform().scale.x, 1.0f, 1e-3f);
    dialog.ExitDialog();
    // No frame has run since ExitDialog(), so closing has no animation.
    EXPECT_EQ(dialog.root->GetTransform().scale.x, 0.0f);
    EXPECT_FALSE(dialog.Owner().IsLive());
}

TEST_F(DialogTest, AnOpenDialogThatGoesWithItsSceneDoesNotLockTheNextOne) {
    world.Scenes().Load("WorldMap");
    DialogManager& dialog = MakeDialog<DialogManager>("DialogSetting");
    Frames(1);
    dialog.ShowDialog();
    // The dialog is still open here; its removal with the scene has to give back its share of the
    // count.
    world.Scenes().Load("Menu");
    Frames(1);
    EXPECT_EQ(ManagerClickDialog::countClick, 0);
}

TEST_F(DialogTest, ShowHideDialogsCountInTheStoreAndOnlyPauseTaggedOnesStayActive) {
    world.Scenes().Load("Level 1");
    // The 4 shows that adding a DialogShowHide sets the counter back to 0.
    qe::Store::SetInt(UtilsLocal::NUMBER_TIME_SHOW, 4);
    DialogShowHide& shop = MakeDialog<DialogShowHide>("DialogShop");
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::NUMBER_TIME_SHOW), 0);
    EXPECT_EQ(DialogShowHide::Instance(), &shop);
    ASSERT_TRUE(shop.shadown);
    EXPECT_EQ(shop.GetTransform().ChildAt(0), &shop.shadown->GetTransform());  // behind the body
    EXPECT_EQ(shop.Body()->Name(), "Body");

    qe::SceneObject& pauseObject = world.CreateObject("DialogPause");
    // Built by hand because the tag must be set before the component is added, and MakeDialog()
    // adds it at once.
    pauseObject.SetTag("Pause");
    world.CreateObject("Body", &pauseObject);
    DialogShowHide& pause = pauseObject.Add<DialogShowHide>();
    Seconds(0.25);
    EXPECT_FALSE(shop.Owner().IsLive());
    EXPECT_TRUE(pause.Owner().IsLive());

    shop.ShowDialog();
    pause.ShowDialog();
    EXPECT_EQ(qe::Store::GetInt(UtilsLocal::NUMBER_TIME_SHOW), 2);
    Seconds(0.5);
    EXPECT_NEAR(pause.Body()->GetTransform().scale.x, 1.0f, 1e-3f);
    pause.ExitDialog();
    EXPECT_TRUE(pause.Owner().IsLive());
    // The object stays live, so being closed shows in the body's scale and the hidden shade
    // instead.
    EXPECT_EQ(pause.Body()->GetTransform().scale.x, 0.0f);
    EXPECT_FALSE(pause.shadown->IsLive());
    // Unlike DialogManager, these dialogs call the nodes outside the world map too. The shop is
    // still open, so closing the pause dialog frees nothing yet.
    EXPECT_EQ(nodes.states, (std::vector<bool>{false, false}));
    shop.ExitDialog();
    EXPECT_FALSE(shop.Owner().IsLive());
    EXPECT_EQ(nodes.states, (std::vector<bool>{false, false, true}));
}

TEST_F(DialogTest, ThePressGuardHoldsOneRealSecondOrUntilADialogCloses) {
    world.Scenes().Load("Level 1");
    Frames(1);
    qe::Time::SetScale(0);  // the guard runs on real time
    EXPECT_TRUE(ClickDupDialogFix::TryClick());
    EXPECT_FALSE(ClickDupDialogFix::TryClick());
    Frames(50);
    EXPECT_TRUE(ClickDupDialogFix::IsBlocked());
    // At 60 frames a second, 50 frames are still inside the second and 50 + 11 = 61 are just past
    // it.
    Frames(11);
    EXPECT_FALSE(ClickDupDialogFix::IsBlocked());
    // Starts a new hold. Only one frame runs before the dialog closes, so time alone cannot have
    // ended it.
    EXPECT_TRUE(ClickDupDialogFix::TryClick());

    DialogManager& dialog = MakeDialog<DialogManager>("DialogRevive");
    Frames(1);
    dialog.ShowDialog();
    dialog.ExitDialog();
    EXPECT_FALSE(ClickDupDialogFix::isClick);
    EXPECT_TRUE(ClickDupDialogFix::TryClick());
}

}  // namespace
