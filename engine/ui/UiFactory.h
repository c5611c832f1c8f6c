#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/ui/UiIcon.h"
#include "engine/ui/UiTheme.h"

namespace qe {

class SceneObject;
class World;
class UiButton;
class UiCanvas;
class UiImage;
class UiScrollView;
class UiText;
class UiToggle;

// Builds the common elements in the default look. Positions and sizes are canvas units; `anchor`
// is where in the parent the element hangs (and its pivot): {0.5, 0.5} centre, {0, 1} top-left...
//   SceneObject& ui = UiFactory::Canvas(world, "HUD", 10).Owner();
//   UiButton& play = UiFactory::Button(ui, "Play", "PLAY", {0.5f, 0.3f}, {0, 0}, {420, 150});
//   play.onClick.Add(this, &Menu::OnPlay);
class UiFactory final {
public:
    static UiCanvas& Canvas(World& world, std::string name, int drawOrder = 0);
    static SceneObject& Element(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size);
    // A rounded panel with a soft shadow and a light rim.
    static UiImage& Panel(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size);
    // A full-screen dimming layer that swallows taps (behind popups).
    static UiImage& Blocker(SceneObject& parent, Color color = UiTheme::kDim);
    static UiText& Label(SceneObject& parent, std::string name, std::string text, float fontSize, Vec2 anchor,
                         Vec2 position, Vec2 size);
    // A raised, glossy button with a bold label; its squash and tint come from UiButton.
    static UiButton& Button(SceneObject& parent, std::string name, std::string label, Vec2 anchor, Vec2 position,
                            Vec2 size, const UiTheme::ButtonColors& colors = UiTheme::kPrimary);
    // A round button showing an icon.
    static UiButton& IconButton(SceneObject& parent, std::string name, UiIcon::Shape icon, Vec2 anchor, Vec2 position,
                                float diameter, const UiTheme::ButtonColors& colors = UiTheme::kSecondary);
    // A check box with a label; its checkmark shows while it is on.
    static UiToggle& Toggle(SceneObject& parent, std::string name, std::string label, Vec2 anchor, Vec2 position,
                            bool on);
    // A masked viewport with a content child of the given size, scrolling vertically.
    static UiScrollView& ScrollView(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                                    Vec2 contentSize);

private:
    static SceneObject& ButtonBody(SceneObject& root, Vec2 size, float corner, const UiTheme::ButtonColors& colors);
};

}  // namespace qe
