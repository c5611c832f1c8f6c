/*
 * Builds two hidden layers on one canvas, one that closes over the screen and one that opens it
 * again, and plays them by scaling a mask. ShowAnim picks the layer; Cover or Uncover makes it
 * live, stops whatever tween still drives its mask and starts a new one on real time. The callback
 * runs from the end of that tween, so a caller can change scenes there. When the layer or its mask
 * is gone, nothing is played and the callback is not called.
 */
#include "level/LoadingSceneRandom.h"

#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiIcon.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiIris.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace {

constexpr qe::Color kCurtain = qe::Color::FromBytes(30, 22, 66);
// Wide enough at scale 1 to cover a 20:9 screen from its centre.
constexpr float kDiscDiameter = 2900;

// Layers fill the canvas but start switched off; Cover and Uncover switch on the one they play.
qe::SceneObject& Layer(qe::SceneObject& parent, const char* name) {
    qe::SceneObject& layer = parent.GetWorld().CreateObject(name, &parent);
    layer.Add<qe::UiRect>().FillParent();
    layer.SetLive(false);
    return layer;
}

qe::SceneObject& BuildCover(LoadingSceneRandom& t, qe::SceneObject& canvas) {
    qe::SceneObject& in = Layer(canvas, "LoadingIn");
    qe::SceneObject& disc = qe::UiFactory::Element(in, "MaskIn", {0.5f, 0.5f}, {0, 0}, {kDiscDiameter, kDiscDiameter});
    auto& image = disc.Add<qe::UiImage>();
    image.color = kCurtain;
    // A corner radius of half the side, 1450 of 2900, turns the square image into a disc.
    image.cornerRadius = kDiscDiameter * 0.5f;
    // Cover grows the disc from the scale it finds, so this zero is what makes the cover start
    // from a point.
    disc.GetTransform().scale = {0, 0, 1};
    // Once closed, a plain sheet takes over from the disc, whose many thin slices can show seams when still.
    qe::SceneObject& sheet = in.GetWorld().CreateObject("Curtain", &in);
    sheet.Add<qe::UiRect>().FillParent();
    auto& sheetImage = sheet.Add<qe::UiImage>();
    sheetImage.color = kCurtain;
    sheet.SetLive(false);
    t.Curtain = qe::Ref<qe::SceneObject>(&sheet);
    qe::SceneObject& player = qe::UiFactory::Element(in, "Player", {0.5f, 0.5f}, {0, 30}, {220, 220});
    auto& halo = player.Add<qe::UiImage>();
    halo.color = qe::Color::FromBytes(255, 209, 64, 40);
    halo.cornerRadius = 110;
    halo.outlineColor = qe::Color::FromBytes(255, 209, 64, 140);
    halo.outlineWidth = 5;
    halo.takesPointer = false;
    qe::UiFactory::Element(player, "Star", {0.5f, 0.5f}, {0, 4}, {150, 150})
        .Add<qe::UiIcon>(qe::UiIcon::Shape::Star)
        .color = qe::Color::FromBytes(255, 209, 64);
    qe::UiText& ready = qe::UiFactory::Label(player, "Ready", "GET READY!", 46, {0.5f, 0}, {0, -90}, {600, 70});
    ready.weight = qe::FontWeight::Bold;
    ready.color = qe::Color::FromBytes(255, 236, 190);
    player.SetLive(false);
    t.LoadingIn = qe::Ref<qe::SceneObject>(&in);
    t.MaskIn = qe::Ref<qe::SceneObject>(&disc);
    t.Player = qe::Ref<qe::SceneObject>(&player);
    return in;
}

void BuildUncover(LoadingSceneRandom& t, qe::SceneObject& canvas) {
    qe::SceneObject& out = Layer(canvas, "LoadingOut");
    qe::SceneObject& hole = qe::UiFactory::Element(out, "MaskOut", {0.5f, 0.5f}, {0, 0}, {320, 320});
    hole.GetTransform().scale = {0, 0, 1};
    auto& iris = out.Add<qe::UiIris>();
    iris.color = kCurtain;
    iris.mask = qe::Ref<qe::SceneObject>(&hole);
    // Half of the hole's side of 320. Scaled by kUncoverScale, 10, the radius comes to 1600,
    // beyond the 1450 of the closing disc.
    iris.maskRadius = 160;
    t.LoadingOut = qe::Ref<qe::SceneObject>(&out);
    t.MaskOut = qe::Ref<qe::SceneObject>(&hole);
}

}  // namespace

LoadingSceneRandom& LoadingSceneRandom::Create(qe::World& world) {
    qe::SceneObject& canvas = qe::UiFactory::Canvas(world, "LoadingSceneRandom", kSortingOrder).Owner();
    // The component has to exist before the builders run, since both store their references in it.
    LoadingSceneRandom& transition = canvas.Add<LoadingSceneRandom>();
    BuildCover(transition, canvas);
    BuildUncover(transition, canvas);
    return transition;
}

void LoadingSceneRandom::ShowAnim(LoadingType loadType, std::function<void()> callback) {
    if (loadType == LoadingType::Int)
        Cover(std::move(callback));
    else if (loadType == LoadingType::Out)
        Uncover(std::move(callback));
}

void LoadingSceneRandom::Cover(std::function<void()> callback) {
    qe::SceneObject* in = LoadingIn.Get();
    qe::SceneObject* mask = MaskIn.Get();
    if (!in || !mask) return;
    in->SetLive(true);
    qe::Tweens::StopAll(*mask);
    qe::Tweens::Scale(*mask, {1, 1, 1}, kCoverSeconds)
        .WithEase(qe::Ease::OutQuad)
        .IgnoreTimeScale()
        .WhenDone([this, callback = std::move(callback)] {
            // The sheet goes on before the callback, so the screen is already held covered when
            // the caller acts. The star's bounce from 0.6 to full size only begins here and is not
            // waited for.
            if (qe::SceneObject* sheet = Curtain.Get()) sheet->SetLive(true);
            if (qe::SceneObject* player = Player.Get()) {
                player->SetLive(true);
                player->GetTransform().scale = {0.6f, 0.6f, 1};
                qe::Tweens::Scale(*player, {1, 1, 1}, 0.3f).WithEase(qe::Ease::OutBounce).IgnoreTimeScale();
            }
            // An empty callback is allowed; ManagerIngame passes one.
            if (callback) callback();
        });
}

void LoadingSceneRandom::Uncover(std::function<void()> callback) {
    qe::SceneObject* out = LoadingOut.Get();
    qe::SceneObject* mask = MaskOut.Get();
    if (!out || !mask) return;
    out->SetLive(true);
    qe::Tweens::StopAll(*mask);
    // A finished uncover leaves the hole at scale 10, so each run closes it again before opening.
    mask->GetTransform().scale = {0, 0, 1};
    qe::Tweens::Scale(*mask, {kUncoverScale, kUncoverScale, 1}, kUncoverSeconds)
        .WithEase(qe::Ease::InQuad)
        .IgnoreTimeScale()
        .WhenDone([this, callback = std::move(callback)] {
            // Switches the layer off before calling back. The reference is looked up again because
            // a second has passed since the start and the object may have gone.
            if (qe::SceneObject* o = LoadingOut.Get()) o->SetLive(false);
            if (callback) callback();
        });
}
