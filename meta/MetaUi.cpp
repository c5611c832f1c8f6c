/*
 * Stateless builders that put styled UI elements under a parent the caller supplies. The simple
 * ones set colours, rounding and outlines on one element; Tab, Badge and MenuButton combine
 * several, with Value for their text and, for the round button, Drop, Glyph and ClearShadows as
 * well. The builders hand back a reference to what they made, so a caller can attach handlers,
 * keep a Ref or override a colour afterwards. Creation order matters, because a sibling made
 * earlier is drawn underneath a later one.
 */
#include "meta/MetaUi.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiIcon.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "engine/ui/UiToggle.h"
#include "engine/ui/UiToggleGroup.h"

using qe::Color;
using qe::UiFactory;
namespace Theme = qe::UiTheme;

qe::UiImage& MetaUi::Card(qe::SceneObject& parent, std::string name, qe::Vec2 anchor, qe::Vec2 position,
                          qe::Vec2 size) {
    qe::SceneObject& card = UiFactory::Element(parent, std::move(name), anchor, position, size);
    qe::UiImage& image = card.Add<qe::UiImage>();
    image.color = Color::FromBytes(96, 112, 196, 235);
    image.gradientBottom = Color::FromBytes(70, 82, 160, 235);
    image.cornerRadius = 22;
    image.outlineColor = Color::FromBytes(255, 255, 255, 70);
    image.outlineWidth = 3;
    image.takesPointer = false;
    return image;
}

qe::UiText& MetaUi::Heading(qe::SceneObject& parent, std::string name, std::string text, qe::Vec2 anchor,
                            qe::Vec2 position, qe::Vec2 size) {
    qe::UiText& label =
        UiFactory::Label(parent, std::move(name), std::move(text), Theme::kBody, anchor, position, size);
    label.weight = qe::FontWeight::Bold;
    label.color = Theme::kGold;
    label.outlineColor = Theme::kTextRim;
    label.outlineWidth = 4;
    return label;
}

qe::UiText& MetaUi::Value(qe::SceneObject& parent, std::string name, std::string text, float fontSize, qe::Vec2 anchor,
                          qe::Vec2 position, qe::Vec2 size) {
    qe::UiText& label = UiFactory::Label(parent, std::move(name), std::move(text), fontSize, anchor, position, size);
    label.weight = qe::FontWeight::Bold;
    label.outlineColor = Theme::kTextRim;
    label.outlineWidth = 4;
    return label;
}

// The plain plate sits on the root, the lit plate is a child of the same size over it, and the
// label comes last so that it reads on both. The toggle gets the lit child as its checkmark, which
// is how the tab changes its look.
qe::UiToggle& MetaUi::Tab(qe::SceneObject& parent, std::string name, std::string label, qe::Vec2 position,
                          qe::Vec2 size, qe::UiToggleGroup& group) {
    qe::SceneObject& root = UiFactory::Element(parent, std::move(name), {0, 1}, position, size);
    qe::UiImage& off = root.Add<qe::UiImage>();
    off.color = Color::FromBytes(60, 66, 130);
    off.gradientBottom = Color::FromBytes(40, 44, 96);
    off.cornerRadius = 26;
    off.outlineColor = Color::FromBytes(255, 255, 255, 60);
    off.outlineWidth = 3;
    qe::SceneObject& lit = UiFactory::Element(root, "On", {0.5f, 0.5f}, {0, 0}, size);
    qe::UiImage& on = lit.Add<qe::UiImage>();
    on.color = Color::FromBytes(255, 214, 79);
    on.gradientBottom = Color::FromBytes(255, 139, 31);
    on.cornerRadius = 26;
    on.outlineColor = Color::FromBytes(184, 74, 12);
    on.outlineWidth = 4;
    // The lit plate and the label each cover the whole tab, so both leave the pointer to the
    // root's plate, the toggle's target graphic.
    on.takesPointer = false;
    qe::UiText& text = MetaUi::Value(root, "Label", std::move(label), Theme::kBody, {0.5f, 0.5f}, {0, 2}, size);
    text.takesPointer = false;
    qe::UiToggle& toggle = root.Add<qe::UiToggle>();
    toggle.targetGraphic = qe::Ref<qe::UiGraphic>(&off);
    toggle.checkmark = qe::Ref<qe::SceneObject>(&lit);
    toggle.SetGroup(&group);
    return toggle;
}

