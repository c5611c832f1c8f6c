/*
 * Builds the two level-end purchase controls of the HUD and wires their events to the components
 * that do the work. The flag button goes on the given canvas with its ButtonCreateCheckpoint,
 * price and hold bar, and gui keeps a reference to it. The skip control is split: its opening
 * button sits on the same canvas, while the dialog lives on a canvas of its own that carries
 * ButtonCompletelevel. After building, behaviour runs through the handlers and references handed
 * over here.
 */
#include "level/LevelEndHud.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiIcon.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "level/ButtonCompletelevel.h"
#include "level/ButtonCreateCheckpoint.h"
#include "level/GUIManagerCustom.h"
#include "presentation/PopupFrame.h"
#include "presentation/RewardGlyph.h"

using qe::UiFactory;
namespace Theme = qe::UiTheme;

namespace {

// The price and the hold bar are placed from this diameter: half of it is 66, so the price lies at
// y = -66 - 26 = -92 and the bar at 66 + 30 = 96.
constexpr float kFlagDiameter = 132;
constexpr qe::Color kTrack = qe::Color::FromBytes(20, 18, 46, 190);
// Above the popups (50) and under the toast (80): the dialog opens from the HUD over anything in play.
constexpr int kSkipSortingOrder = 55;

// A coin and an amount after it, the pair about centred on `at`.
qe::UiText& Price(qe::SceneObject& parent, const std::string& text, qe::Vec2 at, float size) {
    // With size 80 and at.x = -30 the coin is centred at -110 and ends at -70; the label, 240 wide
    // and centred at 58, starts at -62, which leaves a gap of 8.
    qe::SceneObject& coin = UiFactory::Element(parent, "Coin", {0.5f, 0.5f}, {at.x - size, at.y}, {size, size});
    coin.Add<qe::UiIcon>(qe::UiIcon::Shape::Coin).color = Theme::kGold;
    qe::UiText& label = UiFactory::Label(parent, "Price", text, size * 0.8f, {0.5f, 0.5f},
                                         {at.x - size * 0.4f + size * 1.5f, at.y}, {size * 3, size});
    label.align = qe::TextAlign::Left;
    label.weight = qe::FontWeight::Bold;
    label.outlineColor = Theme::kTextRim;
    label.outlineWidth = 4;
    return label;
}

void FlagButton(qe::SceneObject& canvas, GUIManagerCustom& gui) {
    // Beside the potion, shield and magnet column (level with the shield), clear of it and, below, of the
    // touch Throw button, with room under it for its price and over it for the hold bar.
    qe::UiButton& button = UiFactory::IconButton(canvas, "ButtonCheckPoint", qe::UiIcon::Shape::Check, {1, 0.5f},
                                                 {-276, 90}, kFlagDiameter, Theme::kSecondary);
    qe::SceneObject& body = button.Owner();
    // The button comes with an icon of its own, which is switched off so that the flag glyph added
    // next takes its place.
    if (auto* icon = body.FindBelow<qe::UiIcon>(true)) icon->SetEnabled(false);
    UiFactory::Element(body, "Flag", {0.5f, 0.5f}, {0, 6}, {90, 90}).Add<RewardGlyph>(RewardGlyph::Shape::Flag);
    auto& flag = body.Add<ButtonCreateCheckpoint>();
    // The text is taken from numGold once, at build time, so the component must be added before
    // this line.
    Price(body, std::to_string(flag.numGold), {10, -kFlagDiameter * 0.5f - 26}, 40);

    qe::UiImage& track = UiFactory::Panel(body, "ProgressBar", {0.5f, 0.5f}, {0, kFlagDiameter * 0.5f + 30}, {150, 26});
    track.color = kTrack;
    track.gradientBottom = kTrack;
    track.cornerRadius = 13;
    track.shadowColor = qe::Color::Clear();
    track.takesPointer = false;
    // The fill keeps a margin of 4 inside the track: 4 + 142 + 4 = 150 across and 4 + 18 + 4 = 26
    // in height.
    qe::SceneObject& fill = UiFactory::Element(track.Owner(), "Foreground", {0, 0.5f}, {4, 0}, {142, 18});
    qe::UiImage& bar = fill.Add<qe::UiImage>();
    bar.color = Theme::kGold;
    bar.cornerRadius = 9;
    bar.takesPointer = false;
    // The bar starts empty and its track hidden; the component receives references to both below.
    fill.GetTransform().scale.x = 0;
    track.Owner().SetLive(false);

    flag.button = qe::Ref<qe::UiButton>(&button);
    flag.buttonImage = qe::Ref<qe::UiImage>(body.FindBelow<qe::UiImage>(true));
    flag.progressBarCheckpoint = qe::Ref<qe::SceneObject>(&track.Owner());
    flag.ForegroundBar = qe::Ref<qe::SceneObject>(&fill);
    button.onPress.Add(&flag, &ButtonCreateCheckpoint::ButtonPressedFirst);
    button.onHeld.Add(&flag, &ButtonCreateCheckpoint::ButtonPressed);
    button.onRelease.Add(&flag, &ButtonCreateCheckpoint::PressedOut);
    gui.ButtonCheckPoint = qe::Ref<qe::SceneObject>(&body);
}

void SkipLevel(qe::SceneObject& canvas) {
    qe::World& world = canvas.GetWorld();
    qe::SceneObject& layer = UiFactory::Canvas(world, "SkipLevel", kSkipSortingOrder).Owner();
    qe::SceneObject& dialog = world.CreateObject("DialogSkipLevel", &layer);
    PopupFrameParts frame = PopupFrame::Build(dialog, "SKIP LEVEL", {1000, 620});
    // The component sits on the layer, not on the dialog it refers to, so hiding the dialog does
    // not take the component with it.
    auto& skip = layer.Add<ButtonCompletelevel>();
    skip.dialog = qe::Ref<qe::SceneObject>(&dialog);
    qe::SceneObject& content = *frame.content;
    PopupFrame::BodyText(content, "txtInfo", "Skip this boss level and win it with one star", {0.5f, 0.5f}, {0, 130},
                         {880, 70});
    skip.textCoins = qe::Ref<qe::UiText>(&Price(content, "0", {-30, 20}, 80));
    UiFactory::Button(content, "ButtonClaim", "SKIP", {0.5f, 0}, {0, 40}, {340, 124}, Theme::kSuccess)
        .onClick.Add(&skip, &ButtonCompletelevel::ButtonClaim);
    frame.close->onClick.Add(&skip, &ButtonCompletelevel::Close);

    // This button belongs to the HUD canvas, so the dialog's higher sorting order puts the dialog
    // above it.
    qe::UiButton& open =
        UiFactory::Button(canvas, "ButtonSkipLevel", "SKIP", {1, 1}, {-40, -150}, {230, 96}, Theme::kPrimary);
    open.onClick.Add(&skip, &ButtonCompletelevel::ShowContent);
    skip.openButton = qe::Ref<qe::SceneObject>(&open.Owner());
}

}  // namespace

void LevelEndHud::Build(qe::SceneObject& canvas, GUIManagerCustom& gui) {
    FlagButton(canvas, gui);
    SkipLevel(canvas);
}
