#pragma once
// The seam between Lumen and whatever puts its ads in front of the player. On a device the
// engine's UI layer implements it; without a display HeadlessPresenter stands in.

#include "Packages/Mediation/AdTypes.h"

#include <string>

namespace lumen {

// How a presenter reports what the player did. Main thread only.
class IAdPresenterListener {
public:
    virtual ~IAdPresenterListener() = default;
    // The full-screen ad was closed (its close button, or the headless timer).
    virtual void OnFullscreenClosed() = 0;
    // The player tapped the ad of this unit (the full-screen ad or a visible banner or MRec).
    virtual void OnAdClicked(const std::string& adUnitId) = 0;
};

// Owned by the Sdk, which calls every operation on the main thread: the Present/Show/Hide
// calls from inside the game's calls to the SDK, Update from the SDK's Update pump.
class IAdPresenter {
public:
    virtual ~IAdPresenter() = default;

    // Called once by the Sdk before anything else; the listener outlives the presenter.
    virtual void Attach(IAdPresenterListener& listener) = 0;

    // Draw a placeholder for the ad over the whole game with a close button and take the
    // application's focus. When the ad closes, give the focus back first, then tell the
    // listener. The Sdk never presents a second full-screen ad before the first closed.
    virtual void PresentFullscreen(const AdInfo& ad) = 0;

    // Draw (or redraw, when already shown) a banner or MRec placeholder; it stays until
    // HideAdView. It does not take the focus.
    virtual void ShowAdView(const AdInfo& ad, AdViewPosition position, Rgba background) = 0;
    virtual void HideAdView(const std::string& adUnitId) = 0;

    // Real (unscaled) seconds since the previous pump; ads run while the game is paused.
    virtual void Update(double realDeltaSeconds) = 0;

    // Called in each immediate-mode GUI pass by the application's pump; presenters that draw
    // their ads with the engine's GUI do it here, the others need not override it.
    virtual void DrawGui() {}
};

}  // namespace lumen
