/*
 * Draws the real scenes without a window at three screen shapes and checks where their interface
 * parts land and how bright sampled pixels are; there is no stored picture to compare against.
 * Each test opens a scene, ticks the world until its animations have settled, then shoots it: the
 * render system turns the world into a draw list, and an offscreen target paints that list.
 * Element positions don't come from the picture but from a fresh layout of the canvas for the same
 * viewport. The game keeps static state, so it is reset on both sides of every test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/ConnectData.h"
#include "core/DataManager.h"
#include "core/DelegateManager.h"
#include "core/Relay.h"
#include "engine/MemoryStore.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "tests/game/GameStatics.h"
#if __has_include("engine/render/SdlRenderBackend.h")
#include "engine/render/SdlRenderBackend.h"
#endif
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiTree.h"
#include "kit/LoadingSceneManager.h"
#include "level/BuildList.h"
#include "level/ClickDupDialogFix.h"
#include "level/DialogManager.h"
#include "level/ManagerClickDialog.h"
#include "level/PopupManager.h"
#include "level/QuitGame.h"
#include "level/Toast.h"
#include "presentation/TitleScreen.h"

namespace {

// The size doubles as a label: 1920 by 1080 becomes "1920x1080", which ends both the test's name
// and the picture's file name.
struct ScreenSize {
    int width, height;
    std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// The weights add up to 1, so white gives 1 and black 0. A colour of (0.2, 0.1, 0.4) gives 0.06 +
// 0.059 + 0.044 = 0.163.
float Luma(qe::Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// The offscreen target draws a list itself, or through its backend in older builds of the renderer.
template <class Target>
void DrawInto(Target& target, const qe::DrawList& list, qe::TextureBank& textures, qe::Color clear) {
    // The choice is made at compile time. It has to sit in a template: only there is the branch
    // not taken left uninstantiated, so a target lacking one of the two calls still compiles.
    if constexpr (requires { target.Draw(list, textures, clear); })
        target.Draw(list, textures, clear);
    else
        target.Backend().Draw(list, textures, clear);
}

// The real scenes drawn offscreen at phone and tablet shapes; each picture is also written to
// <build>/screenshots for a person to look at.
class ScreenshotTest : public ::testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override {
        // The store is swapped before the world exists, so nothing the scenes load can come from a
        // save on disk or from the previous test.
        qe::Store::Use(std::make_unique<qe::MemoryStore>());
        qe::Resources::SetRoot(QUORREL_SOURCE_ASSETS);
        Reset();
        // A fixed seed makes random choices repeat from run to run, so the sampled pixels do too.
        qe::Random::Seed(7);
        world = std::make_unique<qe::World>();
        RegisterBuildList(world->Scenes());
        graphics = &qe::RenderSystem::Of(*world);
        graphics->SetViewport({static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)});
    }
    void TearDown() override {
        // The world goes first, so its objects are torn down while the statics they may use are
        // still in place.
        world.reset();
        Reset();
    }
    static void Reset() { ResetGameStatics(); }
    // A failed load leaves only this helper, before any frame is run; the calling test carries on.
    void Open(const std::string& scene, int frames) {
        ASSERT_TRUE(world->Scenes().Load(scene));
        Frames(frames);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Tick();
    }
    // Level 1 as the map starts it, after the title made the start-up objects.
    void OpenLevel() {
        Open("Menu", 1);
        // Set between the two loads, so the level number is in place when the objects of "Level 1"
        // start.
        DataManager::LevelSelect = 1;
        Open("Level 1", 90);
    }
    // Takes the world as it stands and does not tick it, so callers must run their frames first.
    // The picture is saved before the target is handed back for pixel checks.
    std::unique_ptr<qe::OffscreenTarget> Shoot(const std::string& name) {
        auto target = std::make_unique<qe::OffscreenTarget>(GetParam().width, GetParam().height);
        EXPECT_TRUE(target->Valid());
        qe::DrawList list;
        graphics->BuildFrame(*world, list);
        DrawInto(*target, list, graphics->Textures(), graphics->FrameClearColor(*world));
        const auto dir = std::filesystem::path(QUORREL_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(target->SavePng(dir / (name + "_" + GetParam().Name() + ".png")));
        return target;
    }
    // Where an element landed on screen, in window pixels.
    qe::RectF Bounds(const std::string& canvasName, const std::string& element) {
        qe::SceneObject* canvasObject = world->FindByName(canvasName);
        auto* canvas = canvasObject ? canvasObject->Get<qe::UiCanvas>() : nullptr;
        // A missing canvas and a missing element both give an empty rectangle, which
        // ExpectOnScreen then reports as a failure.
        if (!canvas) return {};
        for (const qe::UiNode& node : qe::UiTree::Layout(*canvas, graphics->Viewport()))
            if (node.object->Name() == element) return node.PixelBounds();
        return {};
    }
    void ExpectOnScreen(qe::RectF r) {
        // Needed besides the edge checks: an empty rectangle at the origin would pass all four of
        // them. Touching an edge of the screen is allowed.
        EXPECT_FALSE(r.Empty());
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.Right(), static_cast<float>(GetParam().width));
        EXPECT_LE(r.Bottom(), static_cast<float>(GetParam().height));
    }

    std::unique_ptr<qe::World> world;
    // Not owned. SetUp takes it from the new world, so it must not be used after TearDown has
    // dropped that world.
    qe::RenderSystem* graphics = nullptr;
};

TEST_P(ScreenshotTest, TitleLaysOutItsPlayButtonOnScreen) {
    Open("Menu", 30);
    auto shot = Shoot("title");
    ExpectOnScreen(Bounds("TitleCanvas", "Play"));
}

TEST_P(ScreenshotTest, LoadingScreenShowsItsTipInsideTheScreen) {
    Open("LoadingScreenCustom", 40);
    auto shot = Shoot("loading");
    ExpectOnScreen(Bounds("LoadingCanvas", "TipPanel"));
    ExpectOnScreen(Bounds("LoadingCanvas", "ProgressTrack"));
}

TEST_P(ScreenshotTest, MapPlaceholderKeepsItsBoardOnScreen) {
    Open("WorldMap", 70);
    auto shot = Shoot("map");
    ExpectOnScreen(Bounds("MapCanvas", "Board"));
    ExpectOnScreen(Bounds("MapCanvas", "Level20"));
}

TEST_P(ScreenshotTest, LevelHudKeepsItsPartsOnScreenAndApart) {
    OpenLevel();
    auto shot = Shoot("level1");
    const char* parts[] = {"Coins",      "Swords",     "Knives",     "LevelName", "HighLight1",
                           "HighLight2", "HighLight3", "StarsSmall", "Monsters",  "Pause"};
    std::vector<qe::RectF> boxes;
    for (const char* part : parts) {
        boxes.push_back(Bounds("HUD", part));
        ExpectOnScreen(boxes.back());
    }
    // Starting j after i compares each pair once and no box with itself: ten parts make 45 pairs.
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_TRUE(qe::RectF::Intersect(boxes[i], boxes[j]).Empty()) << parts[i] << " overlaps " << parts[j];
    // The counters keep to the top strip, clear of the hero's path.
    for (const qe::RectF& box : boxes) EXPECT_LT(box.Bottom(), GetParam().height * 0.2f);
}

TEST_P(ScreenshotTest, PausePopupDimsTheSceneAndKeepsItsPanelOnScreen) {
    OpenLevel();
    // Sampled near the left edge at half height, before the popup exists, as the reference for the
    // dimmed picture.
    const qe::Color before = Shoot("level1")->PixelAt(10, GetParam().height / 2);
    ASSERT_NE(PopupManager::Instance(), nullptr);
    PopupManager::Instance()->SpawnPopup(PopupType::PopupPause);
    Frames(30);
    auto shot = Shoot("pause");
    // The same pixel must lose over 40 percent of its brightness: from 0.5 it has to fall below
    // 0.3.
    EXPECT_LT(Luma(shot->PixelAt(10, GetParam().height / 2)), Luma(before) * 0.6f);
    const qe::RectF panel = Bounds("PopupCanvas", "Root");
    ExpectOnScreen(panel);
    ExpectOnScreen(Bounds("PopupCanvas", "Close"));
    ExpectOnScreen(Bounds("PopupCanvas", "ButtonResume"));
    EXPECT_FLOAT_EQ(qe::Time::Scale(), 0.0f);
}

TEST_P(ScreenshotTest, ToastSitsUnderTheHudAndAboveTheGround) {
    OpenLevel();
    Toast::Instance()->ShowText("Completed Level 5");
    Frames(40);
    auto shot = Shoot("toast");
    const qe::RectF pill = Bounds("ToastCanvas", "Toast");
    ExpectOnScreen(pill);
    // Screen y grows downwards, so the pill's top must have the larger value to sit below each
    // part.
    for (const char* part : {"Coins", "HighLight2", "Pause"}) EXPECT_GT(pill.y, Bounds("HUD", part).Bottom()) << part;
    EXPECT_LT(pill.Bottom(), GetParam().height * 0.5f);
    const qe::Color inside = shot->PixelAt(static_cast<int>(pill.x + 30), static_cast<int>(pill.Center().y));
    EXPECT_LT(Luma(inside), 0.25f);
}

TEST_P(ScreenshotTest, TheCoverClosesOverTheTitleAndTheExitDialogFitsIt) {
    Open("Menu", 30);
    QuitGame* quit = world->FindFirst<QuitGame>();
    // Checked before use, since the next steps go through both pointers.
    ASSERT_TRUE(quit && quit->exitDialog);
    quit->exitDialog->ShowDialog();
    Frames(40);
    auto dialog = Shoot("exit");
    ExpectOnScreen(Bounds("DialogCanvas", "Root"));
    quit->exitDialog->ExitDialog();
    // Raises the click event directly, so no pointer input is involved. The dialog has been
    // dismissed first.
    world->FindFirst<TitleScreen>()->play->onClick.Raise();
    Frames(24);
    auto cover = Shoot("cover");
    // The curtain is a deep indigo from edge to edge.
    for (qe::Vec2 p : {qe::Vec2{2, 2}, qe::Vec2{GetParam().width / 2.0f, GetParam().height / 2.0f + 150}})
        EXPECT_LT(Luma(cover->PixelAt(static_cast<int>(p.x), static_cast<int>(p.y))), 0.15f);
}

// Runs every test above at 16:9, 20:9 and 4:3. The names built here must stay unique, as
// GoogleTest rejects duplicates.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotTest,
                         ::testing::Values(ScreenSize{1920, 1080}, ScreenSize{2400, 1080}, ScreenSize{1440, 1080}),
                         [](const auto& info) { return info.param.Name(); });

}  // namespace
