#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace qe {
class UiText;
}
class MapGlyph;

// The panel that describes the selected booster; it shrinks away while none is selected.
class InfoBooster final : public qe::Component {
public:
    static constexpr float kDelay = 0.1f;

    qe::Ref<qe::UiText> txtName;
    qe::Ref<qe::UiText> txtInfo;
    qe::Ref<MapGlyph> icon;

    void OnEnable() override;
    void OnDisable() override;
    void OnClickEquip(int id);
    bool IsShown() const { return _shown; }

private:
    qe::Routine Show();
    void Hide();
    bool _shown = false;
};
