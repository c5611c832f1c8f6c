#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace qe {
class SceneObject;
}

class PopupManager;

// Base of every popup a PopupManager makes. Showing fades the dimming background in and springs the
// body up to scaleRoot over 0.3 s; closing shrinks it to 0.7 and fades both out over 0.2 s, then
// deactivates the popup. Both run on real time, so they work while the game is paused.
class PopupInit : public qe::Component {
public:
    qe::Ref<qe::SceneObject> shadown;
    qe::Ref<qe::SceneObject> root;
    float delay = 0.5f;
    bool isEscape = true;
    bool HadBannerAds = false;
    qe::Ref<PopupManager> ppManager;
    qe::Vec3 scaleRoot{1, 1, 1};

    virtual void ShowDialog(PopupManager& host);
    virtual void ExitDialog();
    // What the back key does while this is the popup on top (when isEscape): close it.
    virtual void OnEscape() { ExitDialog(); }

    // The state a popup starts in before its first showing: body at 0.7 and transparent.
    void PrepareFirstShow();
    bool IsClosing() const { return _closing; }
    // The frame of the latest showing: a key press that opened the popup must not also close it.
    uint64_t ShownFrame() const { return _shownFrame; }

private:
    bool _closing = false;
    uint64_t _shownFrame = 0;
};