qe::SceneObject& MetaUi::Badge(qe::SceneObject& parent, qe::Vec2 position) {
    qe::SceneObject& dot = UiFactory::Element(parent, "notif", {1, 1}, position, {52, 52});
    qe::UiImage& disc = dot.Add<qe::UiImage>();
    disc.color = Color::FromBytes(255, 80, 80);
    disc.gradientBottom = Color::FromBytes(210, 30, 50);
    // Half of the 52 side, which turns the square into a full circle.
    disc.cornerRadius = 26;
    disc.outlineColor = Color::White();
    disc.outlineWidth = 4;
    disc.takesPointer = false;
    MetaUi::Value(dot, "Mark", "!", Theme::kBody, {0.5f, 0.5f}, {0, 2}, {52, 52});
    return dot;
}

qe::SceneObject& MetaUi::Glyph(qe::SceneObject& parent, std::string name, MapGlyph::Shape shape, qe::Vec2 anchor,
                               qe::Vec2 position, float size) {
    qe::SceneObject& glyph = UiFactory::Element(parent, std::move(name), anchor, position, {size, size});
    glyph.Add<MapGlyph>(shape);
    return glyph;
}

void MetaUi::ClearShadows(qe::SceneObject& root) {
    for (qe::UiImage* image : root.AllBelow<qe::UiImage>(true)) image->shadowColor = Color::Clear();
}

qe::SceneObject& MetaUi::Drop(qe::SceneObject& parent, std::string name, qe::Vec2 anchor, qe::Vec2 position,
                              qe::Vec2 size, float radius) {
    qe::SceneObject& drop = UiFactory::Element(parent, std::move(name), anchor, position, size);
    qe::UiImage& image = drop.Add<qe::UiImage>();
    image.color = Theme::kShadow;
    image.cornerRadius = radius;
    image.takesPointer = false;
    return drop;
}

qe::UiButton& MetaUi::MenuButton(qe::SceneObject& parent, std::string name, std::string caption, MapGlyph::Shape shape,
                                 qe::Vec2 anchor, qe::Vec2 position) {
    // Comes before the button so that it lies beneath it, 8 units lower; 59 is half of 118, hence
    // a disc. It also has to read the name here, because the next call moves the string away.
    Drop(parent, name + "Drop", anchor, {position.x, position.y - 8}, {118, 118}, 59);
    qe::UiButton& button = UiFactory::IconButton(parent, std::move(name), qe::UiIcon::Shape::Star, anchor, position,
                                                 118, Theme::kSecondary);
    // The factory's star makes way for the map's own glyph, on the face so that it squashes with it.
    qe::SceneObject* face = &button.Owner();
    if (auto* icon = button.Owner().FindBelow<qe::UiIcon>(true)) {
        // The star is only switched off, not destroyed, and its parent is still used to find the
        // face.
        icon->Owner().SetLive(false);
        if (qe::Transform* parentOfIcon = icon->Owner().GetTransform().Parent()) face = &parentOfIcon->Owner();
    }
    Glyph(*face, "Glyph", shape, {0.5f, 0.5f}, {0, 2}, 78);
    // Covers the button's subtree only. The disc from Drop is a sibling and is not touched.
    ClearShadows(button.Owner());
    qe::UiText& text =
        Value(button.Owner(), "Caption", std::move(caption), Theme::kCaption, {0.5f, 0}, {0, -40}, {200, 40});
    text.outlineWidth = 4;
    return button;
}
