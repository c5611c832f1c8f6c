/*
 * Builds the title scene and answers its buttons. BuildTitleScreen creates the camera, backdrop,
 * hero and canvas, then gives the TitleScreen component references to the parts it works with
 * later. OnStart sets the logo and play button floating and schedules the hero's sword swing,
 * while OnAfterUpdate keeps the hero inside the view. The references are tested before use, so the
 * screen also works without a hero.
 */
#include "presentation/TitleScreen.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/anim/SkeletonView.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/render/OrthoCamera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiIcon.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "presentation/TitleBackdrop.h"
#include "presentation/TitleLogo.h"

using qe::UiFactory;
using qe::Vec2;

namespace {

void BuildWorld(qe::World& world) {
    qe::SceneObject& camera = world.CreateObject("MainCamera");
    camera.SetTag("MainCamera");
    // This shows 10.8 units from top to bottom. The backdrop places its layers at fixed heights,
    // with stars up to about 5.3, so another value would crop them or leave empty sky.
    camera.Add<qe::OrthoCamera>().halfHeight = 5.4f;
    world.CreateObject("Backdrop").Add<TitleBackdrop>();
}

// Returns null when the skeleton cannot be loaded; the title is then built without a hero.
qe::SkeletonView* BuildHero(qe::World& world) {
    auto data = qe::SkeletonLibrary::Load("Skeletons/SampleHero");
    if (!data) return nullptr;
    qe::SceneObject& hero = world.CreateObject("Hero");
    // The y value sets the hero just above the ground line at -3.3. The x value is the resting
    // place that OnAfterUpdate also uses, so the two must change together.
    hero.GetTransform().pos = {-5.4f, -3.25f, 0};
    hero.GetTransform().scale = {1.7f, 1.7f, 1};
    auto& view = hero.Add<qe::SkeletonView>();
    view.SetSkeleton(std::move(data));
    view.realTime = true;
    view.Play("Idle", true);
    return &view;
}

}  // namespace

void BuildTitleScreen(qe::World& world) {
    BuildWorld(world);
    qe::SkeletonView* hero = BuildHero(world);
    qe::SceneObject& ui = UiFactory::Canvas(world, "TitleCanvas", 0).Owner();
    ui.Add<qe::MusicPlayer>().music = "MusicMenu";
    // The component has to exist before the buttons, because their click handlers are bound to its
    // address.
    TitleScreen& screen = ui.Add<TitleScreen>();
    screen.hero = qe::Ref<qe::SkeletonView>(hero);

    qe::SceneObject& logo = UiFactory::Element(ui, "Logo", {0.5f, 0.5f}, {0, 190}, {1180, 330});
    logo.Add<TitleLogo>();
    screen.logo = qe::Ref<qe::SceneObject>(&logo);

    qe::UiButton& play = UiFactory::Button(ui, "Play", "PLAY", {0.5f, 0.5f}, {0, -200}, {460, 170});
    play.onClick.Add(&screen, &TitleScreen::OnPlay);
    screen.play = qe::Ref<qe::UiButton>(&play);

    qe::UiButton& sound = UiFactory::IconButton(ui, "Sound", qe::UiIcon::Shape::SoundOn, {1, 1}, {-60, -50}, 120);
    sound.onClick.Add(&screen, &TitleScreen::OnSound);
    screen.sound = qe::Ref<qe::UiButton>(&sound);
    // Kept so that OnSound can swap the picture on the button.
    screen.soundIcon = qe::Ref<qe::UiIcon>(sound.Owner().FindBelow<qe::UiIcon>());
    // Its offset lies 150 from the sound button's, which leaves a gap of 30 between two buttons of
    // size 120.
    qe::UiButton& settings = UiFactory::IconButton(ui, "Settings", qe::UiIcon::Shape::Gear, {1, 1}, {-210, -50}, 120);
    settings.onClick.Add(&screen, &TitleScreen::OnSettings);

    qe::UiText& version = UiFactory::Label(ui, "Version", std::string("v") + QUORREL_VERSION, qe::UiTheme::kCaption,
                                           {1, 0}, {-30, 24}, {300, 50});
    version.align = qe::TextAlign::Right;
    version.color = qe::Color{1, 1, 1, 0.7f};
}

void TitleScreen::OnStart() {
    ScheduleRepeating(&TitleScreen::OnFlourish, 2.5f, 4.0f);
    // The logo and the play button float; both on real time so a paused game still moves here.
    if (qe::SceneObject* l = logo.Get())
        qe::Tweens::MoveLocalY(*l, 14, 1.6f)
            .Relative()
            .Loop(-1, qe::LoopMode::PingPong)
            .WithEase(qe::Ease::InOutQuad)
            .IgnoreTimeScale();
    // The move is relative, so the button floats around wherever the layout put it. Its 0.9
    // seconds against the logo's 1.6 keep the two from moving in step.
    if (qe::UiButton* p = play.Get())
        qe::Tweens::MoveLocalY(p->Owner(), 8, 0.9f)
            .Relative()
            .Loop(-1, qe::LoopMode::PingPong)
            .WithEase(qe::Ease::InOutQuad)
            .IgnoreTimeScale();
}

void TitleScreen::OnAfterUpdate() {
    // On narrow screens the hero steps in from the left edge so that nothing of it is cut off.
    qe::SkeletonView* h = hero.Get();
    qe::SceneObject* cameraObject = GetWorld().FindTagged("MainCamera");
    auto* camera = cameraObject ? cameraObject->Get<qe::OrthoCamera>() : nullptr;
    if (!h || !camera) return;
    const qe::RectF view = camera->VisibleWorld(qe::RenderSystem::Of(GetWorld()).Viewport());
    // With the view's left edge at -9.6 the hero stays at -5.4; at -7.2 it moves to -5.1. Working
    // this out anew on each call lets a resized window take effect at once.
    h->GetTransform().pos.x = std::max(-5.4f, view.x + 2.1f);
}

// Called by the schedule set in OnStart. The attack does not loop, so each call gives one swing.
void TitleScreen::OnFlourish() {
    // Now and then the hero swings the sword over the idle loop, on the track above it.
    if (qe::SkeletonView* h = hero.Get()) h->Play("Attack", false, 1);
}

void TitleScreen::OnPlay() {
    qe::Log::Message("title: play");
    qe::AudioSystem::Of(GetWorld()).PlayEffect("Click");
    auto& scenes = GetWorld().Scenes();
    // Without a WorldMap scene the click still sounds and the title stays up.
    if (scenes.Has("WorldMap")) scenes.Load("WorldMap");
}

void TitleScreen::OnSound() {
    _muted = !_muted;
    auto& audio = qe::AudioSystem::Of(GetWorld());
    audio.SetEffectsMuted(_muted);
    audio.SetMusicMuted(_muted);
    // The click is requested after the mute flags are set, so it is subject to the new state: it
    // can be heard when sound comes back on, not when it goes off.
    audio.PlayEffect("Click");
    if (qe::UiIcon* icon = soundIcon.Get())
        icon->shape = _muted ? qe::UiIcon::Shape::SoundOff : qe::UiIcon::Shape::SoundOn;
}

void TitleScreen::OnSettings() {
    qe::Log::Message("title: settings");
    qe::AudioSystem::Of(GetWorld()).PlayEffect("Click");
}
