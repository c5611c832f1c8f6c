/*
 * Builds the player's part of the HUD on a given canvas: the health pill, the button that buys
 * health and a column of consumable buttons. Each helper creates the visible elements first, then
 * adds the component that drives them and hands it references to those elements. Round is the
 * shared base of the buttons, and Consumable is a template, so one layout serves several handler
 * classes. After Build the panel does no work itself; the added components and click handlers do.
 */
#include "player/HudPlayerPanel.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiKeep.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "player/BulletUIIngame.h"
#include "player/ButtonHPIngame.h"
#include "player/ButtonMargnet.h"
#include "player/ButtonPotion.h"
#include "player/ButtonShield.h"
#include "player/ConsumableGlyph.h"
#include "player/HealthbarPercent.h"
#include "player/HudHealthBar.h"
#include "player/PlayerHeadIngame.h"
#include "player/RadialShade.h"

using qe::UiFactory;
using qe::Vec2;
namespace Theme = qe::UiTheme;

namespace {

constexpr float kButton = 124;
constexpr qe::Color kTrack = qe::Color::FromBytes(20, 18, 46, 190);

// Returns the label it was given, so it can wrap the factory call that makes it.
qe::UiText& Outlined(qe::UiText& text) {
    text.weight = qe::FontWeight::Bold;
    text.outlineColor = Theme::kTextRim;
    text.outlineWidth = 4;
    return text;
}

void HealthBar(qe::SceneObject& canvas) {
    qe::UiImage& pill = UiFactory::Panel(canvas, "Health", {0, 1}, {36, -140}, {480, 78});
    pill.color = qe::Color::FromBytes(20, 18, 46, 150);
    pill.gradientBottom = qe::Color::FromBytes(20, 18, 46, 195);
    // Half the height of 78, which makes the ends full half circles; the ring, track and badge
    // follow the same rule.
    pill.cornerRadius = 39;
    pill.outlineColor = qe::Color::FromBytes(255, 255, 255, 70);
    pill.outlineWidth = 3;
    pill.shadowColor = qe::Color::Clear();
    // Decorative images refuse the pointer so they don't catch presses meant for something else.
    pill.takesPointer = false;
    // Kept as one image with the face, bar and figure: redrawn only when they change.
    pill.Owner().Add<qe::UiKeep>().margin = 14;  // the face's ring stands 9 px out of the pill
    qe::SceneObject& head = UiFactory::Element(pill.Owner(), "PlayerHead", {0, 0.5f}, {-6, 2}, {96, 96});
    qe::UiImage& ring = head.Add<qe::UiImage>();
    ring.color = qe::Color::FromBytes(255, 236, 200);
    ring.cornerRadius = 48;
    ring.outlineColor = Theme::kGold;
    ring.outlineWidth = 5;
    ring.takesPointer = false;
    UiFactory::Element(head, "Face", {0.5f, 0.5f}, {0, 0}, {84, 84}).Add<ConsumableGlyph>(ConsumableGlyph::Shape::Head);
    head.Add<PlayerHeadIngame>();

    qe::UiImage& track = UiFactory::Panel(pill.Owner(), "Track", {0, 0.5f}, {104, 0}, {250, 34});
    track.color = kTrack;
    track.cornerRadius = 17;
    track.shadowColor = qe::Color::Clear();
    track.takesPointer = false;
    const auto bar = [&](const char* name, qe::Color c) -> qe::UiImage& {
        qe::SceneObject& o = UiFactory::Element(track.Owner(), name, {0, 0}, {0, 0}, {250, 34});
        // Insets of 3 shrink the bar from 250 by 34 to 244 by 28, and the corner radius of 14 is
        // half that height.
        o.Get<qe::UiRect>()->FillParent(3, 3, 3, 3);
        qe::UiImage& image = o.Add<qe::UiImage>();
        image.color = c;
        image.cornerRadius = 14;
        image.mode = qe::UiImage::Mode::Filled;
        image.fillMode = qe::FillMode::Horizontal;
        image.takesPointer = false;
        return image;
    };
    auto& updater = track.Owner().Add<HudHealthBar>();
    // Lag is created before Fill, so it comes first among the track's children and the fill can
    // lie over it. Swapping the two lines would reverse that order.
    updater.lag = qe::Ref<qe::UiImage>(&bar("Lag", qe::Color::FromBytes(255, 240, 220, 200)));
    updater.fill = qe::Ref<qe::UiImage>(&bar("Fill", qe::Color::FromBytes(110, 225, 90)));
    // The offset 364 is the track's 104 plus its width of 250 plus a gap of 10. The text is a
    // placeholder until HealthbarPercent finds the hero's health.
    qe::UiText& percent =
        Outlined(UiFactory::Label(pill.Owner(), "Percent", "100%", Theme::kBody, {0, 0.5f}, {364, 0}, {100, 60}));
    percent.align = qe::TextAlign::Left;
    pill.Owner().Add<HealthbarPercent>().text = qe::Ref<qe::UiText>(&percent);
}

qe::UiButton& Round(qe::SceneObject& parent, const char* name, Vec2 anchor, Vec2 at, ConsumableGlyph::Shape shape,
                    const Theme::ButtonColors& colors, float diameter = kButton) {
    qe::UiButton& b = UiFactory::IconButton(parent, name, qe::UiIcon::Shape::Play, anchor, at, diameter, colors);
    // No drop shadow: these sit over the moving level, where the raised lip reads well enough.
    if (auto* lip = b.Owner().Get<qe::UiImage>()) lip->shadowColor = qe::Color::Clear();
    // The factory's icon is replaced by the consumable's own picture.
    if (qe::Transform* face = b.Owner().GetTransform().Find("Face"))
        if (qe::Transform* icon = face->Find("Icon")) {
            // The icon is switched off rather than removed. If "Face" or "Icon" can't be found,
            // the button still works but carries no glyph.
            icon->Owner().SetLive(false);
            // The glyph scales with the button: 124 gives about 77 and 96 gives about 60.
            UiFactory::Element(face->Owner(), "Glyph", {0.5f, 0.5f}, {0, 4}, {diameter * 0.62f, diameter * 0.62f})
                .Add<ConsumableGlyph>(shape);
        }
    return b;
}

// B must be a component with the fields TextAmount, ImageShadown, button and face and a method
// OnClick; a class that lacks one fails to compile.
template <class B>
void Consumable(qe::SceneObject& canvas, const char* name, float y, ConsumableGlyph::Shape shape) {
    static constexpr Theme::ButtonColors kColors{qe::Color::FromBytes(255, 255, 255),
                                                 qe::Color::FromBytes(206, 214, 240),
                                                 qe::Color::FromBytes(112, 120, 170), Theme::kInk, Theme::kTextRim};
    qe::UiButton& button = Round(canvas, name, {1, 1}, {-90, y}, shape, kColors);
    qe::SceneObject& root = button.Owner();
    auto& group = root.Add<qe::UiGroup>();
    // The shade has the button's full size and is created before the badge, so the amount comes
    // later in the child order than the darkening.
    qe::SceneObject& shadeObject = UiFactory::Element(root, "Shade", {0.5f, 0.5f}, {0, 0}, {kButton, kButton});
    RadialShade& shade = shadeObject.Add<RadialShade>();
    shade.color = qe::Color::FromBytes(10, 8, 30, 165);
    qe::UiImage& badge = UiFactory::Panel(root, "Badge", {1, 0}, {6, -6}, {58, 58});
    badge.color = qe::Color::FromBytes(255, 96, 72);
    badge.gradientBottom = qe::Color::FromBytes(214, 50, 50);
    badge.cornerRadius = 29;
    badge.outlineColor = qe::Color::White();
    badge.outlineWidth = 4;
    badge.shadowColor = qe::Color::Clear();
    badge.takesPointer = false;
    qe::UiText& amount =
        Outlined(UiFactory::Label(badge.Owner(), "Amount", "0", Theme::kCaption + 4, {0.5f, 0.5f}, {0, 1}, {58, 58}));
    // The handler is added once its label, shade and group exist, then receives them all before
    // the click is connected.
    B& handler = root.Add<B>();
    handler.TextAmount = qe::Ref<qe::UiText>(&amount);
    handler.ImageShadown = qe::Ref<RadialShade>(&shade);
    handler.button = qe::Ref<qe::UiButton>(&button);
    handler.face = qe::Ref<qe::UiGroup>(&group);
    // The button keeps a pointer to the handler, which sits on the button's own object, so neither
    // should be moved elsewhere alone.
    button.onClick.Add(&handler, &B::OnClick);
}

void BuyHealth(qe::SceneObject& canvas) {
    // The offset 536 is the pill's 36 plus its width of 480 plus a gap of 20, so moving or
    // widening the pill means changing this too.
    qe::UiButton& button =
        Round(canvas, "ButtonHP", {0, 1}, {536, -130}, ConsumableGlyph::Shape::HeartPlus, Theme::kSuccess, 96);
    qe::SceneObject& root = button.Owner();
    qe::UiText& price =
        Outlined(UiFactory::Label(root, "Price", "50", Theme::kCaption, {0.5f, 0}, {0, -20}, {120, 40}));
    auto& handler = root.Add<ButtonHPIngame>();
    handler.TextPrice = qe::Ref<qe::UiText>(&price);
    button.onClick.Add(&handler, &ButtonHPIngame::ButtonBuyHP);
}

}  // namespace

void HudPlayerPanel::Build(qe::SceneObject& canvas) {
    // The knife counter must already be on the canvas; without "Knives/Icon" this step is skipped
    // and the rest is still built.
    if (qe::Transform* icon = canvas.GetTransform().Find("Knives/Icon")) icon->Owner().Add<BulletUIIngame>();
    HealthBar(canvas);
    BuyHealth(canvas);
    // Steps of 150 leave 26 between buttons of diameter 124.
    Consumable<ButtonPotion>(canvas, "ButtonPotion", -300, ConsumableGlyph::Shape::Potion);
    Consumable<ButtonShield>(canvas, "ButtonShield", -450, ConsumableGlyph::Shape::Shield);
    Consumable<ButtonMargnet>(canvas, "ButtonMargnet", -600, ConsumableGlyph::Shape::Magnet);
}
