#pragma once
#include "engine/Colored.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace qe {

class DrawList;
class RenderSystem;
struct UiNode;

struct UiDrawInfo {
    DrawList& list;
    RenderSystem& graphics;
    float canvasScale = 1;  // pixels per canvas unit
};

// Something a UI element shows: an image or a text. Its colour is what fades and tints drive;
// a selectable (button, toggle) multiplies in its state tint. A graphic with takesPointer takes
// taps: its element (or the nearest button above it) receives them, and nothing under it does.
class UiGraphic : public Component, public Colored {
public:
    Color color = Color::White();
    bool takesPointer = true;
    Color stateTint = Color::White();  // set by a selectable on the same object

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    // The colour to draw with: colour x state tint, alpha x the groups' alpha.
    Color DrawColor(const UiNode& node) const;

    virtual void DrawGraphic(const UiDrawInfo& info, const UiNode& node) = 0;
    // Everything that changes how it looks, for kept textures; subclasses add their own settings.
    virtual void HashLook(class UiLook& look) const;
};

}  // namespace qe
