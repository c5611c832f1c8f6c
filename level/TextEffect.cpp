/*
 * Shows damage numbers on a screen canvas and keeps each one over a world point while it plays.
 * Show takes a pooled object, gives it an anchor, places it at once and writes the number;
 * OnEnable starts the pop, rise and fade, and Follow runs again after each update so that a moving
 * camera does not drag the number along. Two positions are kept apart: the root's rect tracks the
 * anchor, while the label below it carries the sideways lean and the rise. Objects are reused, so
 * whatever one showing changes must be set again by the next.
 */
#include "level/TextEffect.h"

#include <string>

#include "engine/Pools.h"
#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/render/OrthoCamera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace {

constexpr const char* kLayerName = "DamageNumbers";
constexpr int kLayerOrder = 5;  // under the HUD, over the world
// The rise ends last, at 0.3 + 0.5 = 0.8 s, and the fade at 0.7 s. A longer tween in OnEnable
// needs a longer time here, or the number is retired midway.
constexpr float kShownSeconds = 0.8f;
constexpr qe::Color kNormal = qe::Color::White();
constexpr qe::Color kCritical = qe::Color::FromBytes(255, 196, 40);
constexpr qe::Color kOneShot = qe::Color::FromBytes(255, 84, 72);
constexpr qe::Color kRim = qe::Color::FromBytes(90, 10, 20);

qe::Vec2 Viewport(qe::World& world) {
    if (auto* graphics = world.GetSystem<qe::RenderSystem>()) return graphics->Viewport();
    return {1920, 1080};
}

}  // namespace

void TextEffect::Build(qe::SceneObject& root) {
    root.Add<qe::UiRect>().Anchor({0, 0}, {0, 0}, {360, 140});
    qe::UiText& label = qe::UiFactory::Label(root, "Text", "", 80, {0.5f, 0.5f}, {0, 0}, {360, 140});
    label.weight = qe::FontWeight::Bold;
    label.outlineColor = kRim;
    label.outlineWidth = 5;
    root.Add<TextEffect>().text = qe::Ref<qe::UiText>(&label);
}

// Found by name, so the first number in a world makes the canvas and later ones share it.
qe::SceneObject& TextEffect::Layer(qe::World& world) {
    if (qe::SceneObject* layer = world.FindByName(kLayerName)) return *layer;
    return qe::UiFactory::Canvas(world, kLayerName, kLayerOrder).Owner();
}

// Returns null when the pool gives no object or the object has no TextEffect.
TextEffect* TextEffect::Show(qe::World& world, qe::Vec3 worldPosition, int dmg, bool isOneShot, bool isCritDamage,
                             float dir) {
    qe::SceneObject& layer = Layer(world);
    qe::SceneObject* object = qe::Pools::Spawn(kPool, kTemplate, {0, 0, 0}, 0, &layer);
    TextEffect* effect = object ? object->Get<TextEffect>() : nullptr;
    if (!effect) return nullptr;
    effect->worldAnchor = worldPosition;
    effect->Follow();
    effect->SetTextDamage(dmg, isOneShot, isCritDamage, dir);
    return effect;
}

void TextEffect::SetTextDamage(int dmg, bool isOneShot, bool isCritDamage, float dir) {
    qe::UiText* label = text.Get();
    if (!label) return;
    label->text = std::string(1, '-').append(std::to_string(dmg));
    label->fontSize = isCritDamage ? 90.0f : 80.0f;
    // One-shot wins over critical for the colour, but the size looks at critical alone: a hit that
    // is both is red at size 90.
    const qe::Color tone = isOneShot ? kOneShot : isCritDamage ? kCritical : kNormal;
    // Alpha is kept because it belongs to the fade.
    label->color = tone.WithAlpha(label->color.a);
    // Numbers lean away from the hit so that a quick combo does not stack them on one spot.
    label->Owner().GetTransform().pos.x = dir * 30.0f;
}

void TextEffect::OnEnable() {
    qe::UiText* label = text.Get();
    if (!label) return;
    qe::SceneObject& t = label->Owner();
    // Tweens left from an earlier showing would fight the new ones over scale, height and alpha.
    qe::Tweens::StopAll(t);
    t.GetTransform().pos.y = 0;
    t.GetTransform().scale = {0, 0, 1};
    label->color = label->color.WithAlpha(1);
    qe::Tweens::Scale(t, {1, 1, 1}, 0.1f).WithEase(qe::Ease::OutBounce);
    qe::Tweens::MoveLocalY(t, kRise, 0.5f).WithDelay(0.3f).WithEase(qe::Ease::OutQuad);
    qe::Tweens::Fade(*label, 0, 0.5f).WithDelay(0.2f);
    Schedule(&TextEffect::GoBack, kShownSeconds);
}

void TextEffect::GoBack() { qe::Pools::Retire(Owner()); }

void TextEffect::OnAfterUpdate() { Follow(); }

void TextEffect::Follow() {
    qe::World& world = GetWorld();
    qe::SceneObject* cameraObject = world.FindTagged("MainCamera");
    auto* camera = cameraObject ? cameraObject->Get<qe::OrthoCamera>() : nullptr;
    auto* canvas = Owner().FindAbove<qe::UiCanvas>();
    auto* rect = Owner().Get<qe::UiRect>();
    if (!camera || !canvas || !rect) return;
    const qe::Vec2 viewport = Viewport(world);
    const qe::Vec2 pixel = camera->WorldToScreen(worldAnchor.XY(), viewport);
    const float scale = canvas->ScaleFor(viewport);
    // Screen y runs down and canvas y runs up, so y is flipped before the scale is divided out. At
    // scale 2 in a viewport 1080 high, pixel (600, 280) becomes (300, 400).
    rect->SetAnchoredPosition({pixel.x / scale, (viewport.y - pixel.y) / scale});
}
