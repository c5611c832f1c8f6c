/*
 * Takes a snapshot of the UI elements on the screen and answers lookups by name, path or label.
 * The constructor walks the canvases and their laid-out nodes from the top down and stores those
 * that can be seen, each with its path, label, centre and the selectable a press would reach.
 * Find, Of, TextOf and Describe then work on that stored list, whose order decides which of
 * several matches wins. The elements hold raw pointers to scene objects, so a snapshot should not
 * be used after a tick that may destroy them.
 */
#include "app/ScenarioTargets.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiSelectable.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTree.h"

namespace {

// The most entries a failure message lists before it only counts the rest.
constexpr size_t kListed = 40;

// The selectable a press on this object reaches: the nearest at or above it, up to its canvas.
qe::UiSelectable* HandlerOf(qe::SceneObject* object) {
    for (qe::SceneObject* o = object; o; o = o->Parent()) {
        // The first running selectable decides: if it is not interactable the result is null, and
        // a button further up does not get the press instead.
        if (auto* s = o->Get<qe::UiSelectable>(); s && s->Runs()) return s->IsInteractable() ? s : nullptr;
        // Tested after the selectable, so one on the canvas object itself still counts.
        if (o->Get<qe::UiCanvas>()) break;
    }
    return nullptr;
}

std::string PathOf(qe::SceneObject* object) {
    std::string path = object->Name();
    for (qe::SceneObject* o = object->Parent(); o; o = o->Parent()) path = o->Name() + "/" + path;
    return path;
}

std::string LabelOf(qe::SceneObject* object) {
    const qe::UiText* text = object->Get<qe::UiText>();
    return text && text->Enabled() ? qe::RichText::Plain(text->text) : std::string{};
}

// "Popup/Close" names a Close whose ancestors include a Popup, at any depth: the names a scenario gives, in order.
bool MatchesPath(const std::string& path, std::string_view target) {
    // Matches from the end: the last names must be equal, then each ancestor is compared with the
    // next name still wanted. For "Popup/Close" and "Canvas/Popup/Panel/Close", Close matches,
    // Panel is passed over and Popup brings w to 0, so it holds. split adds at least one piece
    // even for an empty text, so back() has something to return.
    std::vector<std::string_view> want, have;
    auto split = [](std::string_view s, std::vector<std::string_view>& out) {
        for (size_t at = 0;;) {
            const size_t slash = s.find('/', at);
            out.push_back(s.substr(at, slash == std::string_view::npos ? std::string_view::npos : slash - at));
            if (slash == std::string_view::npos) return;
            at = slash + 1;
        }
    };
    split(target, want);
    split(path, have);
    if (want.back() != have.back()) return false;
    size_t w = want.size() - 1;
    for (size_t h = have.size() - 1; h-- > 0 && w > 0;)
        if (have[h] == want[w - 1]) --w;
    return w == 0;
}

}  // namespace

ScenarioTargets::ScenarioTargets(qe::World& world, qe::Vec2 viewport) {
    auto canvases = world.FindAll<qe::UiCanvas>();
    std::erase_if(canvases, [](qe::UiCanvas* c) { return !c->Enabled() || !c->IsSortingRoot(); });
    // Higher drawOrder comes first; the stable sort keeps canvases with equal order as FindAll
    // gave them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](qe::UiCanvas* a, qe::UiCanvas* b) { return a->drawOrder > b->drawOrder; });
    const qe::RectF screen{0, 0, viewport.x, viewport.y};
    for (qe::UiCanvas* canvas : canvases) {
        const auto nodes = qe::UiTree::Layout(*canvas, viewport);
        // Walked backwards, so that the nodes at the end of the layout come first in the list and
        // win a lookup.
        for (auto n = nodes.rbegin(); n != nodes.rend(); ++n) {
            const qe::RectF box = n->PixelBounds();
            if (n->alpha < 0.02f || box.w < 2 || box.h < 2) continue;
            // Only boxes wholly outside are dropped, including one that merely touches the edge;
            // an element partly on the screen stays.
            if (box.Right() <= screen.x || box.x >= screen.Right() || box.Bottom() <= screen.y ||
                box.y >= screen.Bottom())
                continue;
            Element e;
            e.object = n->object;
            e.name = n->object->Name();
            e.path = PathOf(n->object);
            e.label = LabelOf(n->object);
            e.center = box.Center();
            e.handler = n->acceptsInput ? HandlerOf(n->object) : nullptr;
            _elements.push_back(std::move(e));
        }
    }
}

const ScenarioTargets::Element* ScenarioTargets::Find(std::string_view target, bool tappable) const {
    const bool isPath = target.find('/') != std::string_view::npos;
    // The order of the list comes before the kind of match: an upper element whose label fits wins
    // over a lower one whose object name fits.
    for (const Element& e : _elements) {
        if (tappable && !e.handler) continue;
        if (e.name == target || (isPath && MatchesPath(e.path, target)) || (!e.label.empty() && e.label == target))
            return &e;
    }
    return nullptr;
}

const ScenarioTargets::Element* ScenarioTargets::Of(const qe::SceneObject* object) const {
    for (const Element& e : _elements)
        if (e.object == object) return &e;
    return nullptr;
}

std::string ScenarioTargets::TextOf(const Element& element) const {
    if (!element.label.empty()) return element.label;
    if (auto* text = element.object->FindBelow<qe::UiText>()) return qe::RichText::Plain(text->text);
    return {};
}

std::string ScenarioTargets::Describe(bool tappable) const {
    std::vector<std::string> seen;
    for (const Element& e : _elements) {
        // True only for the object that carries the selectable. An unlabelled icon inside a button
        // has a handler too, but would only clutter the list.
        const bool isButton = e.handler && &e.handler->Owner() == e.object;
        if (tappable && !e.handler) continue;
        if (!isButton && e.label.empty()) continue;
        std::string entry = e.name;
        if (!e.label.empty() && e.label != e.name) entry += " '" + e.label + "'";
        // Equal entries are listed once, so ten identical rows take one place.
        if (std::find(seen.begin(), seen.end(), entry) == seen.end()) seen.push_back(std::move(entry));
    }
    if (seen.empty()) return tappable ? "nothing tappable is shown" : "nothing is shown";
    std::string out = tappable ? "tappable: " : "shown: ";
    for (size_t i = 0; i < seen.size() && i < kListed; ++i) out += (i ? ", " : "") + seen[i];
    // With 43 different entries, 40 are written out and the text ends in "(3 more)".
    if (seen.size() > kListed) out += ", ... (" + std::to_string(seen.size() - kListed) + " more)";
    return out;
}
