#pragma once
// The base of a provider-backed ads module: the SDK's rules for when an ad may play, the
// requests to the overlay and the pause control, the pending callbacks and the logging. A
// derived module supplies only the provider calls (`...Extern`) and reports the provider's
// results as AdsPlatformEvent records (begin, close, error; success for a rewarded ad).
//
// Interstitial: InvokeInterstitial pushes its callback on the close stack and publishes
// AdsMasterEvent::invokeInterstitial; the overlay answers OverlayMasterEvent::interstitialLoading,
// and only then is the provider asked to play (inside the editor the overlay's pop-up stands in
// for it). The provider's begin becomes AdsMasterEvent::interstitialBegin (the pause control
// pauses); its close or error becomes interstitialClose / interstitialError (the pause control
// resumes) and then calls every callback on the stack, newest first. Only a close starts the
// 60-second wait of IsInterstitialReady; an error leaves the next request free to try at once.
//
// Countdown: InvokeCountdown publishes AdsMasterEvent::countdownBegin and InvokeCountdown(w, p);
// the overlay counts, announces OverlayMasterEvent::countdownBeforePause (afterWarning runs,
// the overlay pauses the game with source Countdown), then lifts that pause and announces
// interstitialLoading: afterPause runs, AdsMasterEvent::countdownClose is published and the
// interstitial plays as above, the countdown's onAnyClose waiting on the close stack. An
// interstitial asked for while the countdown runs interrupts it; the base then withdraws the
// countdown's pause itself (the overlay does not) and the countdown's onAnyClose waits for the
// new interstitial's close.
//
// Rewarded: InvokeRewarded keeps the callbacks and publishes AdsMasterEvent::invokeRewarded; the
// overlay answers rewardedLoading and the provider plays. Begin, close and error pause and
// resume as for an interstitial. A success gives the reward at once (onSuccess, or the rewards
// template's action of the tag for the tag-only form), at most once per ad; a close or an error
// then calls onAnyClose and records the close time (overall and for the tag; an error records
// none). A close without a success gives nothing.
//
// Pre-roll: a derived module whose platform shows an ad before the game starts calls
// InvokePreroll(); while IsPreloaderVisible() holds, the game is paused with source Preroll.
//
// Callbacks run on the main thread, inside the publish of the platform event that ends the ad
// (or inside the call, for a refusal). Subscribes in its constructor and unsubscribes in its
// destructor; the aggregator and dispatcher must outlive it (they are shared).

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Routine.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/IEventDispatcher.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/Interfaces/Ads/IAds.h"
#include "Runtime/Interfaces/Ads/IRewardsTemplate.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeSettings.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/OverlayMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/AdsPlatformEvent.h"

