/*
 * Builds the level HUD in code and stores references to its parts in the GUIManagerCustom it is
 * given. Build runs one helper per group, and each helper creates its elements under the canvas
 * and then fills the matching fields of the manager. The shared helpers Pill, Mark and Count make
 * the dark capsule, the icon and the number of every counter. Positions are offsets from an
 * anchor, so parts anchored at the top edge use negative y to move down.
 */
#include "level/HudLayout.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiIcon.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiKeep.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "level/GUIManagerCustom.h"
#include "presentation/HudGlyph.h"

using qe::UiFactory;
using qe::Vec2;
namespace Theme = qe::UiTheme;

namespace {

constexpr float kPillHeight = 96;
constexpr qe::Color kSlot = qe::Color::FromBytes(20, 18, 46, 170);
constexpr qe::Color kDimStar = qe::Color::FromBytes(255, 255, 255, 60);
constexpr qe::Color kRedHand = qe::Color::FromBytes(236, 72, 72);
constexpr qe::Color kBlueHand = qe::Color::FromBytes(70, 150, 255);

qe::SceneObject& Pill(qe::SceneObject& parent, const char* name, Vec2 anchor, Vec2 position, float width) {
    qe::UiImage& pill = UiFactory::Panel(parent, name, anchor, position, {width, kPillHeight});
    pill.color = qe::Color::FromBytes(20, 18, 46, 150);
    pill.gradientBottom = qe::Color::FromBytes(20, 18, 46, 195);
    // Half the height as radius turns the ends into full half circles, so it must follow
    // kPillHeight.
    pill.cornerRadius = kPillHeight * 0.5f;
    pill.outlineColor = qe::Color::FromBytes(255, 255, 255, 70);
    pill.outlineWidth = 3;
    pill.shadowColor = qe::Color::Clear();
    pill.takesPointer = false;
    // Kept as one image with its icon and count: redrawn only when the count changes.
    pill.Owner().Add<qe::UiKeep>().margin = 8;
    return pill.Owner();
}

qe::UiText& Count(qe::SceneObject& pill, float width, float fontSize = Theme::kHeading) {
    qe::UiText& text =
        UiFactory::Label(pill, "Count", "0", fontSize, {0, 0.5f}, {96, 2}, {width - 110, kPillHeight - 10});
    text.align = qe::TextAlign::Left;
    text.weight = qe::FontWeight::Bold;
    text.outlineColor = Theme::kTextRim;
    text.outlineWidth = 4;
    return text;
}

qe::SceneObject& Mark(qe::SceneObject& pill, Vec2 size = {78, 78}) {
    return UiFactory::Element(pill, "Icon", {0, 0.5f}, {10, 0}, size);
}

void Counters(qe::SceneObject& canvas, GUIManagerCustom& gui) {
    qe::SceneObject& coins = Pill(canvas, "Coins", {0, 1}, {36, -30}, 300);
    Mark(coins).Add<qe::UiIcon>(qe::UiIcon::Shape::Coin).color = Theme::kGold;
    // The counter rests small and swells to full size when coins come in.
    qe::UiText& coinText = Count(coins, 300 / GUIManagerCustom::kCoinRestScale, 76);
    // Scaling works around the pivot, so with it at the left middle the number grows to the right
    // and stays clear of the coin icon.
    coinText.Owner().Get<qe::UiRect>()->pivot = {0, 0.5f};
    coinText.Owner().GetTransform().scale = {GUIManagerCustom::kCoinRestScale, GUIManagerCustom::kCoinRestScale, 1};
    gui.coinsText = qe::Ref<qe::UiText>(&coinText);

    // Each pill on the left starts 20 after the previous one ends: 36 + 300 + 20 = 356, then 356 +
    // 190 + 20 = 566. A changed width means moving the pills after it.
    qe::SceneObject& swords = Pill(canvas, "Swords", {0, 1}, {356, -30}, 190);
    Mark(swords).Add<HudGlyph>(HudGlyph::Shape::Sword);
    gui.swordText = qe::Ref<qe::UiText>(&Count(swords, 190));

    qe::SceneObject& knives = Pill(canvas, "Knives", {0, 1}, {566, -30}, 190);
    Mark(knives).Add<HudGlyph>(HudGlyph::Shape::Knife);
    gui.bulletsText = qe::Ref<qe::UiText>(&Count(knives, 190));

    // Anchored to the right corner and set far enough in to leave room for the pause button, which
    // takes up 40 to 144 from that edge.
    qe::SceneObject& monsters = Pill(canvas, "Monsters", {1, 1}, {-196, -30}, 190);
    Mark(monsters).Add<HudGlyph>(HudGlyph::Shape::Skull);
    gui.monstersText = qe::Ref<qe::UiText>(&Count(monsters, 190));
}

void StarBar(qe::SceneObject& canvas, GUIManagerCustom& gui) {
    // The bar is squeezed vertically and each slot stretched back, so the controller's heights (rest 420,
    // drop 160) move a slot only within the HUD band: it rests under the top edge and dips 90 below it.
    constexpr float kSquash = 0.35f;
    // The bar lies 267 below the top edge. A slot at height 420 is lifted by 420 * 0.35 = 147 and
    // rests 120 below the edge; at height 160 it is lifted by 56 and sits 211 below, which is the
    // dip of about 90.
    qe::SceneObject& bar = UiFactory::Element(canvas, "StarBar", {0.5f, 1}, {0, -120 - 420 * kSquash}, {0, 0});
    bar.GetTransform().scale = {1, kSquash, 1};
    for (int i = 0; i < 3; ++i) {
        // Gives -120, 0 and 120, so the middle slot is centred on the screen.
        const float x = (static_cast<float>(i) - 1) * 120;
        qe::SceneObject& glow = UiFactory::Element(bar, "HighLight" + std::to_string(i + 1), {0.5f, 0.5f},
                                                   {x, GUIManagerCustom::kStarRestHeight}, {104, 104});
        qe::UiImage& slot = glow.Add<qe::UiImage>();
        slot.color = kSlot;
        slot.cornerRadius = 52;
        slot.outlineColor = Theme::kGold.WithAlpha(0.7f);
        slot.outlineWidth = 4;
        slot.takesPointer = false;
        glow.Add<qe::UiKeep>().margin = 8;  // one image while its star rests
        // The dim star marks an empty slot. The golden one is created after it at the same place,
        // slightly larger, so it covers the hint once it is scaled up.
        qe::SceneObject& hint = UiFactory::Element(glow, "Hint", {0.5f, 0.5f}, {0, 0}, {72, 72});
        hint.Add<qe::UiIcon>(qe::UiIcon::Shape::Star).color = kDimStar;
        qe::SceneObject& star = UiFactory::Element(glow, "Star", {0.5f, 0.5f}, {0, 2}, {86, 86});
        star.Add<qe::UiIcon>(qe::UiIcon::Shape::Star).color = Theme::kGold;
        // Starts at zero size, so the slot looks empty until the star is scaled up.
        star.GetTransform().scale = {0, 0, 1};
        // Undoes the bar's vertical squeeze: 0.35 times 1 / 0.35 is 1, so the slot and its stars
        // come out round.
        glow.GetTransform().scale = {1, 1 / kSquash, 1};
        // Both lists grow in the same pass, so one index means the same slot in each. Keep the
        // order from left to right.
        gui.listStarsHighLight.emplace_back(&glow);
        gui.listStars.emplace_back(&star);
    }
}

void HandBadge(qe::SceneObject& canvas, GUIManagerCustom& gui) {
    qe::SceneObject& hand = UiFactory::Element(canvas, "Hand", {0, 1}, {44, -236}, {84, 84});
    qe::UiImage& back = hand.Add<qe::UiImage>();
    back.color = kSlot;
    back.cornerRadius = 42;
    back.takesPointer = false;
    qe::SceneObject& red = UiFactory::Element(hand, "RedHand", {0.5f, 0.5f}, {0, 0}, {64, 64});
    red.Add<HudGlyph>(HudGlyph::Shape::Hand).color = kRedHand;
    // Both hands lie on the same spot of the badge, so they are handed over separately and can be
    // switched one by one.
    qe::SceneObject& blue = UiFactory::Element(hand, "BlueHand", {0.5f, 0.5f}, {0, 0}, {64, 64});
    blue.Add<HudGlyph>(HudGlyph::Shape::Hand).color = kBlueHand;
    gui.Hand = qe::Ref<qe::SceneObject>(&hand);
    gui.redHand = qe::Ref<qe::SceneObject>(&red);
    gui.blueHand = qe::Ref<qe::SceneObject>(&blue);
    // Switched off last, when the manager already holds its references and can turn the badge on
    // later.
    hand.SetLive(false);
}

}  // namespace

void HudLayout::Build(qe::SceneObject& canvas, GUIManagerCustom& gui) {
    Counters(canvas, gui);
    StarBar(canvas, gui);
    HandBadge(canvas, gui);
    // Created with an empty text; the manager reaches it through levelText to write the title.
    qe::UiText& level = UiFactory::Label(canvas, "LevelName", "", Theme::kBody, {0.5f, 1}, {0, -6}, {380, 56});
    level.weight = qe::FontWeight::Bold;
    level.outlineColor = Theme::kTextRim;
    gui.levelText = qe::Ref<qe::UiText>(&level);
    qe::UiButton& pause = UiFactory::IconButton(canvas, "Pause", qe::UiIcon::Shape::Pause, {1, 1}, {-40, -26}, 104);
    pause.onClick.Add(&gui, &GUIManagerCustom::OnClickPause);
    gui.pauseButton = qe::Ref<qe::UiButton>(&pause);
    // The same button is stored twice: pauseButton holds the button component, and the inherited
    // PauseButton holds its scene object.
    gui.PauseButton = qe::Ref<qe::SceneObject>(&pause.Owner());
}
