#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"

namespace qe {
class SceneObject;
}

// A scene dialog whose open count lives in the store ("NumberTimeShow"), so that every show/hide dialog
// of a screen agrees on whether the world map may take taps. It makes its own dimming background from
// "BG/Shadow". One tagged "Pause" stays active when closed: only its body shrinks away. Lay the body
// out as the first child before adding the component: creation picks it up.
class DialogShowHide : public qe::Component, public qe::SceneSingleton<DialogShowHide> {
public:
    qe::Ref<qe::SceneObject> shadown;

    void OnCreate() override;
    void OnStart() override;

    virtual void ShowDialog();
    virtual void ExitDialog();

    // The first child as it was laid out: the body that scales in and out.
    qe::SceneObject* Body() const { return _body.Get(); }

private:
    qe::Routine HideAfterStart();

    qe::Ref<qe::SceneObject> _body;
};
