#pragma once

// Debug entries for the window layer to bind to keys: each asks the gateway for one kind of ad and logs a line
// when the caller's flow would continue, so a developer can watch every completion run.
class AdsDebugMenu final {
public:
    enum class Entry { Interstitial, Rewarded, ShowBanner, HideBanner };
    static void Show(Entry entry);
};
