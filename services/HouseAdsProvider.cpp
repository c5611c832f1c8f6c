/*
 * Simulates an ad service with three load slots and at most one open full-screen ad. After Init,
 * Step drives it: load timers run down, a finished load asks the configured fill for its outcome,
 * and the open screen ages. Present opens an ad and pauses the current world; Close resumes it and
 * raises the outcome events. Game time stands at zero meanwhile, so Step needs real seconds.
 */
#include "services/HouseAdsProvider.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace {

// Ad networks issue the key as nine lower-case hexadecimal characters.
bool LooksLikeAppKey(const std::string& key) {
    return key.size() == 9 && std::all_of(key.begin(), key.end(),
                                          [](unsigned char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); });
}

}  // namespace

HouseAdsProvider::HouseAdsProvider(Options options, std::shared_ptr<AdOverlayView> view)
    : _options(options),
      _view(std::move(view)),
      _random(options.fillSeed ? options.fillSeed : std::random_device{}()) {}

void HouseAdsProvider::ValidateIntegration() {
    qe::Log::Message("ads: house provider, fill " + _options.fill.ToText() + (_view ? "" : ", watched headless"));
}

void HouseAdsProvider::Init(const std::string& appKey) {
    if (!LooksLikeAppKey(appKey))
        qe::Log::Warning("ads: the application key setting is not nine lower-case hexadecimal characters");
    _initialised = true;
    StartLoad(_rewarded, _options.loadSeconds);
}

void HouseAdsProvider::StartLoad(Loader& loader, float seconds) {
    loader.state = Slot::Loading;
    loader.timer = seconds;
}

void HouseAdsProvider::LoadInterstitial() {
    if (_interstitial.state == Slot::Empty) StartLoad(_interstitial, _options.loadSeconds);
}

void HouseAdsProvider::ShowInterstitial(std::optional<std::string_view> placement) {
    if (_screen || !IsInterstitialReady()) return;
    // Emptied without a reload: the next interstitial needs another LoadInterstitial, whereas
    // Close reloads the rewarded slot itself.
    _interstitial.state = Slot::Empty;
    Present(AdScreen::Kind::Interstitial, std::string(placement.value_or("DefaultInterstitial")),
            _options.interstitialCountdownSeconds);
}

void HouseAdsProvider::ShowRewardedVideo(std::string_view placement) {
    if (_screen || !IsRewardedVideoAvailable()) return;
    _rewarded.state = Slot::Empty;
    Present(AdScreen::Kind::Rewarded, std::string(placement), _options.rewardedSeconds);
}

void HouseAdsProvider::LoadBanner() {
    if (_banner.state == Slot::Empty) StartLoad(_banner, _options.loadSeconds);
}

void HouseAdsProvider::DestroyBanner() {
    // The strip is shown only once the slot is ready. Emptying the slot also cancels a load in
    // progress, as StepLoad skips slots that are not loading.
    if (_banner.state == Slot::Ready && _view) _view->HideBannerStrip();
    _banner.state = Slot::Empty;
}

void HouseAdsProvider::Present(AdScreen::Kind kind, std::string placement, float length) {
    AdScreen screen;
    screen.kind = kind;
    screen.placement = std::move(placement);
    screen.length = length;
    // An interstitial of length 5 opens locked until StepScreen has counted 5 seconds; one of
    // length 0 can be closed at once.
    screen.closable = kind == AdScreen::Kind::Rewarded || length <= 0;
    _screen = screen;
    PauseGame(true);
    if (_view) _view->Show(*_screen, [this] { Close(); });
    const char* unit = kind == AdScreen::Kind::Rewarded ? "rewarded_video" : "interstitial";
    ImpressionDataReceived.Raise(ImpressionData{0.0, "house", unit, _screen->placement});
}

void HouseAdsProvider::Close() {
    if (!_screen || !_screen->closable) return;
    // The screen is cleared and the game resumed before any event is raised, so a handler finds no
    // ad open.
    const AdScreen closed = *_screen;
    _screen.reset();
    if (_view) _view->Hide();
    PauseGame(false);
    if (closed.kind == AdScreen::Kind::Interstitial) {
        InterstitialClosed.Raise();
        return;
    }
    if (closed.watchedToEnd) RewardedVideoEarned.Raise();
    StartLoad(_rewarded, _options.loadSeconds);
}

void HouseAdsProvider::PauseGame(bool paused) {
    if (!qe::World::HasCurrent()) return;
    if (paused) {
        // Both show methods refuse while a screen is open, so pauses do not nest; a second one
        // would save 0 and leave the game stopped. A scale of 0.5 goes to 0 and back to 0.5.
        _savedTimeScale = qe::Time::Scale();
        qe::Time::SetScale(0);
    } else {
        qe::Time::SetScale(_savedTimeScale);
    }
    qe::World::Current().SetPaused(paused);
}

// Writes `filled` only when returning true. An unfilled slot stays in Loading with a spent timer,
// so the caller must empty or restart it, or the next step asks the fill again.
bool HouseAdsProvider::StepLoad(Loader& loader, float dt, bool& filled) {
    if (loader.state != Slot::Loading) return false;
    loader.timer -= dt;
    if (loader.timer > 0) return false;
    filled = _options.fill.Fills(_random);
    if (filled) loader.state = Slot::Ready;
    return true;
}

void HouseAdsProvider::Step(float realSeconds) {
    if (!_initialised) return;
    bool filled = false;
    // Emptied before the event, so a handler can request a new load at once; the other two slots
    // retry by themselves.
    if (StepLoad(_interstitial, realSeconds, filled) && !filled) {
        _interstitial.state = Slot::Empty;
        InterstitialLoadFailed.Raise();
    }
    if (StepLoad(_rewarded, realSeconds, filled) && !filled) StartLoad(_rewarded, _options.retrySeconds);
    if (StepLoad(_banner, realSeconds, filled)) {
        if (filled) {
            if (_view) _view->ShowBannerStrip();
            ImpressionDataReceived.Raise(ImpressionData{0.0, "house", "banner", "banner"});
        } else {
            StartLoad(_banner, _options.retrySeconds);
            BannerLoadFailed.Raise();
        }
    }
    StepScreen(realSeconds);
}

void HouseAdsProvider::StepScreen(float dt) {
    if (!_screen) return;
    _screen->elapsed += dt;
    if (_screen->elapsed >= _screen->length) {
        _screen->closable = true;
        _screen->watchedToEnd = true;
    }
    if (_view) {
        _view->Show(*_screen, [this] { Close(); });
        return;
    }
    // Without a view nobody taps, so the ad closes itself here, with watchedToEnd already set for
    // the reward.
    if (_screen->watchedToEnd) Close();
}
