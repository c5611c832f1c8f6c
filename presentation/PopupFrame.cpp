/*
 * Builds the common shell of a popup. Build lays a dim blocker and a centred panel under the
 * popup, fills the panel with a content well, a title ribbon and, on request, a close button, and
 * returns pointers to these parts for the caller to fill and wire up. Blocker and panel are
 * separate children with a UiGroup each, so they can be handled apart.
 */
#include "presentation/PopupFrame.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"

using qe::UiFactory;
namespace Theme = qe::UiTheme;

namespace {

constexpr float kRibbonHeight = 124;
constexpr float kCloseDiameter = 112;
constexpr qe::Color kRibbonTop = qe::Color::FromBytes(255, 204, 72);
constexpr qe::Color kRibbonBottom = qe::Color::FromBytes(242, 130, 32);
constexpr qe::Color kRibbonRim = qe::Color::FromBytes(150, 62, 10);
constexpr qe::Color kInset = qe::Color::FromBytes(24, 26, 70, 120);

qe::SceneObject& Shadow(qe::SceneObject& popup) {
    qe::UiImage& dim = UiFactory::Blocker(popup, Theme::kDim);
    dim.Owner().SetName("Shadow");
    dim.Owner().Add<qe::UiGroup>();
    return dim.Owner();
}

qe::SceneObject& Inset(qe::SceneObject& panel) {
    // A darker well under the ribbon keeps body text readable against the panel's gradient.
    qe::SceneObject& content = panel.GetWorld().CreateObject("Content", &panel);
    // The last inset is half the ribbon's height plus 28, so 62 + 28 = 90 against 40 elsewhere,
    // which keeps the content clear of the ribbon.
    content.Add<qe::UiRect>().FillParent(40, 40, 40, kRibbonHeight * 0.5f + 28);
    qe::UiImage& well = content.Add<qe::UiImage>();
    well.color = kInset;
    well.cornerRadius = Theme::kCorner * 0.7f;
    well.takesPointer = false;
    return content;
}

}  // namespace

qe::UiText& PopupFrame::Ribbon(qe::SceneObject& panel, std::string title, float width) {
    qe::SceneObject& ribbon =
        UiFactory::Element(panel, "Ribbon", {0.5f, 1}, {0, kRibbonHeight * 0.5f}, {width, kRibbonHeight});
    qe::UiImage& band = ribbon.Add<qe::UiImage>();
    band.color = kRibbonTop;
    band.gradientBottom = kRibbonBottom;
    // A radius of half the height makes the ribbon's ends fully round.
    band.cornerRadius = kRibbonHeight * 0.5f;
    band.outlineColor = kRibbonRim;
    band.outlineWidth = 5;
    band.shadowColor = Theme::kShadow;
    band.shadowOffset = {0, -10};
    band.takesPointer = false;
    // The text box is 60 narrower than the band, which keeps a long title away from the round
    // ends.
    qe::UiText& text = UiFactory::Label(ribbon, "Title", std::move(title), Theme::kHeading + 6, {0.5f, 0.5f}, {0, 4},
                                        {width - 60, kRibbonHeight});
    text.weight = qe::FontWeight::Bold;
    text.outlineColor = kRibbonRim;
    text.outlineWidth = 4.5f;
    text.shadowColor = kRibbonRim.WithAlpha(0.8f);
    text.shadowOffset = {0, -5};
    return text;
}

PopupFrameParts PopupFrame::Build(qe::SceneObject& popup, std::string title, qe::Vec2 panelSize, bool withClose) {
    // A popup that already has a UiRect keeps its own layout; only a bare one is stretched over
    // its parent.
    if (!popup.Get<qe::UiRect>()) popup.Add<qe::UiRect>().FillParent();
    PopupFrameParts parts;
    parts.shadow = &Shadow(popup);
    // The panel is moved down by 31, half of the 62 by which the ribbon is raised, to balance the
    // ribbon above it.
    qe::UiImage& panel = UiFactory::Panel(popup, "Root", {0.5f, 0.5f}, {0, -kRibbonHeight * 0.25f}, panelSize);
    parts.root = &panel.Owner();
    parts.root->Add<qe::UiGroup>();
    parts.content = &Inset(*parts.root);
    // The ribbon takes 72 percent of the panel up to a limit of 760: a 900 wide panel gives 648, a
    // 1200 wide one 760.
    parts.title = &Ribbon(*parts.root, std::move(title), std::min(panelSize.x * 0.72f, 760.0f));
    // Without a close button parts.close is not assigned here, so callers should use it only after
    // asking for one.
    if (withClose) {
        parts.close = &UiFactory::IconButton(*parts.root, "Close", qe::UiIcon::Shape::Close, {1, 1}, {24, 24},
                                             kCloseDiameter, Theme::kDanger);
    }
    return parts;
}

// Build does not call this; a popup adds its own text afterwards, under parts.content for example.
qe::UiText& PopupFrame::BodyText(qe::SceneObject& parent, std::string name, std::string text, qe::Vec2 anchor,
                                 qe::Vec2 position, qe::Vec2 size) {
    qe::UiText& label =
        UiFactory::Label(parent, std::move(name), std::move(text), Theme::kBody, anchor, position, size);
    label.outlineColor = Theme::kTextRim;
    label.outlineWidth = 3;
    return label;
}
