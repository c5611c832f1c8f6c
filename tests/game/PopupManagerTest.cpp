/*
 * Checks how a popup host spawns, reuses, shows and closes its popups, and how the pause popup
 * stops and restarts the game. A spawn looks up a template by "Popup/" and the type's name, puts
 * the object under the host and keeps it in ListPopup, so closing hides a popup and a later spawn
 * shows the same object again. The fixture registers its template before a test spawns anything.
 * Back-key tests put a key name into the held input and run frames, while pause tests watch the
 * shared time scale and the recorded scene loads.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiText.h"
#include "level/PopupInit.h"
#include "level/PopupManager.h"
#include "level/PopupPause.h"
#include "presentation/PopupFrame.h"
#include "tests/game/LevelScreenTestSupport.h"

namespace {

// A plain popup in the shared frame, standing in for the popups of later screens.
void BuildRewardPopup(qe::SceneObject& root) {
    PopupFrameParts frame = PopupFrame::Build(root, "REWARD");
    auto& popup = root.Add<PopupInit>();
    popup.shadown = qe::Ref<qe::SceneObject>(frame.shadow);
    popup.root = qe::Ref<qe::SceneObject>(frame.root);
    frame.close->onClick.Add(&popup, &PopupInit::ExitDialog);
}

class PopupManagerTest : public LevelScreenTest {
protected:
    void SetUp() override {
        LevelScreenTest::SetUp();
        qe::Resources::RegisterTemplate("Popup/PopupReward", BuildRewardPopup);
        world.Scenes().Load("Level 1");
        host = &PopupManager::Create(world);
        Frames(1);
    }
    // Counts direct children alone. One already marked for destruction can still be in the list,
    // so it is skipped.
    int ChildrenNamed(const std::string& name) const {
        int n = 0;
        for (qe::Transform* child : host->GetTransform().Children())
            if (child->Owner().Name() == name && !child->Owner().IsDestroying()) ++n;
        return n;
    }
    static float Alpha(const qe::Ref<qe::SceneObject>& object) { return object->Get<qe::UiGroup>()->alpha; }

    PopupManager* host = nullptr;
};

TEST_F(PopupManagerTest, SpawningATypeTwiceMakesOneObjectAndShowsItAgain) {
    PopupInit* first = host->SpawnPopup(PopupType::PopupReward);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Owner().Name(), "PopupReward");
    first->ExitDialog();
    Seconds(0.3);
    EXPECT_FALSE(first->Owner().IsLive());

    PopupInit* second = host->SpawnPopup(PopupType::PopupReward);
    // Closing hid the object without destroying it, so the pointer from the first spawn is still
    // good and ListPopup does not grow.
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->Owner().IsLive());
    EXPECT_EQ(host->ListPopup.size(), 1u);
    EXPECT_EQ(ChildrenNamed("PopupReward"), 1);
    EXPECT_EQ(host->FindPopup(PopupType::PopupReward), first);
    EXPECT_EQ(host->FindPopup(PopupType::PopupPause), nullptr);
}

TEST_F(PopupManagerTest, AMissingResourceIsAnErrorNamingItAndKeepsNothing) {
    qe::LogCapture log;
    EXPECT_EQ(host->SpawnPopup(PopupType::PopupSpin), nullptr);
    EXPECT_TRUE(log.Contains("Popup/PopupSpin"));
    EXPECT_TRUE(host->ListPopup.empty());
    EXPECT_EQ(host->GetTransform().ChildCount(), 0u);
}

TEST_F(PopupManagerTest, AResourceThatIsNotAPopupIsAnErrorAndLeavesNothingBehind) {
    // An empty template gives an object without a PopupInit, so the lookup succeeds and the
    // failure comes after the object was made.
    qe::Resources::RegisterTemplate("Popup/PopupHero", [](qe::SceneObject&) {});
    qe::LogCapture log;
    EXPECT_EQ(host->SpawnPopup(PopupType::PopupHero), nullptr);
    EXPECT_TRUE(log.Contains("Popup/PopupHero"));
    Frames(1);
    EXPECT_EQ(ChildrenNamed("PopupHero"), 0);
    EXPECT_TRUE(host->ListPopup.empty());
}

TEST_F(PopupManagerTest, AHostStartsWithNoPopupButKeepsTheOnesItSpawned) {
    // The fixture's host has already run a frame, so a second one is made here. The layout child
    // and the popup both exist before its first frame, and it must remove the first while sparing
    // the popup it spawned itself.
    PopupManager& other = PopupManager::Create(world);
    world.CreateObject("LeftInTheLayout", &other.Owner());
    other.SpawnPopup(PopupType::PopupReward);
    Frames(2);
    EXPECT_EQ(other.GetTransform().ChildCount(), 1u);
    EXPECT_EQ(other.GetTransform().ChildAt(0)->Owner().Name(), "PopupReward");
}

TEST_F(PopupManagerTest, ShowAndCloseRunWhileTheGameIsPaused) {
    // With the scale at 0 scaled time stands still, so the spring and the fades below can finish
    // only if they run on unscaled time.
    qe::Time::SetScale(0);
    PopupInit* popup = host->SpawnPopup(PopupType::PopupReward);
    ASSERT_NE(popup, nullptr);
    // A new popup starts small and transparent and grows with a spring.
    EXPECT_NEAR(popup->root->GetTransform().scale.x, 0.7f, 0.05f);
    // statePP is 1 as soon as the popup opens and 0 as soon as it is told to close, before either
    // animation has ended.
    EXPECT_EQ(host->statePP, 1);
    Seconds(0.3);
    EXPECT_NEAR(popup->root->GetTransform().scale.x, 1.0f, 1e-3f);
    EXPECT_NEAR(Alpha(popup->root), 1.0f, 1e-3f);
    EXPECT_NEAR(Alpha(popup->shadown), 1.0f, 1e-3f);

    popup->ExitDialog();
    EXPECT_EQ(host->statePP, 0);
    Frames(6);
    EXPECT_TRUE(popup->Owner().IsLive());  // still shrinking
    Seconds(0.2);
    EXPECT_FALSE(popup->Owner().IsLive());
    EXPECT_NEAR(popup->root->GetTransform().scale.x, 0.7f, 1e-3f);
    EXPECT_NEAR(Alpha(popup->root), 0.0f, 1e-3f);
    host->SpawnPopup(PopupType::PopupReward);
    popup->ExitDialog();
    // This call comes while the popup is already closing. If both calls took one off statePP, it
    // would end at -1 instead of 0.
    popup->ExitDialog();
    EXPECT_EQ(host->statePP, 0);
}

TEST_F(PopupManagerTest, TheBackKeyClosesOnlyThePopupOnTop) {
    PopupInit* reward = host->SpawnPopup(PopupType::PopupReward);
    // The same builder under another name gives a second type. The shop is spawned last, so it
    // lies on top.
    qe::Resources::RegisterTemplate("Popup/PopupShop", BuildRewardPopup);
    PopupInit* shop = host->SpawnPopup(PopupType::PopupShop);
    Seconds(0.3);
    input->held.insert("Cancel");
    Frames(1);
    // Released before the wait, since a key still held while the shop closes could reach the
    // reward popup below it.
    input->held.clear();
    Seconds(0.3);
    EXPECT_FALSE(shop->Owner().IsLive());
    EXPECT_TRUE(reward->Owner().IsLive());
}

TEST(PopupTypeTest, NamesKeepTheirNumbers) {
    const std::pair<PopupType, const char*> table[] = {{PopupType::PopupShop, "PopupShop"},
                                                       {PopupType::PopupPause, "PopupPause"},
                                                       {PopupType::PoupPause, "PoupPause"},
                                                       {PopupType::PopupVictory, "PopupVictory"},
                                                       {PopupType::PopupRevive, "PopupRevive"},
                                                       {PopupType::PopupArchievement, "PopupArchievement"},
                                                       {PopupType::PopupBooster, "PopupBooster"},
                                                       {PopupType::PopupRewardGirl, "PopupRewardGirl"},
                                                       {PopupType::None, "None"}};
    for (const auto& [type, name] : table) EXPECT_EQ(PopupTypeName(type), name);
    // Pins the numbers behind the names, so inserting or reordering types in a way that shifts
    // them fails here.
    EXPECT_EQ(static_cast<int>(PopupType::PopupRevive), 17);
    EXPECT_EQ(static_cast<int>(PopupType::None), 21);
}

class PopupPauseTest : public PopupManagerTest {};

TEST_F(PopupPauseTest, ShowsTheLevelAndItsObjectivesAndStopsTheGame) {
    // LevelSelect counts from 1 and ListLevelData from 0, so level 2 reads element 1 and the list
    // needs two entries. It is set before the spawn because the texts are checked straight after
    // it.
    DataManager::LevelSelect = 2;
    DataManager& data = *DataManager::Instance();
    ASSERT_GE(data.ListLevelData.size(), 2u);
    auto* pause = dynamic_cast<PopupPause*>(host->SpawnPopup(PopupType::PopupPause));
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->txtLevel->text, "Level : 2");
    EXPECT_EQ(pause->txtMission1->text, data.ListLevelData[1].mission1);
    EXPECT_EQ(pause->txtMission3->text, data.ListLevelData[1].mission3);
    EXPECT_FLOAT_EQ(qe::Time::Scale(), 0.0f);

    pause->ButtonResume();
    EXPECT_FLOAT_EQ(qe::Time::Scale(), 1.0f);
    Seconds(0.25);
    EXPECT_FALSE(pause->Owner().IsLive());
}

TEST_F(PopupPauseTest, TheBackKeyResumes) {
    auto* pause = host->SpawnPopup(PopupType::PopupPause);
    Seconds(0.3);
    input->held.insert("Cancel");
    Frames(1);
    EXPECT_FLOAT_EQ(qe::Time::Scale(), 1.0f);
    // The time scale is back at once, while the popup still plays its close animation, so
    // IsClosing is tested rather than IsLive.
    EXPECT_TRUE(pause->IsClosing());
}

TEST_F(PopupPauseTest, ReplayPressedTwiceReloadsTheLevelOnceAfterTheCover) {
    auto* pause = dynamic_cast<PopupPause*>(host->SpawnPopup(PopupType::PopupPause));
    ASSERT_NE(pause, nullptr);
    loads.clear();
    pause->ButtonReplay();
    pause->ButtonReplay();
    EXPECT_FLOAT_EQ(qe::Time::Scale(), 1.0f);
    // No load may come by 1.7 seconds and one must have come by 1.9, which fits 0.3 for the close
    // and 1.5 for the cover. The second press must not add another.
    Seconds(0.3 + 1.4);
    EXPECT_TRUE(loads.empty());
    Seconds(0.2);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0], "Level 1");
}

TEST_F(PopupPauseTest, LeaveGoesToTheMapAfterTheCover) {
    auto* pause = dynamic_cast<PopupPause*>(host->SpawnPopup(PopupType::PopupPause));
    ASSERT_NE(pause, nullptr);
    loads.clear();
    pause->ButtonMenu();
    Seconds(0.3 + 1.5 + 0.05);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0], "WorldMap");
    EXPECT_FLOAT_EQ(qe::Time::Scale(), 1.0f);
}

}  // namespace
