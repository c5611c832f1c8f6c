#pragma once
#include <functional>

#include "services/AdScreen.h"

// Draws the house provider's ads. The provider owns the timing; the view only shows it and reports the
// player's close tap through the function it is given.
class AdOverlayView {
public:
    virtual ~AdOverlayView() = default;
    // Every frame while a full-screen ad is up.
    virtual void Show(const AdScreen& screen, const std::function<void()>& close) = 0;
    virtual void Hide() = 0;
    virtual void ShowBannerStrip() = 0;
    virtual void HideBannerStrip() = 0;
};
