#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace qe {
class UiText;
}

// The pause dialog's own parts: the level label and the resume button.
class DialogPause final : public qe::Component {
public:
    qe::Ref<qe::UiText> txtLevel;

    static std::string LevelText();
    void ButtonResume();

    void OnEnable() override;
};
