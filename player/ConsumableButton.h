#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace qe {
class UiButton;
class UiGroup;
class UiText;
}  // namespace qe

class RadialShade;

// One of the HUD's consumable buttons: its stock counter, and the 10 s cooldown shown as a radial shade
// that empties over the button. A button whose stock is 0 shows "+" and looks dimmed (a tap opens the
// shop's booster popup instead of using anything).
class ConsumableButton : public qe::Component {
public:
    static constexpr float kCooldownRate = 0.1f;  // fill per second: 10 s from full to empty

    qe::Ref<qe::UiText> TextAmount;
    qe::Ref<RadialShade> ImageShadown;
    qe::Ref<qe::UiButton> button;
    qe::Ref<qe::UiGroup> face;  // dimmed while the stock is 0
    bool isClicked = false;

    virtual void OnClick() = 0;
    // The stock this button spends, in the player data.
    virtual int& Stock() const = 0;
    void RefreshText();

    void OnStart() override;
    void OnUpdate() override;

protected:
    // Called when the cooldown has run out.
    virtual void OnCooldownEnd() {}
    // The magnet also shades while a picked-up magnet is on.
    virtual bool Cooling() const { return isClicked; }
    void StartCooldown();
    void SetInteractable(bool on);
    void SpendOne(const char* analyticsEvent);
    void OpenBoosterPopup();
    static void Save();
};
