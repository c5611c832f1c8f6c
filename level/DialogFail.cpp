/*
 * Builds the defeat popup on the shared popup frame and runs its three buttons. Build lays out the
 * parts and stores references to those that ShowDialog later refreshes for the current level: the
 * number, the skip button and the badge. Map and replay go through the LevelLeave that Build adds
 * to the same object, while skip closes this popup and opens the content of ButtonCompletelevel.
 */
#include "level/DialogFail.h"

#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "kit/KitAudio.h"
#include "level/ButtonCompletelevel.h"
#include "level/ClickDupDialogFix.h"
#include "level/GUIManagerCustom.h"
#include "level/GameManagerCustom.h"
#include "level/LevelLeave.h"
#include "presentation/HudGlyph.h"
#include "presentation/PopupFrame.h"

using qe::UiFactory;
namespace Theme = qe::UiTheme;

namespace {

constexpr qe::Vec2 kPanel{1120, 760};
constexpr qe::Vec2 kButton{320, 124};
constexpr qe::Color kBadge = qe::Color::FromBytes(20, 18, 46, 170);
constexpr qe::Color kBone = qe::Color::FromBytes(236, 232, 250);
constexpr qe::Color kRibbonTop = qe::Color::FromBytes(255, 120, 110);
constexpr qe::Color kRibbonBottom = qe::Color::FromBytes(208, 46, 60);
constexpr qe::Color kRibbonRim = qe::Color::FromBytes(118, 20, 34);

}  // namespace

void DialogFail::Build(qe::SceneObject& root) {
    PopupFrameParts frame = PopupFrame::Build(root, "DEFEAT", kPanel, false);
    // A red ribbon for a lost level.
    if (auto* ribbon = frame.title->Owner().GetTransform().Parent()->Owner().Get<qe::UiImage>()) {
        // The ribbon is reached as the parent of the title, so it is recoloured only while the
        // frame keeps that nesting.
        ribbon->color = kRibbonTop;
        ribbon->gradientBottom = kRibbonBottom;
        ribbon->outlineColor = kRibbonRim;
    }
    frame.title->outlineColor = kRibbonRim;
    frame.title->shadowColor = kRibbonRim.WithAlpha(0.8f);
    DialogFail& popup = root.Add<DialogFail>();
    popup.shadown = qe::Ref<qe::SceneObject>(frame.shadow);
    popup.root = qe::Ref<qe::SceneObject>(frame.root);
    popup.levelLeave = qe::Ref<LevelLeave>(&root.Add<LevelLeave>());
    qe::SceneObject& content = *frame.content;

    qe::UiImage& disc = UiFactory::Panel(content, "Badge", {0.5f, 0.5f}, {0, 150}, {230, 230});
    disc.color = kBadge;
    disc.gradientBottom = kBadge;
    // Half of the 230 side, which rounds the square panel into a circle; change both together.
    disc.cornerRadius = 115;
    disc.outlineColor = Theme::kDanger.bottom.WithAlpha(0.9f);
    disc.outlineWidth = 6;
    disc.takesPointer = false;
    UiFactory::Element(disc.Owner(), "Skull", {0.5f, 0.5f}, {0, 0}, {150, 150})
        .Add<HudGlyph>(HudGlyph::Shape::Skull)
        .color = kBone;
    popup.badge = qe::Ref<qe::SceneObject>(&disc.Owner());

    qe::UiText& level = UiFactory::Label(content, "txtLevel", "", Theme::kHeading, {0.5f, 0.5f}, {0, -20}, {900, 70});
    level.weight = qe::FontWeight::Bold;
    level.color = Theme::kGold;
    level.outlineColor = Theme::kTextRim;
    popup.levelText = qe::Ref<qe::UiText>(&level);
    PopupFrame::BodyText(content, "txtHint", "The hero fell. Try again!", {0.5f, 0.5f}, {0, -95}, {900, 60});

    UiFactory::Button(content, "ButtonMenu", "MAP", {0.5f, 0}, {-190, 40}, kButton, Theme::kSecondary)
        .onClick.Add(&popup, &DialogFail::ButtonMenu);
    UiFactory::Button(content, "ButtonReplay", "REPLAY", {0.5f, 0}, {190, 40}, kButton, Theme::kSuccess)
        .onClick.Add(&popup, &DialogFail::ButtonReplay);
    qe::UiButton& skip =
        UiFactory::Button(content, "ButtonClearLevel", "SKIP LEVEL", {0.5f, 0}, {0, 190}, {420, 100}, Theme::kPrimary);
    skip.onClick.Add(&popup, &DialogFail::ButtonClearLevel);
    // The owning object is kept rather than the button, so ShowDialog can switch the whole control
    // on or off.
    popup.buttonClearLevel = qe::Ref<qe::SceneObject>(&skip.Owner());
}

void DialogFail::ShowDialog(PopupManager& host) {
    PopupInit::ShowDialog(host);
    kit::KitAudio::Play(starFX, GetTransform().Position());
    if (qe::UiText* text = levelText.Get()) text->text = "Level : " + std::to_string(GameManagerCustom::LevelNumber());
    const GUIManagerCustom* gui = GUIManagerCustom::Instance();
    // Set both ways on each showing: without a GUIManagerCustom, or outside a boss level, the
    // button is hidden.
    if (qe::SceneObject* skip = buttonClearLevel.Get()) skip->SetLive(gui && gui->IsLevelBoss());
    if (qe::SceneObject* disc = badge.Get()) {
        // A bounce left from an earlier showing is stopped first, or it would keep writing over
        // the scale set here. The new one ignores the time scale, so a paused game does not freeze
        // the badge at 0.4.
        qe::Tweens::StopAll(*disc);
        disc->GetTransform().scale = {0.4f, 0.4f, 1};
        qe::Tweens::Scale(*disc, {1, 1, 1}, 0.6f).WithDelay(0.15f).WithEase(qe::Ease::OutBounce).IgnoreTimeScale();
    }
}

void DialogFail::ButtonMenu() {
    // A press that the shared click gate refuses does nothing. OnEscape calls this method too, so
    // the back key passes the same gate.
    if (!ClickDupDialogFix::TryClick()) return;
    if (LevelLeave* leave = levelLeave.Get()) leave->GoToLevel();
}

void DialogFail::ButtonReplay() {
    if (!ClickDupDialogFix::TryClick()) return;
    if (LevelLeave* leave = levelLeave.Get()) leave->RestartLevel();
}

void DialogFail::ButtonClearLevel() {
    // The popup closes only when there is something to open in its place; with no instance the
    // press leaves it on screen.
    if (ButtonCompletelevel* skip = ButtonCompletelevel::Instance()) {
        ExitDialog();
        skip->ShowContent();
    }
}
