#include "level/LevelHud.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiIcon.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "level/ButtonDefinition.h"
#include "level/DialogPause.h"
#include "level/GUIManagerCustom.h"

using qe::UiFactory;
using qe::Vec2;

namespace {

// A dark translucent pill that keeps a counter readable over any sky.
qe::SceneObject& Pill(qe::SceneObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
    qe::UiImage& pill = UiFactory::Panel(parent, name, anchor, position, size);
    pill.color = qe::Color::FromBytes(20, 18, 46, 150);
    pill.gradientBottom = qe::Color::FromBytes(20, 18, 46, 190);
    pill.cornerRadius = size.y * 0.5f;
    pill.outlineColor = qe::Color::FromBytes(255, 255, 255, 70);
    pill.outlineWidth = 3;
    return pill.Owner();
}

qe::UiText& Counter(qe::SceneObject& pill, qe::UiIcon::Shape icon, qe::Color tint) {
    qe::SceneObject& mark = UiFactory::Element(pill, "Icon", {0, 0.5f}, {8, 0}, {84, 84});
    mark.AddComponent<qe::UiIcon>(icon).color = tint;
    qe::UiText& text = UiFactory::Label(pill, "Count", "0", qe::UiTheme::kHeading, {0, 0.5f}, {104, 2}, {170, 80});
    text.align = qe::TextAlign::Left;
    text.weight = qe::FontWeight::Bold;
    text.outlineColor = qe::UiTheme::kTextRim;
    return text;
}

void BuildPausePanel(qe::SceneObject& canvas, GUIManagerCustom& gui) {
    qe::SceneObject& screen = UiFactory::Element(canvas, "PauseScreen", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    screen.GetComponent<qe::UiRect>()->FillParent();
    UiFactory::Blocker(screen);
    qe::UiImage& panel = UiFactory::Panel(screen, "Panel", {0.5f, 0.5f}, {0, 0}, {760, 640});
    qe::SceneObject& p = panel.Owner();
    auto& dialog = screen.AddComponent<DialogPause>();
    UiFactory::Label(p, "Title", "PAUSED", qe::UiTheme::kTitle, {0.5f, 1}, {0, -40}, {600, 100}).weight =
        qe::FontWeight::Bold;
    dialog.txtLevel = qe::Ref<qe::UiText>(
        &UiFactory::Label(p, "Level", DialogPause::LevelText(), qe::UiTheme::kBody, {0.5f, 1}, {0, -140}, {600, 60}));
    qe::UiButton& resume =
        UiFactory::Button(p, "Resume", "RESUME", {0.5f, 0.5f}, {0, -10}, {460, 130}, qe::UiTheme::kSuccess);
    resume.onClick.Add(&gui, &GUIManagerCustom::OnClickResume);
    qe::UiButton& replay =
        UiFactory::Button(p, "Replay", "REPLAY", {0.5f, 0.5f}, {-120, -170}, {220, 110}, qe::UiTheme::kSecondary);
    replay.onClick.Add(&ButtonDefinition::ButtonReplay);
    qe::UiButton& map = UiFactory::Button(p, "Map", "MAP", {0.5f, 0.5f}, {120, -170}, {220, 110});
    map.onClick.Add(&ButtonDefinition::ButtonMenu);
    gui.PauseScreen = qe::Ref<qe::SceneObject>(&screen);
    screen.SetActive(false);
}

}  // namespace

void LevelHud::Build(qe::World& world) {
    qe::SceneObject& canvas = UiFactory::Canvas(world, "HUD", 10).Owner();
    auto& gui = canvas.AddComponent<GUIManagerCustom>();
    qe::SceneObject& coins = Pill(canvas, "Coins", {0, 1}, {40, -36}, {290, 100});
    gui.coinsText = qe::Ref<qe::UiText>(&Counter(coins, qe::UiIcon::Shape::Coin, qe::UiTheme::kGold));
    qe::UiText& level =
        UiFactory::Label(canvas, "LevelName", "", qe::UiTheme::kHeading, {0.5f, 1}, {0, -40}, {600, 90});
    level.weight = qe::FontWeight::Bold;
    level.outlineColor = qe::UiTheme::kTextRim;
    gui.levelText = qe::Ref<qe::UiText>(&level);
    qe::UiButton& pause = UiFactory::IconButton(canvas, "Pause", qe::UiIcon::Shape::Pause, {1, 1}, {-50, -40}, 120);
    pause.onClick.Add(&gui, &GUIManagerCustom::OnClickPause);
    gui.pauseButton = qe::Ref<qe::UiButton>(&pause);
    gui.PauseButton = qe::Ref<qe::SceneObject>(&pause.Owner());
    BuildPausePanel(canvas, gui);
    gui.SetPause(false);
}
