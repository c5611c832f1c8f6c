#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace qe {
class UiRect;
class UiScrollView;
}  // namespace qe

// Moves the map sideways for every kind of input: a finger or the mouse drag it (the scroll view), the
// mouse wheel, the arrow keys and the stick glide it, and a node that takes the keyboard focus is
// brought into view. Keys and stick are left to the dialogs while one is open.
class MapScroller final : public qe::Component {
public:
    static constexpr float kKeySpeed = 1500;    // canvas units per second at full tilt
    static constexpr float kWheelStep = 260;    // canvas units per wheel notch
    static constexpr float kFocusMargin = 260;  // a focused node stays this far inside the edges

    qe::Ref<qe::UiScrollView> view;
    qe::Ref<qe::UiRect> content;

    void OnUpdate() override;

    // Content x of the left screen edge; 0 at the start of the map.
    float Offset() const;
    void SetOffset(float x);
    // Puts content x in the middle of the screen (as far as the map's ends allow).
    void CenterOn(float x);
    float ViewWidth() const;

private:
    // Whether a map node has the focus (then kept in view).
    bool FollowFocus();
};
