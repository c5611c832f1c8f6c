#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "services/AdFill.h"
#include "services/AdOverlayView.h"
#include "services/AdScreen.h"
#include "services/AdsSdk.h"

// The desktop ad provider: the game's own full-screen ads and banner strip, with simulated load times and a
// configurable fill. A full-screen ad pauses the game, as a real one does, until it is closed: an interstitial
// after its countdown, a rewarded video at any time, earning its reward only when watched to the end.
class HouseAdsProvider final : public AdsSdk {
public:
    struct Options {
        AdFill fill = AdFill::Always();
        float loadSeconds = 1.5f;
        float interstitialCountdownSeconds = 5;
        float rewardedSeconds = 15;
        float retrySeconds = 10;  // a banner or video that found no fill asks again after this long
        uint32_t fillSeed = 0;    // 0: a different sequence every run
    };

    // Without a view, a viewer stands in that watches every ad to its end and closes it as soon as it may
    // (headless runs).
    HouseAdsProvider(Options options, std::shared_ptr<AdOverlayView> view);

    void ValidateIntegration() override;
    void Init(const std::string& appKey) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return _interstitial.state == Slot::Ready; }
    void ShowInterstitial(std::optional<std::string_view> placement) override;
    bool IsRewardedVideoAvailable() const override { return _rewarded.state == Slot::Ready; }
    void ShowRewardedVideo(std::string_view placement) override;
    void LoadBanner() override;
    void DestroyBanner() override;
    std::string_view SourceName() const override { return "house"; }
    void Step(float realSeconds) override;

    // The player's close tap: ignored while an interstitial still counts down.
    void Close();
    const std::optional<AdScreen>& Screen() const { return _screen; }
    bool BannerVisible() const { return _banner.state == Slot::Ready; }
    bool BannerRequested() const { return _banner.state != Slot::Empty; }

private:
    enum class Slot { Empty, Loading, Ready };
    struct Loader {
        Slot state = Slot::Empty;
        float timer = 0;
    };

    void StartLoad(Loader& loader, float seconds);
    // Advances a loading slot; true when its load finished this step, with `filled` saying how.
    bool StepLoad(Loader& loader, float dt, bool& filled);
    void StepScreen(float dt);
    void Present(AdScreen::Kind kind, std::string placement, float length);
    void PauseGame(bool paused);

    Options _options;
    std::shared_ptr<AdOverlayView> _view;
    std::mt19937 _random;
    Loader _interstitial, _rewarded, _banner;
    std::optional<AdScreen> _screen;
    float _savedTimeScale = 1;
    bool _initialised = false;
};
