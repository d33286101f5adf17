#pragma once
// A presenter for runs without a display: a full-screen ad closes itself after a set
// number of real seconds, as if the player pressed close; banners and MRecs are only
// recorded. Scripted input may close or click ads earlier.

#include "Packages/Mediation/AdPresenter.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace lumen {

class HeadlessPresenter final : public IAdPresenter {
public:
    struct AdViewState {
        AdInfo ad;
        AdViewPosition position = AdViewPosition::TopCenter;
        Rgba background;
    };

    // fullscreenSeconds: real seconds a full-screen ad stays up; 0 closes it at the next
    // pump. Throws engine::ArgumentOutOfRangeException when negative or not finite.
    explicit HeadlessPresenter(double fullscreenSeconds = 1.0);

    // Told false when a full-screen ad takes the focus and true when it gives it back, so
    // the application can run its focus-lost path as it would on a device.
    void SetFocusHandler(std::function<void(bool hasFocus)> handler);

    // Scripted player: press the close button now / tap the ad of a unit.
    void CloseFullscreen();
    void Click(const std::string& adUnitId);

    const std::optional<AdInfo>& Fullscreen() const { return fullscreen_; }
    const std::map<std::string, AdViewState>& AdViews() const { return adViews_; }
    double FullscreenSeconds() const { return fullscreenSeconds_; }

    void Attach(IAdPresenterListener& listener) override;
    void PresentFullscreen(const AdInfo& ad) override;
    void ShowAdView(const AdInfo& ad, AdViewPosition position, Rgba background) override;
    void HideAdView(const std::string& adUnitId) override;
    void Update(double realDeltaSeconds) override;

private:
    double fullscreenSeconds_;
    double fullscreenElapsed_ = 0.0;
    std::optional<AdInfo> fullscreen_;
    std::map<std::string, AdViewState> adViews_;
    std::function<void(bool)> focusHandler_;
    IAdPresenterListener* listener_ = nullptr;
};

}  // namespace lumen
