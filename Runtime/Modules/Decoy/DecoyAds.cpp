/*
 * Answers ad requests inside the call: one log line through the aggregator, then at most one
 * callback. The overloads with extra parameters drop them and forward to a simpler form, which
 * does the logging, so each request is logged once.
 */
#include "Runtime/Modules/Decoy/DecoyAds.h"

#include <string>
#include <utility>

#include "Runtime/CoreInterfaces/SourceObject.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"

namespace dorvane::VantorGames::DecoyModules {

DecoyAds::DecoyAds(std::shared_ptr<CoreInterfaces::IEventAggregator> aggregator)
    : eventAggregator(std::move(aggregator)) {
    // The log lines' source name is demangled and cached on first use: do it now, not on the
    // first ad shown during play.
    static_cast<void>(CoreInterfaces::SourceObject(this).ShortName());
}

// The view only has to live for this call, so callers may pass a temporary string.
void DecoyAds::Log(std::string_view message) {
    eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateMessage(this, message));
}

void DecoyAds::InvokeBanner() { Log("InvokeBanner called."); }
void DecoyAds::RefreshBanner() { Log("RefreshBanner called."); }
void DecoyAds::DisableBanner() { Log("DisableBanner called."); }

void DecoyAds::InvokeInterstitial(std::function<void()> onAnyClose) {
    Log("InvokeInterstitial called.");
    if (onAnyClose) onAnyClose();
}

// Moving leaves one argument, which selects the plain overload; a direct Log here would write the
// line twice.
void DecoyAds::InvokeInterstitial(bool /*ignoreOnce: no effect here*/, std::function<void()> onAnyClose) {
    InvokeInterstitial(std::move(onAnyClose));
}

// Both durations are ignored, and the afterWarning and afterPause callbacks are never called; the
// close answer comes without any wait.
void DecoyAds::InvokeCountdown(std::int32_t, std::int32_t, std::function<void()> onAnyClose, std::function<void()>,
                               std::function<void()>) {
    Log("InvokeCountdown called.");
    if (onAnyClose) onAnyClose();
}

// Two arguments select the short tag overload; onAnyClose is dropped, so a caller hears back only
// through onNotReady.
void DecoyAds::InvokeRewarded(std::string_view rewardTag, std::function<void()> onNotReady, std::function<void()>) {
    InvokeRewarded(rewardTag, onNotReady);
}

// onSuccess is passed on but the short form never calls it, so no reward is granted through this
// path.
void DecoyAds::InvokeRewarded(std::function<void()> onSuccess, std::function<void()> onNotReady, std::function<void()>,
                              std::string_view rewardTag) {
    InvokeRewarded(onSuccess, onNotReady, rewardTag);
}

// The tag \"coins\" gives \"InvokeRewarded switch(coins) called.\"; the word switch tells this
// form from the action one in the log.
void DecoyAds::InvokeRewarded(std::string_view rewardTag, const std::function<void()>& onNotReady) {
    Log("InvokeRewarded switch(" + std::string(rewardTag) + ") called.");
    if (onNotReady) onNotReady();
}

void DecoyAds::InvokeRewarded(const std::function<void()>&, const std::function<void()>& onNotReady,
                              std::string_view rewardTag) {
    Log("InvokeRewarded action(" + std::string(rewardTag) + ") called.");
    if (onNotReady) onNotReady();
}

}  // namespace dorvane::VantorGames::DecoyModules
