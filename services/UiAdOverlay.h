#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "services/AdOverlayView.h"

namespace qe {
class SceneObject;
class UiButton;
class UiImage;
class UiText;
class World;
}  // namespace qe

// The house ads on screen: a full-screen card above every other canvas that swallows taps, with its countdown,
// video progress and close button, and a banner strip across the top of the map. Kept across scene loads.
class UiAdOverlay final : public AdOverlayView {
public:
    // Sorting order of the overlay's canvas: above every popup and transition.
    static constexpr int kSortingOrder = 5000;

    static std::shared_ptr<UiAdOverlay> Create(qe::World& world);
    ~UiAdOverlay() override;

    void Show(const AdScreen& screen, const std::function<void()>& close) override;
    void Hide() override;
    void ShowBannerStrip() override;
    void HideBannerStrip() override;

private:
    UiAdOverlay() = default;
    void Build(qe::World& world);
    void BuildCard(qe::SceneObject& screen);
    void BuildBanner(qe::SceneObject& root);
    void Present(const AdScreen& screen);
    void OnCloseClicked();

    qe::Ref<qe::SceneObject> _root, _screen, _banner, _progressTrack;
    qe::Ref<qe::UiImage> _card, _progress;
    qe::Ref<qe::UiText> _headline, _body, _status;
    qe::Ref<qe::UiButton> _close;
    std::function<void()> _closeAction;
    std::string _shownPlacement;
    bool _shown = false;
};
