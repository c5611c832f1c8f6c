#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace qe {
class SceneObject;
}

// Base of the dialogs placed in a scene: hidden from the start, shown with a springy scale-in that runs
// while the game is paused, and closed at once. On the world map an open dialog switches the level
// nodes' taps off until the last one closes.
class DialogManager : public qe::Component {
public:
    qe::Ref<qe::SceneObject> shadown;
    qe::Ref<qe::SceneObject> root;
    float delay = 0.5f;
    bool isEscape = true;
    bool IsHadAds = true;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    virtual void ShowDialog();
    virtual void ExitDialog();
    void ShowBanner() {}

    bool IsShown() const { return _shown; }
    // The frame of the latest showing: the key press that opened the dialog must not also close it.
    uint64_t ShownFrame() const { return _shownFrame; }

private:
    bool _shown = false;
    uint64_t _shownFrame = 0;
};
