#pragma once
#include "engine/Ref.h"
#include "kit/LoadingSceneManager.h"

namespace qe {
class UiText;
}

// The game's loading screen: a random tip on every visit, and the target scene activated as soon as
// LoadCompleteDelay has passed.
class LoadingSceneManagerCustom final : public kit::LoadingSceneManager {
public:
    qe::Ref<qe::UiText> textTips;

    void OnStart() override;

    // "Tip: " and one of the tips, drawn anew each time.
    static std::string DrawTip();

protected:
    qe::Routine LoadAsynchronously() override;
};
