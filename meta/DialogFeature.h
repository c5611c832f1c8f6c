#pragma once
#include <string>

#include "engine/Ref.h"
#include "meta/MapDialog.h"

namespace qe {
class UiText;
}

// Stands in for a screen that comes with a later update: names the feature and says it is on its way.
class DialogFeature final : public MapDialog {
public:
    qe::Ref<qe::UiText> txtTitle;
    qe::Ref<qe::UiText> txtInfo;

    static DialogFeature& Build(qe::SceneObject& canvas);
    void Open(const std::string& feature);
};
