/*
 * Runs interstitial, rewarded, countdown and banner ads as a small state machine driven by events.
 * A public call checks whether an ad may play, stores callbacks and flags, and publishes a
 * request. The overlay's loading announcement then triggers the provider call, and the provider's
 * platform events move the flags on and end the ad. Publishing can re-enter this module, so state
 * is set before a publish, and callbacks are taken out of their fields or copied before they run.
 * The close stack and the flags are shared by the countdown and interstitial paths.
 */
#include "Runtime/Modules/Common/AdsWrapper.h"

#include <string>
#include <utility>

#include "Engine/Core/Exceptions.h"
#include "Runtime/CoreInterfaces/EngineTypes.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/AdsMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/PauseSharedEvent.h"

namespace dorvane::VantorGames::CommonModules {

using CoreInterfaces::EventSource;
using CoreInterfaces::EventType;
using CoreInterfaces::IsEditor;
using CoreModules::AdsMasterEvent;
using CoreModules::AdsPlatformEvent;
using CoreModules::LoggerSharedEvent;
using CoreModules::OverlayMasterEvent;
using CoreModules::PauseSharedEvent;

namespace {

// Calls a callback taken out of its field first, so that it may ask for the next ad (and so
// set the field again) while it runs: hence by value.
void Call(std::function<void()> callback) {  // NOLINT(performance-unnecessary-value-param)
    // Calling an empty std::function throws std::bad_function_call, so this check is what lets
    // callers pass no callback.
    if (callback) callback();
}

}  // namespace

AdsWrapper::AdsWrapper(std::shared_ptr<CoreInterfaces::IEventAggregator> aggregator,
                       std::shared_ptr<CoreInterfaces::IEventDispatcher> dispatcher,
                       std::shared_ptr<CoreModules::RuntimeSettings> settings,
                       std::shared_ptr<Interfaces::IRewardsTemplate> rewards)
    : eventAggregator(std::move(aggregator)),
      eventDispatcher(std::move(dispatcher)),
      runtimeSettings(std::move(settings)),
      rewardsTemplate(std::move(rewards)) {
    // The constructor parameter has already been moved from here, so the member must be used.
    eventAggregator->Subscribe<AdsPlatformEvent>(this);
    eventAggregator->Subscribe<OverlayMasterEvent>(this);
}

// The members are destroyed only after this body, so the aggregator and dispatcher are still
// usable for the clean-up.
AdsWrapper::~AdsWrapper() {
    eventAggregator->Unsubscribe<AdsPlatformEvent>(this);
    eventAggregator->Unsubscribe<OverlayMasterEvent>(this);
    // The routine refers to this module: it must not be resumed after it is gone.
    if (prerollRoutine) eventDispatcher->StopRoutine(prerollRoutine);
    // A pre-roll pause must not outlive the module that raised it.
    if (prerollPaused) eventAggregator->Publish(PauseSharedEvent::CreatePauseValue(EventSource::Preroll, false));
}

void AdsWrapper::LogMessage(std::string_view message) {
    eventAggregator->Publish(LoggerSharedEvent::CreateMessage(this, message));
}

void AdsWrapper::LogWarning(std::string_view message) {
    eventAggregator->Publish(LoggerSharedEvent::CreateWarning(this, message));
}

// ---- state ------------------------------------------------------------------------------

bool AdsWrapper::IsAdblockDetected() const { return IsAdblockDetectedExtern(); }
bool AdsWrapper::IsBannerReady() const { return !IsEditor() && !IsBannerVisible(); }
bool AdsWrapper::IsBannerVisible() const { return IsBannerVisibleExtern(); }

// The comparison is strict: after a close at 12:00:00, a request at exactly 12:01:00 is still
// refused and one a moment later passes.
bool AdsWrapper::IsInterstitialReady() const {
    if (!lastInterstitialClose || IsEditor()) return true;
    return Now() - *lastInterstitialClose > interstitialCooldown;
}

bool AdsWrapper::IsInterstitialVisible() const { return interstitialShowing || IsInterstitialVisibleExtern(); }
bool AdsWrapper::IsRewardedVisible() const { return rewardedShowing || IsRewardedVisibleExtern(); }
// rewardedInProgress covers the gap between the request and the provider's begin, when
// IsRewardedVisible may still be false.
bool AdsWrapper::IsRewardedReady() const { return !rewardedInProgress && !IsAnyAdVisible(); }

bool AdsWrapper::IsAnyAdVisible() const { return isCountdownVisible || IsInterstitialVisible() || IsRewardedVisible(); }

std::optional<AdsWrapper::DateTime> AdsWrapper::GetLastRewardedClose(std::string_view tag) const {
    // The map's transparent comparator (std::less<>) lets the string_view be looked up without
    // building a string. A tag with no recorded close yields nullopt.
    const auto found = lastRewardedCloseByTag.find(tag);
    return found == lastRewardedCloseByTag.end() ? std::nullopt : found->second;
}

// ---- banner -----------------------------------------------------------------------------

void AdsWrapper::InvokeBanner() {
    LogMessage("InvokeBanner called.");
    if (IsEditor()) return LogMessage("Banner is not implemented in Editor.");
    if (IsBannerVisibleExtern()) return LogWarning("Banner is already visible.");
    LogMessage("Playing banner.");
    InvokeBannerExtern();
}

void AdsWrapper::RefreshBanner() {
    LogMessage("RefreshBanner called.");
    if (IsEditor()) return LogMessage("Banner is not implemented in Editor.");
    if (!IsBannerVisibleExtern()) return LogWarning("Banner is not visible.");
    // The old banner is taken down before the new one is requested. When none shows, the method
    // has already returned, so a refresh never starts a first banner.
    DisableBannerExtern();
    LogMessage("Playing banner.");
    InvokeBannerExtern();
}

void AdsWrapper::DisableBanner() {
    LogMessage("DisableBanner called.");
    if (IsEditor()) return LogMessage("Banner is not implemented in Editor.");
    if (!IsBannerVisibleExtern()) return LogWarning("Banner is not visible.");
    LogMessage("Disabling banner.");
    DisableBannerExtern();
}

// ---- interstitial and countdown ---------------------------------------------------------

void AdsWrapper::InvokeInterstitial(std::function<void()> onAnyClose) {
    LogMessage("InvokeInterstitial (base) called.");
    if (IsAdblockDetectedExtern()) LogWarning("Adblock detected.");
    // The countdown must end before the checks below. Its callback is already on the close stack,
    // so it is kept while its flags and its other two callbacks are dropped.
    if (isCountdownVisible) InterruptCountdown();
    if (IsInterstitialVisible()) return LogWarning("Interstitial is already visible.");
    if (!IsInterstitialReady()) {
        LogWarning("Interstitial is not ready.");
        return Call(std::move(onAnyClose));
    }
    LogMessage("Playing interstitial.");
    // Pushed before the request goes out, because the provider is asked to play inside that
    // publish and the ad's end must find the callback here.
    interstitialCloseStack.push_back(std::move(onAnyClose));
    PlayInterstitial();
}

void AdsWrapper::InvokeInterstitial(bool ignoreOnce, std::function<void()> onAnyClose) {
    LogMessage(std::string("InvokeInterstitial (ignore once ") + (ignoreOnce ? "True" : "False") + ") called.");
    InvokeInterstitial(std::move(onAnyClose));
}

void AdsWrapper::PlayInterstitial() {
    // The overlay answers with interstitialLoading, inside this publish; the provider is asked then.
    interstitialRequested = true;
    eventAggregator->Publish(AdsMasterEvent::invokeInterstitial);
}

void AdsWrapper::InvokeCountdown(std::int32_t warningSeconds, std::int32_t pauseSeconds,
                                 std::function<void()> onAnyClose, std::function<void()> afterWarning,
                                 std::function<void()> afterPause) {
    LogMessage("InvokeInterstitial (cooldown) called.");
    if (IsAdblockDetectedExtern()) LogWarning("Adblock detected.");
    // Unlike InvokeInterstitial, a second countdown does not interrupt a running one:
    // isCountdownVisible counts as a visible ad, so the call is refused and the first keeps its
    // callbacks.
    if (IsAnyAdVisible()) return LogWarning("Advertisement is already visible.");
    if (!IsInterstitialReady()) {
        LogWarning("Interstitial is not ready.");
        return Call(std::move(onAnyClose));
    }
    LogMessage("Playing countdown interstitial.");
    // All state is in place before the publishes below. With counts 0 and 0 the overlay's
    // announcements arrive inside the second publish, and OnEvent would ignore the before-pause
    // step if this flag were still false.
    isCountdownVisible = true;
    countdownPaused = false;
    countdownBeforePause = std::move(afterWarning);
    countdownAfterPause = std::move(afterPause);
    interstitialCloseStack.push_back(std::move(onAnyClose));
    interstitialRequested = true;  // the overlay announces the loading when its count ends
    eventAggregator->Publish(AdsMasterEvent::countdownBegin);
    // With both counts at 0 the whole countdown, and the interstitial's start, happen inside this.
    eventAggregator->Publish(AdsMasterEvent::InvokeCountdown(warningSeconds, pauseSeconds));
}

void AdsWrapper::InterruptCountdown() {
    // Copied before the reset below, since it decides afterwards whether a pause has to be given
    // back. If the count is interrupted before the before-pause announcement, it is false and no
    // pause event goes out.
    const bool paused = countdownPaused;
    isCountdownVisible = false;
    countdownPaused = false;
    countdownBeforePause = nullptr;
    countdownAfterPause = nullptr;
    // Withdraws the countdown's own request, so a late loading announcement plays nothing.
    // PlayInterstitial sets the flag again for the interstitial that replaces the countdown.
    interstitialRequested = false;
    eventAggregator->Publish(AdsMasterEvent::interruptCountdown);
    // The overlay keeps a pause it raised for the countdown when the count is interrupted; only
    // this module knows the count is over, so it gives the pause back.
    if (paused) eventAggregator->Publish(PauseSharedEvent::CreatePauseValue(EventSource::Countdown, false));
    eventAggregator->Publish(AdsMasterEvent::countdownClose);
    // The countdown's onAnyClose stays on the stack: the interstitial asked for now closes it.
}

void AdsWrapper::FinishCountdown() {
    // Cleared before afterPause runs, so an interstitial requested from that callback does not try
    // to interrupt a countdown that is already over.
    isCountdownVisible = false;
    countdownPaused = false;  // the overlay lifted it before announcing the loading
    countdownBeforePause = nullptr;
    Call(std::exchange(countdownAfterPause, nullptr));
    eventAggregator->Publish(AdsMasterEvent::countdownClose);
}

void AdsWrapper::EndInterstitial(bool closed) {
    interstitialShowing = false;
    interstitialRequested = false;
    // Stored before the publish and the callbacks, so a request made from either already meets the
    // cooldown. An error leaves the previous close time as it was.
    if (closed) lastInterstitialClose = Now();
    eventAggregator->Publish(closed ? AdsMasterEvent::interstitialClose : AdsMasterEvent::interstitialError);
    // Taken first: a callback that asks for the next interstitial waits for that one's close.
    std::vector<std::function<void()>> pending;
    // The swap leaves the member empty, so requests made by callbacks start a new stack. Example:
    // countdown callback A, then interstitial callback B after an interruption, gives the stack A,
    // B; the reverse loop calls B, then A.
    pending.swap(interstitialCloseStack);
    for (auto callback = pending.rbegin(); callback != pending.rend(); ++callback) Call(std::move(*callback));
}

// ---- rewarded ---------------------------------------------------------------------------

void AdsWrapper::InvokeRewarded(std::string_view tag, std::function<void()> onNotReady,
                                std::function<void()> onAnyClose) {
    // Checked before anything is stored or published, so an unknown tag or an absent template
    // leaves any rewarded ad in progress untouched.
    if (!rewardsTemplate || rewardsTemplate->Actions().find(tag) == rewardsTemplate->Actions().end())
        throw engine::ArgumentOutOfRangeException("There is no (" + std::string(tag) + ") in rewards template.");
    // The lambda owns a copy of the tag and a share of the template, because it runs at the
    // provider's success, when the caller's string_view may no longer be valid.
    auto giveReward = [rewards = rewardsTemplate, owned = std::string(tag)] { rewards->GiveReward(owned); };
    InvokeRewarded(std::move(giveReward), std::move(onNotReady), std::move(onAnyClose), tag);
}

void AdsWrapper::InvokeRewarded(std::function<void()> onSuccess, std::function<void()> onNotReady,
                                std::function<void()> onAnyClose, std::string_view tag) {
    if (IsAdblockDetectedExtern()) LogWarning("Adblock detected.");
    // The second condition also refuses a request made after the first one but before the
    // provider's begin; otherwise it would overwrite the waiting callbacks and tag.
    if (IsRewardedVisible() || rewardedInProgress) {
        LogWarning("Rewarded is already visible.");
        return Call(std::move(onNotReady));
    }
    if (isCountdownVisible || IsInterstitialVisible()) {
        LogWarning("Advertisement is already visible.");
        return Call(std::move(onNotReady));
    }
    LogMessage("Playing rewarded " + std::string(tag) + ".");
    rewardTag = std::string(tag);
    rewardedSuccess = std::move(onSuccess);
    rewardedClose = std::move(onAnyClose);
    rewardGiven = false;
    rewardedInProgress = true;
    rewardedAwaitingLoad = true;
    // Published last, because the overlay's loading announcement is honoured only while
    // rewardedAwaitingLoad is set.
    eventAggregator->Publish(AdsMasterEvent::invokeRewarded);
}

void AdsWrapper::EndRewarded(bool closed) {
    rewardedShowing = false;
    rewardedInProgress = false;
    rewardedAwaitingLoad = false;
    if (closed) {
        lastRewardedClose = Now();
        // Uses the tag before it is cleared below. Repeated closes overwrite: a tag closed at
        // 10:00 and again at 10:05 keeps 10:05, and other tags keep their own times.
        lastRewardedCloseByTag.insert_or_assign(rewardTag, lastRewardedClose);
    }
    eventAggregator->Publish(closed ? AdsMasterEvent::rewardedClose : AdsMasterEvent::rewardedError);
    rewardedSuccess = nullptr;
    rewardTag.clear();
    // Runs last, with the flags, tag and success callback already reset, so it may request the
    // next rewarded ad without this method wiping that request's state. The exchange empties the
    // field first for the same reason.
    Call(std::exchange(rewardedClose, nullptr));
}

// ---- events -----------------------------------------------------------------------------

void AdsWrapper::OnEvent(AdsPlatformEvent event) {
    if (event.eventSource == EventSource::Interstitial) {
        switch (event.eventType) {
        case EventType::Begin:
            LogMessage("Platform interstitial begin.");
            // Set before the publish, so subscribers asking IsInterstitialVisible during the begin
            // event get true.
            interstitialShowing = true;
            eventAggregator->Publish(AdsMasterEvent::interstitialBegin);
            return;
        case EventType::Close: LogMessage("Platform interstitial close."); return EndInterstitial(true);
        case EventType::Error: LogMessage("Platform interstitial error."); return EndInterstitial(false);
        default: return;
        }
    }
    if (event.eventSource == EventSource::Rewarded) {
        switch (event.eventType) {
        case EventType::Begin:
            LogMessage("Platform rewarded begin.");
            rewardedShowing = true;
            eventAggregator->Publish(AdsMasterEvent::rewardedBegin);
            return;
        case EventType::Success:
            LogMessage("Platform rewarded success.");
            // Once per ad, and only for an ad this module asked for.
            if (rewardGiven || !(rewardedInProgress || rewardedShowing)) return;
            // Set before the callback runs, so a repeated success, even one arriving during the
            // callback, gives no second reward. InvokeRewarded resets it for the next ad.
            rewardGiven = true;
            return Call(rewardedSuccess);  // a copy: the field is cleared at the close
        case EventType::Close: LogMessage("Platform rewarded close."); return EndRewarded(true);
        case EventType::Error: LogMessage("Platform rewarded error."); return EndRewarded(false);
        default: return;
        }
    }
}

void AdsWrapper::OnEvent(OverlayMasterEvent event) {
    if (event == OverlayMasterEvent::countdownBeforePause) {
        if (!isCountdownVisible) return;
        countdownPaused = true;
        Call(std::exchange(countdownBeforePause, nullptr));
    } else if (event == OverlayMasterEvent::interstitialLoading) {
        // The countdown is finished first, so afterPause and countdownClose come before the
        // provider is asked to play.
        if (isCountdownVisible) FinishCountdown();
        // Reads and clears the request in one step: the first announcement passes, and a second
        // one without a new request stops here.
        if (!std::exchange(interstitialRequested, false)) return;
        // Inside the editor the overlay's pop-up is the interstitial.
        if (!IsEditor()) InvokeInterstitialExtern();
    } else if (event == OverlayMasterEvent::rewardedLoading) {
        if (!std::exchange(rewardedAwaitingLoad, false)) return;
        if (!IsEditor()) InvokeRewardedExtern();
    }
    // countdownAfterPause: the overlay announces the end of the count as interstitialLoading.
}

// ---- pre-roll ---------------------------------------------------------------------------

void AdsWrapper::InvokePreroll() {
    if (prerollRoutine) return;  // one pre-roll at a time
    prerollRoutine = eventDispatcher->StartRoutine(PrerollRoutine());
}

engine::Routine AdsWrapper::PrerollRoutine() {
    LogMessage("PrerollHandler called.");
    // One frame first: the platform reports its pre-roll once the game runs.
    co_await engine::NextFrame{};
    if (!isPreloaderVisible) {
        LogMessage("Preroll is not visible.");
        // An empty handle lets InvokePreroll start again and tells the destructor there is no
        // routine to stop.
        prerollRoutine = {};
        co_return;
    }
    LogMessage("Preroll is visible.");
    // While this is true the destructor lifts the pause itself, since a stopped routine never
    // reaches the lines after the wait.
    prerollPaused = true;
    eventAggregator->Publish(PauseSharedEvent::CreatePauseValue(EventSource::Preroll, true));
    co_await engine::WaitWhile([this] { return isPreloaderVisible; });
    prerollPaused = false;
    eventAggregator->Publish(PauseSharedEvent::CreatePauseValue(EventSource::Preroll, false));
    prerollRoutine = {};
}

}  // namespace dorvane::VantorGames::CommonModules
