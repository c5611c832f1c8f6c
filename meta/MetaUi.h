#pragma once
#include <string>

#include "engine/Math.h"
#include "meta/MapGlyph.h"

namespace qe {
class SceneObject;
class UiButton;
class UiImage;
class UiText;
class UiToggle;
class UiToggleGroup;
}  // namespace qe

// Pieces the map's popups and dialogs share, in the look of the popup frame: light cards on the dark
// inset, tab toggles, badges and a glyph with a number beside it.
class MetaUi final {
public:
    static qe::UiImage& Card(qe::SceneObject& parent, std::string name, qe::Vec2 anchor, qe::Vec2 position,
                             qe::Vec2 size);
    static qe::UiText& Heading(qe::SceneObject& parent, std::string name, std::string text, qe::Vec2 anchor,
                               qe::Vec2 position, qe::Vec2 size);
    static qe::UiText& Value(qe::SceneObject& parent, std::string name, std::string text, float fontSize,
                             qe::Vec2 anchor, qe::Vec2 position, qe::Vec2 size);
    // A tab of a popup: a rounded button that reads lit while on.
    static qe::UiToggle& Tab(qe::SceneObject& parent, std::string name, std::string label, qe::Vec2 position,
                             qe::Vec2 size, qe::UiToggleGroup& group);
    // The red "!" dot on a tab or a menu button that has something to do.
    static qe::SceneObject& Badge(qe::SceneObject& parent, qe::Vec2 position);
    static qe::SceneObject& Glyph(qe::SceneObject& parent, std::string name, MapGlyph::Shape shape, qe::Vec2 anchor,
                                  qe::Vec2 position, float size);
    // Soft drop shadows of round shapes show spikes where their corners meet; round things get a plain
    // offset disc beneath instead. Clears the shadows in a subtree.
    static void ClearShadows(qe::SceneObject& root);
    // A darker copy of a rounded shape, placed before it so it draws underneath.
    static qe::SceneObject& Drop(qe::SceneObject& parent, std::string name, qe::Vec2 anchor, qe::Vec2 position,
                                 qe::Vec2 size, float radius);
    // A round menu button with a glyph and a caption under it.
    static qe::UiButton& MenuButton(qe::SceneObject& parent, std::string name, std::string caption,
                                    MapGlyph::Shape shape, qe::Vec2 anchor, qe::Vec2 position);
};
