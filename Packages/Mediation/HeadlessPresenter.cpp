/*
 * Stands in for a screen by keeping ad state in memory: at most one full-screen ad with its
 * elapsed time, and the ad views by unit id. Update adds up the time and ends the ad through
 * CloseFullscreen, which scripted input also calls, so the focus handler and the listener are told
 * in the same order either way.
 */
#include "Packages/Mediation/HeadlessPresenter.h"

#include "Engine/Core/Exceptions.h"

#include <cmath>
#include <utility>

namespace lumen {

HeadlessPresenter::HeadlessPresenter(double fullscreenSeconds) : fullscreenSeconds_(fullscreenSeconds) {
    if (!std::isfinite(fullscreenSeconds) || fullscreenSeconds < 0.0)
        throw engine::ArgumentOutOfRangeException(
            "HeadlessPresenter: the full-screen duration must be a finite number of seconds, 0 or more.");
}

void HeadlessPresenter::SetFocusHandler(std::function<void(bool)> handler) { focusHandler_ = std::move(handler); }

void HeadlessPresenter::Attach(IAdPresenterListener& listener) { listener_ = &listener; }

void HeadlessPresenter::PresentFullscreen(const AdInfo& ad) {
    fullscreen_ = ad;
    fullscreenElapsed_ = 0.0;
    if (focusHandler_) focusHandler_(false);
}

void HeadlessPresenter::CloseFullscreen() {
    if (!fullscreen_) return;
    // Cleared before the callbacks, so a CloseFullscreen call made from inside one of them finds
    // nothing to close and returns.
    fullscreen_.reset();
    if (focusHandler_) focusHandler_(true);
    if (listener_) listener_->OnFullscreenClosed();
}

void HeadlessPresenter::Click(const std::string& adUnitId) {
    if (listener_) listener_->OnAdClicked(adUnitId);
}

void HeadlessPresenter::ShowAdView(const AdInfo& ad, AdViewPosition position, Rgba background) {
    adViews_[ad.AdUnitIdentifier] = AdViewState{ad, position, background};
}

void HeadlessPresenter::HideAdView(const std::string& adUnitId) { adViews_.erase(adUnitId); }

void HeadlessPresenter::Update(double realDeltaSeconds) {
    if (!fullscreen_) return;
    fullscreenElapsed_ += realDeltaSeconds;
    if (fullscreenElapsed_ >= fullscreenSeconds_) CloseFullscreen();
}

}  // namespace lumen
