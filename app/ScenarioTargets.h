#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace qe {
class SceneObject;
class UiSelectable;
class World;
}  // namespace qe

// The UI as a player sees it this frame, for scenario lines that name an element: every element that is
// shown (active, not faded out, of some size, on the screen), topmost first.
class ScenarioTargets final {
public:
    struct Element {
        qe::SceneObject* object = nullptr;
        std::string name;
        std::string path;                     // "Canvas/Parent/Child"
        std::string label;                    // its own text, rich tags removed
        qe::Vec2 center;                      // window pixels
        qe::UiSelectable* handler = nullptr;  // the button or toggle a press here reaches, when acceptsInput
    };

    ScenarioTargets(qe::World& world, qe::Vec2 viewport);

    // The topmost shown element that TARGET names: its object name, its name under named ancestors
    // ("DialogQuit/Close", at any depth), or its label. With `tappable`, only one whose press reaches an acceptsInput
    // button or toggle.
    const Element* Find(std::string_view target, bool tappable) const;
    // The shown element of this object, if it is shown.
    const Element* Of(const qe::SceneObject* object) const;
    // The text a target shows: its own label, or the first label inside it.
    std::string TextOf(const Element& element) const;
    // What a failure lists: "Name 'LABEL'" for each (tappable) element shown, at most a few dozen.
    std::string Describe(bool tappable) const;

private:
    std::vector<Element> _elements;
};
