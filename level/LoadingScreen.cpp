/*
 * Assembles the loading scene in code: a camera and backdrop in the world, then a canvas with
 * veil, logo, progress bar and tip. The builders hand the bar, its label and the tip label to the
 * LoadingSceneManagerCustom on the canvas, which works through those references. Nothing here
 * starts the load.
 */
#include "level/LoadingScreen.h"

#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/render/OrthoCamera.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiIcon.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "level/LoadingSceneManagerCustom.h"
#include "presentation/TitleBackdrop.h"
#include "presentation/TitleLogo.h"

using qe::UiFactory;
namespace Theme = qe::UiTheme;

namespace {

constexpr qe::Vec2 kBarSize{900, 44};

void BuildVeil(qe::SceneObject& ui) {
    qe::SceneObject& veil = ui.GetWorld().CreateObject("Veil", &ui);
    veil.Add<qe::UiRect>().FillParent();
    auto& image = veil.Add<qe::UiImage>();
    // Opacity rises from 0.62 to 0.82 at the bottom, where the tip panel sits.
    image.color = qe::Color{0.08f, 0.05f, 0.2f, 0.62f};
    image.gradientBottom = qe::Color{0.05f, 0.03f, 0.12f, 0.82f};
    image.takesPointer = false;
}

void BuildBar(LoadingSceneManagerCustom& manager, qe::SceneObject& ui) {
    // The track is 16 larger than the bar each way, 916 by 60, which leaves a rim of 8 around the
    // fill. Half its height, 30, rounds the ends fully.
    qe::UiImage& track = UiFactory::Panel(ui, "ProgressTrack", {0.5f, 0.5f}, {0, -150}, kBarSize + qe::Vec2{16, 16});
    track.cornerRadius = (kBarSize.y + 16) * 0.5f;
    qe::SceneObject& fillObject = UiFactory::Element(track.Owner(), "Fill", {0.5f, 0.5f}, {0, 0}, kBarSize);
    auto& fill = fillObject.Add<qe::UiImage>();
    fill.color = Theme::kPrimary.top;
    fill.gradientBottom = Theme::kPrimary.bottom;
    fill.mode = qe::UiImage::Mode::Filled;
    fill.fillMode = qe::FillMode::Horizontal;
    // Starts empty, so no progress shows before the manager has any.
    fill.fillFraction = 0;
    manager.loadingProgressBar = qe::Ref<qe::UiImage>(&fill);

    qe::UiText& label =
        UiFactory::Label(ui, "LoadingText", "LOADING...", Theme::kHeading, {0.5f, 0.5f}, {0, -70}, {900, 70});
    label.weight = qe::FontWeight::Bold;
    label.outlineColor = Theme::kTextRim;
    manager.loadingText = qe::Ref<qe::UiText>(&label);

    qe::SceneObject& spinner = UiFactory::Element(ui, "Spinner", {0.5f, 0.5f}, {-290, -70}, {64, 64});
    spinner.Add<qe::UiIcon>(qe::UiIcon::Shape::Star).color = Theme::kGold;
    // One full turn takes 1.4 s on real time, so the star keeps turning even when the time scale
    // is 0.
    qe::Tweens::Rotate(spinner, -360, 1.4f).Relative().Loop(-1).IgnoreTimeScale();
}

void BuildTip(LoadingSceneManagerCustom& manager, qe::SceneObject& ui) {
    qe::UiImage& pill = UiFactory::Panel(ui, "TipPanel", {0.5f, 0}, {0, 70}, {1500, 150});
    pill.cornerRadius = 75;
    qe::UiText& tip =
        UiFactory::Label(pill.Owner(), "TextTips", "", Theme::kBody + 2, {0.5f, 0.5f}, {0, 0}, {1400, 130});
    tip.wrap = true;
    tip.outlineColor = Theme::kTextRim;
    manager.textTips = qe::Ref<qe::UiText>(&tip);
}

}  // namespace

void BuildLoadingScreen(qe::World& world) {
    qe::SceneObject& camera = world.CreateObject("MainCamera");
    camera.SetTag("MainCamera");
    camera.Add<qe::OrthoCamera>().halfHeight = 5.4f;
    world.CreateObject("Backdrop").Add<TitleBackdrop>();

    qe::SceneObject& ui = UiFactory::Canvas(world, "LoadingCanvas", 0).Owner();
    BuildVeil(ui);
    qe::SceneObject& logo = UiFactory::Element(ui, "Logo", {0.5f, 0.5f}, {0, 210}, {900, 250});
    logo.Add<TitleLogo>();
    // The manager comes before the bar and the tip because both builders write into it.
    auto& manager = ui.Add<LoadingSceneManagerCustom>();
    BuildBar(manager, ui);
    BuildTip(manager, ui);
}
