/*
 * Assembles scene objects and UI components into widgets with the default look. Apart from the
 * canvas, builders create a child of the given parent, give it a UiRect and then add graphics and
 * behaviour, returning the part a caller is likely to adjust further. Composite widgets are built
 * from the simpler helpers here, so a change to Element, Label or ButtonBody reaches the widgets
 * that use them. Sizes of inner parts are mostly derived from the size passed in, while colours
 * come largely from UiTheme.
 */
#include "engine/ui/UiFactory.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiKeep.h"
#include "engine/ui/UiMask.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"

namespace qe {

// The object is created without a parent, so it starts its own hierarchy. The owner of the
// returned canvas is what the other builders take as their parent.
UiCanvas& UiFactory::Canvas(World& world, std::string name, int drawOrder) {
    SceneObject& object = world.CreateObject(std::move(name));
    UiCanvas& canvas = object.Add<UiCanvas>();
    canvas.drawOrder = drawOrder;
    return canvas;
}

// The child goes into the parent's own world, and its rectangle is set before the object is
// returned, so callers can add graphics to an element that is already placed.
SceneObject& UiFactory::Element(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    SceneObject& object = parent.GetWorld().CreateObject(std::move(name), &parent);
    object.Add<UiRect>().Anchor(anchor, position, size);
    return object;
}

UiImage& UiFactory::Panel(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    UiImage& image = Element(parent, std::move(name), anchor, position, size).Add<UiImage>();
    // The plain colour is the top of the gradient, and gradientBottom is the lower end.
    image.color = UiTheme::kPanelTop;
    image.gradientBottom = UiTheme::kPanelBottom;
    image.cornerRadius = UiTheme::kCorner;
    image.outlineColor = UiTheme::kPanelRim;
    image.outlineWidth = 4;
    image.shadowColor = UiTheme::kShadow;
    // y points up, so a negative offset drops the shadow below the panel.
    image.shadowOffset = {0, -14};
    image.shadowBlur = 30;
    return image;
}

// The image keeps takesPointer at its default of true, which is what makes it swallow taps. Hit
// testing reads that flag and not the colour, so the strength of the dimming does not matter.
UiImage& UiFactory::Blocker(SceneObject& parent, Color color) {
    SceneObject& object = parent.GetWorld().CreateObject("Blocker", &parent);
    object.Add<UiRect>().FillParent();
    UiImage& image = object.Add<UiImage>();
    image.color = color;
    return image;
}

UiText& UiFactory::Label(SceneObject& parent, std::string name, std::string text, float fontSize, Vec2 anchor,
                         Vec2 position, Vec2 size) {
    UiText& label = Element(parent, std::move(name), anchor, position, size).Add<UiText>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    return label;
}

// Expects a root that already has a UiRect of the given size, and adds the lip image to it.
// Returns the face, because callers parent the label or icon to it and use its image as the
// button's target graphic.
SceneObject& UiFactory::ButtonBody(SceneObject& root, Vec2 size, float corner, const UiTheme::ButtonColors& colors) {
    // The root draws the darker lip; the face sits above it so the button looks raised.
    UiImage& lip = root.Add<UiImage>();
    lip.color = colors.lip;
    lip.cornerRadius = corner;
    lip.shadowColor = UiTheme::kShadow;
    lip.shadowOffset = {0, -10};
    lip.shadowBlur = 22;
    SceneObject& face = root.GetWorld().CreateObject("Face", &root);
    // The inset of kButtonLip leaves a strip of the root uncovered, and that strip is the visible
    // lip.
    face.Add<UiRect>().FillParent(0, UiTheme::kButtonLip, 0, 0);
    UiImage& faceImage = face.Add<UiImage>();
    faceImage.color = colors.top;
    faceImage.gradientBottom = colors.bottom;
    faceImage.cornerRadius = corner;
    // The face and gloss pass taps on, leaving them to the lip image on the root, which is the
    // object that carries the UiButton.
    faceImage.takesPointer = false;
    SceneObject& gloss = root.GetWorld().CreateObject("Gloss", &face);
    // The insets follow the height even at the sides, so a wide button does not get wide margins.
    // A height of 150 gives 12, 75, 12 and 9.
    gloss.Add<UiRect>().FillParent(size.y * 0.08f, size.y * 0.5f, size.y * 0.08f, size.y * 0.06f);
    UiImage& glossImage = gloss.Add<UiImage>();
    glossImage.color = Color{1, 1, 1, 0.32f};
    glossImage.gradientBottom = Color{1, 1, 1, 0.05f};
    glossImage.cornerRadius = corner * 0.7f;
    glossImage.takesPointer = false;
    return face;
}

UiButton& UiFactory::Button(SceneObject& parent, std::string name, std::string label, Vec2 anchor, Vec2 position,
                            Vec2 size, const UiTheme::ButtonColors& colors) {
    SceneObject& root = Element(parent, std::move(name), anchor, position, size);
    SceneObject& face = ButtonBody(root, size, UiTheme::kButtonCorner, colors);
    UiButton& button = root.Add<UiButton>();
    // The target is the face rather than the lip, so ButtonBody has to run first. The lookup by
    // base class finds the face's UiImage.
    button.targetGraphic = Ref<UiGraphic>(face.Get<UiGraphic>());
    root.Add<UiKeep>();
    // The label is a child of the face, so it follows the face and not the root. The font scales
    // with the height: 150 units give a size of 63.
    UiText& text = Label(face, "Label", std::move(label), size.y * 0.42f, {0.5f, 0.5f}, {0, 2}, size);
    text.weight = FontWeight::Bold;
    text.color = colors.label;
    text.outlineColor = colors.labelRim;
    text.outlineWidth = 3.5f;
    text.shadowColor = colors.labelRim.WithAlpha(0.8f);
    text.shadowOffset = {0, -5};
    return button;
}

UiButton& UiFactory::IconButton(SceneObject& parent, std::string name, UiIcon::Shape icon, Vec2 anchor, Vec2 position,
                                float diameter, const UiTheme::ButtonColors& colors) {
    SceneObject& root = Element(parent, std::move(name), anchor, position, {diameter, diameter});
    // A corner radius of half the diameter turns the square into a circle. A diameter of 100 gives
    // a radius of 50 and an icon 56 units across.
    SceneObject& face = ButtonBody(root, {diameter, diameter}, diameter * 0.5f, colors);
    UiButton& button = root.Add<UiButton>();
    button.targetGraphic = Ref<UiGraphic>(face.Get<UiGraphic>());
    root.Add<UiKeep>();
    SceneObject& glyph = Element(face, "Icon", {0.5f, 0.5f}, {0, 0}, {diameter * 0.56f, diameter * 0.56f});
    glyph.Add<UiIcon>(icon).color = colors.label;
    return button;
}

UiToggle& UiFactory::Toggle(SceneObject& parent, std::string name, std::string label, Vec2 anchor, Vec2 position,
                            bool on) {
    SceneObject& root = Element(parent, std::move(name), anchor, position, {420, 72});
    SceneObject& box = Element(root, "Box", {0, 0.5f}, {0, 0}, {64, 64});
    UiImage& boxImage = box.Add<UiImage>();
    boxImage.color = Color::FromBytes(250, 246, 236);
    boxImage.gradientBottom = Color::FromBytes(222, 214, 198);
    boxImage.cornerRadius = 16;
    boxImage.outlineColor = UiTheme::kInk.WithAlpha(0.5f);
    boxImage.outlineWidth = 3;
    SceneObject& mark = Element(box, "Checkmark", {0.5f, 0.5f}, {0, 0}, {48, 48});
    mark.Add<UiIcon>(UiIcon::Shape::Check).color = Color::FromBytes(46, 170, 80);
    // The row is 420 wide: the box takes the first 64 units, a gap of 20 follows, and the label
    // runs from 84 for 336 units to the right edge. Change these numbers together.
    UiText& text = Label(root, "Label", std::move(label), UiTheme::kBody, {0, 0.5f}, {84, 0}, {336, 72});
    text.align = TextAlign::Left;
    text.outlineColor = UiTheme::kTextRim;
    // Taps anywhere on the row flip it.
    UiImage& hit = root.Add<UiImage>();
    // A clear image still takes taps: drawing skips it for its zero alpha, but hit testing does
    // not look at the colour.
    hit.color = Color::Clear();
    UiToggle& toggle = root.Add<UiToggle>();
    toggle.targetGraphic = Ref<UiGraphic>(&boxImage);
    toggle.checkmark = Ref<SceneObject>(&mark);
    // Set last, once the checkmark reference is in place, so the starting state has a mark to show
    // or hide.
    toggle.SetIsOn(on, false);
    return toggle;
}

UiScrollView& UiFactory::ScrollView(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                                    Vec2 contentSize) {
    SceneObject& view = Element(parent, std::move(name), anchor, position, size);
    view.Add<UiMask>();
    UiImage& back = view.Add<UiImage>();
    back.color = Color{0, 0, 0, 0.18f};
    back.cornerRadius = 18;
    // Anchor and pivot are the top centre, so the content hangs from the top edge and extra height
    // runs out below. Content 1000 high in a view of 600 overhangs the bottom by 400.
    SceneObject& content = Element(view, "Content", {0.5f, 1}, {0, 0}, contentSize);
    UiScrollView& scroll = view.Add<UiScrollView>();
    scroll.content = Ref<UiRect>(content.Get<UiRect>());
    // This must be the same size that Element received above.
    scroll.SetViewSize(size);
    return scroll;
}

}  // namespace qe
