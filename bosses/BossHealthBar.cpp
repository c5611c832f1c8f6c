#include "bosses/BossHealthBar.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "kit/Health.h"

namespace {
constexpr qe::Vec2 kSize{1100, 46};
}

BossHealthBar& BossHealthBar::Create(qe::SceneObject& canvas, const std::string& bossName) {
    qe::SceneObject& root = qe::UiFactory::Element(canvas, kName, {0.5f, 1}, {0, -215}, {kSize.x + 24, kSize.y + 24});
    qe::UiImage& frame = root.Add<qe::UiImage>();
    frame.color = qe::Color{0.16f, 0.1f, 0.18f, 0.92f};
    frame.cornerRadius = 22;
    frame.outlineColor = qe::Color{1, 0.86f, 0.55f, 1};
    frame.outlineWidth = 4;
    frame.shadowColor = qe::Color{0, 0, 0, 0.45f};
    auto bar = [&](const char* name, qe::Color top, qe::Color bottom) -> qe::UiImage& {
        qe::UiImage& image = qe::UiFactory::Element(root, name, {0.5f, 0.5f}, {0, 0}, kSize).Add<qe::UiImage>();
        image.color = top;
        image.gradientBottom = bottom;
        image.cornerRadius = 14;
        image.mode = qe::UiImage::Mode::Filled;
        image.fillMode = qe::FillMode::Horizontal;
        return image;
    };
    bar("Back", {0.3f, 0.2f, 0.28f, 1}, {0.22f, 0.14f, 0.2f, 1});
    qe::UiImage& trail = bar("Trail", {1, 0.93f, 0.72f, 1}, {0.96f, 0.74f, 0.45f, 1});
    qe::UiImage& fill = bar("Fill", {1, 0.36f, 0.3f, 1}, {0.78f, 0.1f, 0.16f, 1});
    qe::UiText& title =
        qe::UiFactory::Label(root, "BossName", bossName, qe::UiTheme::kCaption, {0.5f, 0.5f}, {0, 2}, kSize);
    title.color = qe::Color::White();
    auto& self = root.Add<BossHealthBar>();
    self.fill = qe::Ref<qe::UiImage>(&fill);
    self.trail = qe::Ref<qe::UiImage>(&trail);
    self.title = qe::Ref<qe::UiText>(&title);
    root.SetLive(false);
    return self;
}

BossHealthBar* BossHealthBar::For(qe::World& world, const std::string& bossName) {
    // One bar per scene: a boss that comes after another (a second stage) puts its own name on it.
    if (auto* bar = world.FindFirst<BossHealthBar>(true)) {
        if (bar->title) bar->title->text = bossName;
        return bar;
    }
    qe::SceneObject* hud = world.FindByName("HUD");
    return hud ? &Create(*hud, bossName) : nullptr;
}

void BossHealthBar::Show(kit::Health& health) {
    target = qe::Ref<kit::Health>(&health);
    _shown = Fraction();
    _gone = 0;
    Owner().SetLive(true);
}

float BossHealthBar::Fraction() const {
    if (!target || target->MaximumHealth <= 0) return 0;
    return std::clamp(target->CurrentHealth / target->MaximumHealth, 0.0f, 1.0f);
}

void BossHealthBar::OnUpdate() {
    const float now = Fraction();
    const float dt = qe::Time::Step();
    if (now < _shown) _flash = 0.25f;
    // The pale trail falls a third of the bar a second behind the red one, so each hit reads as a chunk.
    _shown = now >= _shown ? now : std::max(now, _shown - dt * 0.33f);
    _flash = std::max(0.0f, _flash - dt);
    if (fill) {
        fill->fillFraction = now;
        fill->color = _flash > 0 ? qe::Color{1, 0.85f, 0.8f, 1} : qe::Color{1, 0.36f, 0.3f, 1};
    }
    if (trail) trail->fillFraction = _shown;
    // Once the boss has fallen and the trail has run out, the bar leaves the screen to the victory.
    _gone = target && target->CurrentHealth <= 0 ? _gone + dt : 0;
    if (_gone > kLinger) Owner().SetLive(false);
}
