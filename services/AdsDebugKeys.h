#pragma once
#include "engine/Component.h"

namespace qe {
class World;
}

// Developer keys of window runs: F6 an interstitial, F7 a rewarded video, F8 shows and F9 hides the banner.
// Each goes through AdsDebugMenu, which logs when the caller's flow continues.
class AdsDebugKeys final : public qe::Component {
public:
    static void Install(qe::World& world);
    void OnUpdate() override;
};
