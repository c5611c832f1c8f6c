#include "presentation/TitleScreen.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/render/OrthoCamera.h"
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
    camera.AddComponent<qe::OrthoCamera>().orthographicSize = 5.4f;
    world.CreateObject("Backdrop").AddComponent<TitleBackdrop>();
}

}  // namespace

void BuildTitleScreen(qe::World& world) {
    BuildWorld(world);
    qe::SceneObject& ui = UiFactory::Canvas(world, "TitleCanvas", 0).Owner();
    TitleScreen& screen = ui.AddComponent<TitleScreen>();

    qe::SceneObject& logo = UiFactory::Element(ui, "Logo", {0.5f, 0.5f}, {0, 190}, {1180, 330});
    logo.AddComponent<TitleLogo>();
    screen.logo = qe::Ref<qe::SceneObject>(&logo);

    qe::UiButton& play = UiFactory::Button(ui, "Play", "PLAY", {0.5f, 0.5f}, {0, -200}, {460, 170});
    play.onClick.Add(&screen, &TitleScreen::OnPlay);
    screen.play = qe::Ref<qe::UiButton>(&play);

    qe::UiButton& sound = UiFactory::IconButton(ui, "Sound", qe::UiIcon::Shape::SoundOn, {1, 1}, {-60, -50}, 120);
    sound.onClick.Add(&screen, &TitleScreen::OnSound);
    screen.sound = qe::Ref<qe::UiButton>(&sound);
    screen.soundIcon = qe::Ref<qe::UiIcon>(sound.Owner().GetComponentInChildren<qe::UiIcon>());
    qe::UiButton& settings = UiFactory::IconButton(ui, "Settings", qe::UiIcon::Shape::Gear, {1, 1}, {-210, -50}, 120);
    settings.onClick.Add(&screen, &TitleScreen::OnSettings);

    qe::UiText& version = UiFactory::Label(ui, "Version", std::string("v") + QUORREL_VERSION, qe::UiTheme::kCaption,
                                           {1, 0}, {-30, 24}, {300, 50});
    version.align = qe::TextAlign::Right;
    version.color = qe::Color{1, 1, 1, 0.7f};
}

void TitleScreen::OnStart() {
    // The logo and the play button float; both on real time so a paused game still moves here.
    if (qe::SceneObject* l = logo.Get())
        qe::Tweens::MoveLocalY(*l, 14, 1.6f)
            .Relative()
            .Loop(-1, qe::LoopMode::PingPong)
            .WithEase(qe::Ease::InOutQuad)
            .IgnoreTimeScale();
    if (qe::UiButton* p = play.Get())
        qe::Tweens::MoveLocalY(p->Owner(), 8, 0.9f)
            .Relative()
            .Loop(-1, qe::LoopMode::PingPong)
            .WithEase(qe::Ease::InOutQuad)
            .IgnoreTimeScale();
}

void TitleScreen::OnPlay() {
    qe::Log::Message("title: play");
    auto& scenes = GetWorld().Scenes();
    if (scenes.Has("WorldMap")) scenes.Load("WorldMap");
}

void TitleScreen::OnSound() {
    _muted = !_muted;
    if (qe::UiIcon* icon = soundIcon.Get())
        icon->shape = _muted ? qe::UiIcon::Shape::SoundOff : qe::UiIcon::Shape::SoundOn;
}

void TitleScreen::OnSettings() { qe::Log::Message("title: settings"); }
