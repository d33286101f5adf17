#pragma once
// Lumen, our simulated ad-mediation SDK: initialisation with an SDK key, interstitial,
// rewarded, banner and MRec ads by ad-unit identifier, and their events.
//
// Threading and re-entrancy: every call is made on the main thread. No event is ever
// delivered from inside the call that caused it: events are queued and delivered by
// Update, each at the first pump whose clock has reached its due time. An event queued
// while Update delivers waits for the next Update, so handlers never re-enter the SDK's
// delivery and a handler that calls back (a reload after a dismissal) cannot spin.
//
// Ad state per unit: idle, loading or ready. Load of a unit that is loading or ready is
// ignored (its loaded/failed event is on its way or has come): a failure there would send
// the caller's retry back-off climbing for an ad that is in fact fine. Showing consumes
// the ready ad, so the unit may load again at once, even while that ad is on screen.

#include "Engine/Core/Signal.h"
#include "Packages/Mediation/AdPresenter.h"
#include "Packages/Mediation/AdTypes.h"
#include "Packages/Mediation/SimulationSettings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace lumen {

// Handlers: (adUnitId, ...). A failed load has no ad, so it carries only the error. The events
// are engine signals: a handler stays connected while the Connection that Connect returned
// lives, and the signal's one re-entrancy rule holds (see Engine/Core/Signal.h). They are
// emitted only from Sdk::Update, on the main thread.
using AdEvent = engine::Signal<const std::string&, const AdInfo&>;
using AdLoadFailedEvent = engine::Signal<const std::string&, const ErrorInfo&>;
using AdDisplayFailedEvent = engine::Signal<const std::string&, const ErrorInfo&, const AdInfo&>;
using AdRewardEvent = engine::Signal<const std::string&, const Reward&, const AdInfo&>;

struct InterstitialEvents {
    AdEvent OnAdLoadedEvent;
    AdLoadFailedEvent OnAdLoadFailedEvent;
    AdDisplayFailedEvent OnAdDisplayFailedEvent;
    AdEvent OnAdHiddenEvent;
    AdEvent OnAdRevenuePaidEvent;
};

struct RewardedEvents {
    AdEvent OnAdLoadedEvent;
    AdLoadFailedEvent OnAdLoadFailedEvent;
    AdDisplayFailedEvent OnAdDisplayFailedEvent;
    AdEvent OnAdDisplayedEvent;
    AdEvent OnAdClickedEvent;
    AdEvent OnAdHiddenEvent;
    AdRewardEvent OnAdReceivedRewardEvent;
    AdEvent OnAdRevenuePaidEvent;
};

// Banners and MRecs share one shape.
struct AdViewEvents {
    AdEvent OnAdLoadedEvent;
    AdLoadFailedEvent OnAdLoadFailedEvent;
    AdEvent OnAdClickedEvent;
    AdEvent OnAdRevenuePaidEvent;
};

class Sdk {
public:
    // seed makes every fill and display draw repeatable. presenter: null gives a
    // HeadlessPresenter with its default duration. The Sdk owns the presenter.
    explicit Sdk(SimulationSettings settings, std::uint64_t seed = 0,
                 std::unique_ptr<IAdPresenter> presenter = nullptr);
    ~Sdk();
    Sdk(const Sdk&) = delete;
    Sdk& operator=(const Sdk&) = delete;

    // True for exactly 86 characters of [A-Za-z0-9_-].
    static bool IsValidSdkKey(std::string_view key);

    void SetSdkKey(std::string key);
    // Starts initialisation; the initialised event follows after the configured latency.
    // Refused, with an error in the log and no event, when the key is not valid. While
    // initialising a second call adds nothing; once initialised a call queues the
    // initialised event again, so a handler subscribed late still hears of it.
    void InitializeSdk();
    bool IsInitialized() const;

    // Interstitials. Show of a unit that is not ready, or while another full-screen ad is
    // up, gives the display-failed event.
    void LoadInterstitial(const std::string& adUnitId);
    bool IsInterstitialReady(const std::string& adUnitId) const;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement = "",
                          const std::string& customData = "");

    // Rewarded ads: as interstitials; the reward event precedes the hidden event when the
    // ad stayed up for the unit's minimum view time.
    void LoadRewardedAd(const std::string& adUnitId);
    bool IsRewardedAdReady(const std::string& adUnitId) const;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "",
                        const std::string& customData = "");

    // Banners and MRecs load once when created and appear while shown and loaded; each
    // appearance of a loaded view is an impression (revenue paid). Creating a unit twice,
    // or using one never created, is logged and ignored.
    void CreateBanner(const std::string& adUnitId, AdViewPosition position);
    void SetBannerBackgroundColor(const std::string& adUnitId, Rgba color);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    void CreateMRec(const std::string& adUnitId, AdViewPosition position);
    void ShowMRec(const std::string& adUnitId);
    void HideMRec(const std::string& adUnitId);

    // True while a full-screen ad is on screen (from its Show until it is closed).
    bool IsFullscreenAdShowing() const;

    // The pump. nowSeconds: the application's real (unscaled) clock, which drives every
    // latency; a clock that goes back is treated as standing still. realDeltaSeconds goes
    // to the presenter. Delivers every event that is due, in the order it was queued.
    void Update(double nowSeconds, double realDeltaSeconds);

    IAdPresenter& Presenter();
    const SimulationSettings& Settings() const;

    engine::Signal<const SdkConfiguration&> OnSdkInitializedEvent;
    InterstitialEvents Interstitial;
    RewardedEvents Rewarded;
    AdViewEvents Banner;
    AdViewEvents MRec;

private:
    struct Impl;

    // Every delivery of the Impl goes through here.
    template <class... Args, class... Values>
    static void Emit(const engine::Signal<Args...>& event, const Values&... values) {
        event.Emit(values...);
    }

    std::unique_ptr<Impl> impl_;
};

}  // namespace lumen
