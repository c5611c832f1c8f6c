#pragma once
#include <string>

#include "engine/Math.h"

namespace qe {
class SceneObject;
class UiButton;
class UiText;
}  // namespace qe

// What the shared popup frame is made of, for the popup that fills it.
struct PopupFrameParts {
    qe::SceneObject* shadow = nullptr;   // full-screen dimming layer, swallows taps
    qe::SceneObject* root = nullptr;     // the panel that scales in and out
    qe::SceneObject* content = nullptr;  // the panel's inner area below the title ribbon
    qe::UiText* title = nullptr;
    qe::UiButton* close = nullptr;
};

// The frame every popup and scene dialog shares: dimmed background, a rounded panel with a gold title
// ribbon across its top edge and a round close button on its corner. Sizes are canvas units; a panel
// up to 1500 x 900 fits every screen from 4:3 to 20:9.
class PopupFrame final {
public:
    static constexpr qe::Vec2 kDefaultSize{1180, 760};

    // Builds under `popup` (made to fill its parent); without a close button when `withClose` is false.
    static PopupFrameParts Build(qe::SceneObject& popup, std::string title, qe::Vec2 panelSize = kDefaultSize,
                                 bool withClose = true);
    // A text line in the frame's body style, for the popup's content.
    static qe::UiText& BodyText(qe::SceneObject& parent, std::string name, std::string text, qe::Vec2 anchor,
                                qe::Vec2 position, qe::Vec2 size);

private:
    static qe::UiText& Ribbon(qe::SceneObject& panel, std::string title, float width);
};