namespace dorvane::VantorGames::CommonModules {

class AdsWrapper : public Interfaces::IAds,
                   public CoreInterfaces::ISubscriber<CoreModules::AdsPlatformEvent>,
                   public CoreInterfaces::ISubscriber<CoreModules::OverlayMasterEvent> {
public:
    // Seconds after an interstitial's close before the next one is ready (strictly more).
    static constexpr std::chrono::seconds interstitialCooldown{60};

    AdsWrapper(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
               std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher,
               std::shared_ptr<CoreModules::RuntimeSettings> runtimeSettings,
               std::shared_ptr<Interfaces::IRewardsTemplate> rewardsTemplate);
    ~AdsWrapper() override;
    AdsWrapper(const AdsWrapper&) = delete;
    AdsWrapper& operator=(const AdsWrapper&) = delete;

    // The provider's answer (IsAdblockDetectedExtern).
    bool IsAdblockDetected() const override;
    bool IsPreloaderVisible() const override { return isPreloaderVisible; }
    // Outside the editor, while no banner shows.
    bool IsBannerReady() const override;
    bool IsBannerVisible() const override;
    // No interstitial closed yet, inside the editor, or more than 60 s since the last close
    // (local clock, Now()).
    bool IsInterstitialReady() const override;
    // Between the provider's begin and its close or error, or whenever the provider says so.
    bool IsInterstitialVisible() const override;
    bool IsCountdownVisible() const override { return isCountdownVisible; }
    // While no interstitial, countdown or rewarded ad is showing.
    bool IsRewardedReady() const override;
    bool IsRewardedVisible() const override;

    // Log "<Operation> called."; inside the editor only "Banner is not implemented in Editor.".
    // Invoke plays a banner unless one shows ("Banner is already visible."); Refresh replaces
    // the showing banner and Disable takes it down (both warn "Banner is not visible." when
    // none shows).
    void InvokeBanner() override;
    void RefreshBanner() override;
    void DisableBanner() override;

    std::optional<DateTime> GetLastInterstitialClose() const override { return lastInterstitialClose; }
    // The steps above. Refusals: an interstitial already showing returns without calling
    // `onAnyClose`; one that is not ready calls it at once.
    void InvokeInterstitial(std::function<void()> onAnyClose) override;
    // Logs "InvokeInterstitial (ignore once <True|False>) called.", then as InvokeInterstitial.
    void InvokeInterstitial(bool ignoreOnce, std::function<void()> onAnyClose) override;
    // Counts in whole seconds. Refusals: any ad showing ("Advertisement is already visible.",
    // nothing called); not ready ("Interstitial is not ready.", `onAnyClose` at once).
    void InvokeCountdown(std::int32_t warningSeconds, std::int32_t pauseSeconds, std::function<void()> onAnyClose,
                         std::function<void()> afterWarning, std::function<void()> afterPause) override;

    std::optional<DateTime> GetLastRewardedClose() const override { return lastRewardedClose; }
    std::optional<DateTime> GetLastRewardedClose(std::string_view rewardTag) const override;
    // The reward is the rewards template's action for `rewardTag`; a tag the template does not
    // hold is refused at once with engine::ArgumentOutOfRangeException ("There is no (<tag>) in
    // rewards template."), before any ad plays.
    void InvokeRewarded(std::string_view rewardTag, std::function<void()> onNotReady,
                        std::function<void()> onAnyClose) override;
    // Refusals call `onNotReady` at once: a rewarded ad showing ("Rewarded is already
    // visible."), an interstitial or countdown showing ("Advertisement is already visible.").
    void InvokeRewarded(std::function<void()> onSuccess, std::function<void()> onNotReady,
                        std::function<void()> onAnyClose, std::string_view rewardTag) override;

    void OnEvent(CoreModules::AdsPlatformEvent eventToHandle) override;
    void OnEvent(CoreModules::OverlayMasterEvent eventToHandle) override;

    // Callbacks waiting for the interstitial's close (the countdown's among them).
    std::size_t PendingInterstitialCloses() const noexcept { return interstitialCloseStack.size(); }

protected:
    // The provider operations.
    virtual bool IsAdblockDetectedExtern() const = 0;
    virtual bool IsBannerVisibleExtern() const = 0;
    virtual void InvokeBannerExtern() = 0;
    virtual void DisableBannerExtern() = 0;
    virtual bool IsInterstitialVisibleExtern() const = 0;
    virtual void InvokeInterstitialExtern() = 0;
    virtual bool IsRewardedVisibleExtern() const = 0;
    virtual void InvokeRewardedExtern() = 0;

    // The local clock of the readiness rule and the close times; a test may script it.
    virtual DateTime Now() const { return std::chrono::system_clock::now(); }

    // For a platform that shows a pre-roll ad at start: starts the pre-roll routine, which logs
    // "PrerollHandler called." and then, on its first frame, either "Preroll is not visible."
    // or "Preroll is visible." followed by a pause with source Preroll that lasts until
    // SetPreloaderVisible(false) (checked once a frame, in real time).
    void InvokePreroll();
    void SetPreloaderVisible(bool visible) noexcept { isPreloaderVisible = visible; }

    void LogMessage(std::string_view message);
    void LogWarning(std::string_view message);

    std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
    std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher;
    std::shared_ptr<CoreModules::RuntimeSettings> runtimeSettings;  // kept for derived modules
    std::shared_ptr<Interfaces::IRewardsTemplate> rewardsTemplate;

    // The rewarded ad in progress: its tag and callbacks, kept from the request to its close.
    std::string rewardTag;
    std::function<void()> rewardedSuccess;
    std::function<void()> rewardedClose;
    std::optional<DateTime> lastRewardedClose;
    std::map<std::string, std::optional<DateTime>, std::less<>> lastRewardedCloseByTag;

    // Last in, first out (the back is the top).
    std::vector<std::function<void()>> interstitialCloseStack;
    std::function<void()> countdownBeforePause;
    std::function<void()> countdownAfterPause;
    std::optional<DateTime> lastInterstitialClose;

    bool isPreloaderVisible = false;
    bool isCountdownVisible = false;

private:
    void PlayInterstitial();
    void InterruptCountdown();
    void FinishCountdown();
    void EndInterstitial(bool closed);
    void EndRewarded(bool closed);
    bool IsAnyAdVisible() const;
    engine::Routine PrerollRoutine();

    // Asked of the overlay and not yet handed to the provider (so a stray loading
    // announcement plays nothing).
    bool interstitialRequested = false;
    bool rewardedAwaitingLoad = false;
    // From the rewarded request to its close or error.
    bool rewardedInProgress = false;
    // Seen between the platform's begin and its close or error.
    bool interstitialShowing = false;
    bool rewardedShowing = false;
    bool rewardGiven = false;
    // The overlay paused the game for the countdown (its before-pause announcement came).
    bool countdownPaused = false;
    engine::RoutineHandle prerollRoutine;
    bool prerollPaused = false;
};

}  // namespace dorvane::VantorGames::CommonModules
