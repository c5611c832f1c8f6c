#pragma once
#include <string>

#include "engine/Ref.h"
#include "meta/MapDialog.h"

namespace qe {
class UiButton;
class UiText;
}  // namespace qe

// Stands in for a screen that comes with a later update: names the feature and says it is on its way.
class DialogFeature final : public MapDialog {
public:
    qe::Ref<qe::UiText> txtTitle;
    qe::Ref<qe::UiText> txtInfo;
    // A second button some features already have (the arena's hero change); hidden unless asked for.
    qe::Ref<qe::UiButton> buttonOk;
    qe::Ref<qe::UiButton> buttonExtra;
    qe::Ref<qe::UiText> txtExtra;
    qe::Ref<MapDialog> extraDialog;

    static DialogFeature& Build(qe::SceneObject& canvas);
    void Open(const std::string& feature);
    // Shows the second button, which opens `dialog` over this one.
    void ShowExtra(const std::string& label, MapDialog& dialog);
    void OnClickExtra();
};
