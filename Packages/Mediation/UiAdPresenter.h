#pragma once
// Lumen's presenter on a display: a full-screen placeholder with a close button over the whole
// game for interstitial and rewarded ads, banners and MRecs as boxes at their positions, all
// drawn with the engine's immediate-mode GUI (so above everything the game draws). Tapping an
// ad reports a click. A full-screen ad takes the application's focus while it shows, and
// holds the cursor free and visible (for its close mark) until it closes.

#include "Packages/Mediation/AdPresenter.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/UI/Rect.h"

namespace lumen {

class UiAdPresenter final : public IAdPresenter {
public:
    struct AdViewState {
        AdInfo ad;
        AdViewPosition position = AdViewPosition::TopCenter;
        Rgba background;
    };

    // focusHandler is told false when a full-screen ad opens and true when it closes, before
    // the listener hears of the close; the application passes the engine's NotifyFocus.
    explicit UiAdPresenter(std::function<void(bool hasFocus)> focusHandler = {});

    // What the close button does; also for scripted players.
    void CloseFullscreen();

    const std::optional<AdInfo>& Fullscreen() const { return fullscreen_; }
    const std::map<std::string, AdViewState>& AdViews() const { return adViews_; }

    // Layout in GUI pixels (origin top left, y down) for a screen of width x height.
    // The close mark is a touch target: at least 48 dp on a side (densityScale is pixels per
    // dp) and in the top right corner of what the screen's insets leave visible.
    static engine::Rect CloseButtonRect(float width, float height, float densityScale = 1.0f,
                                        const engine::ScreenInsets& insets = {});
    // Banners are 320x50 and MRecs 300x250 at a 360-pixel short side, scaled with the screen.
    static engine::Rect AdViewRect(AdFormat format, AdViewPosition position, float width, float height);

    void Attach(IAdPresenterListener& listener) override;
    void PresentFullscreen(const AdInfo& ad) override;
    void ShowAdView(const AdInfo& ad, AdViewPosition position, Rgba background) override;
    void HideAdView(const std::string& adUnitId) override;
    void Update(double realDeltaSeconds) override;
    void DrawGui() override;

private:
    std::function<void(bool)> focusHandler_;
    IAdPresenterListener* listener_ = nullptr;
    std::optional<AdInfo> fullscreen_;
    std::map<std::string, AdViewState> adViews_;
};

}  // namespace lumen
