#pragma once
#include <string>

#include "engine/Math.h"
#include "level/DialogManager.h"
#include "presentation/PopupFrame.h"

namespace qe {
class SceneObject;
}

// A dialog of the map scene in the popup frame's look. The map keeps the open ones in the order shown, so
// that the back key closes the one on top first.
class MapDialog : public DialogManager {
public:
    // A dialog object filling `canvas`, its frame built; add the dialog component, then call Attach.
    static PopupFrameParts Frame(qe::SceneObject& canvas, std::string name, std::string title, qe::Vec2 size);
    // Wires the frame into this dialog: dimming, body and the close button.
    void Attach(const PopupFrameParts& parts);

    void ShowDialog() override;
    void ExitDialog() override;
    virtual void OnEscape() { ExitDialog(); }
};
