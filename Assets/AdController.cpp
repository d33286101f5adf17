/*
 * Connects the game to the Lumen ad SDK: it supplies the key and unit ids, subscribes to the SDK's
 * events and keeps ads loaded. Awake settles which controller stays and starts the SDK, then Start
 * subscribes to the initialised event and asks again. That event leads to OnSdkInitialized, which
 * sets up interstitials, rewarded ads, the banner and the MRec. From there the handlers drive the
 * loading: a failed full-screen load is retried after a growing delay, and a dismissed ad is
 * replaced by a new load. Each handler list doubles as the mark that its subscriptions exist.
 */
#include "Assets/AdController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Assets/AdSettings.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Packages/Mediation/Lumen.h"

// The controller that is kept. The reference reads empty once that object is destroyed, so it can
// be tested without dangling.
engine::Ref<AdController> AdController::instance;

namespace {

lumen::Sdk& Sdk() { return lumen::Lumen::Get(); }

// The SDK keeps its handlers after a controller is gone (it outlives scenes), so each
// handler holds a reference that reads empty once the controller is destroyed.
template <class F>
auto Guarded(AdController* controller, F handler) {
    // The argument list is generic, so one wrapper fits events with different parameters. The
    // handler gets the live controller first and the event's own arguments after it.
    return [self = engine::Ref<AdController>(controller), handler](const auto&... args) {
        if (AdController* live = self.Get()) handler(*live, args...);
    };
}

std::string CodeName(const lumen::ErrorInfo& error) { return engine::EnumName(error.Code); }

// A value already set on the component wins, and the settings asset only fills the gaps.
void Fill(std::string& field, const std::string& fromSettings) {
    if (field.empty()) field = fromSettings;
}

}  // namespace

// Lists only the configured values. Retry counters, handler lists and the set of running loads are
// run-time state and stay out.
void AdController::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("adSettings", adSettings);
    visitor.Field("LumenSdkKey", LumenSdkKey);
    visitor.Field("InterstitialAdUnitId", InterstitialAdUnitId);
    visitor.Field("RewardedAdUnitId", RewardedAdUnitId);
    visitor.Field("BannerAdUnitId", BannerAdUnitId);
    visitor.Field("MRecAdUnitId", MRecAdUnitId);
    visitor.Field("_adUnitId", _adUnitId);
}

// Searches the engine's objects only when the cached reference is empty. The result may be null,
// with no engine or no controller, and then the next call searches again.
AdController* AdController::Instance() {
    if (AdController* cached = instance.Get()) return cached;
    engine::Engine* current = engine::Engine::CurrentOrNull();
    instance = current ? current->FindObjectOfType<AdController>() : nullptr;
    return instance.Get();
}

// An asset already assigned to the component is used as it is, and otherwise the one under
// Ads/AdSettings is loaded. If that fails too, the error is logged and the fields keep what they
// had.
void AdController::ApplySettings() {
    if (!adSettings) adSettings = engine::Resources::Load<AdSettings>("Ads/AdSettings");
    if (!adSettings) {
        engine::Log::Error("AdController: the settings asset Ads/AdSettings is missing.");
        return;
    }
    Fill(LumenSdkKey, adSettings->LumenSdkKey);
    Fill(InterstitialAdUnitId, adSettings->InterstitialAdUnitId);
    Fill(RewardedAdUnitId, adSettings->RewardedAdUnitId);
    Fill(BannerAdUnitId, adSettings->BannerAdUnitId);
    Fill(MRecAdUnitId, adSettings->MRecAdUnitId);
    Fill(_adUnitId, adSettings->_adUnitId);
}

void AdController::Awake() {
    // The kept controller already holds the SDK's handlers and loads; a second one would
    // subscribe and load everything twice.
    AdController* live = instance.Get();
    // A controller that is already being destroyed does not count as live, so its successor can
    // take over instead of removing itself as a duplicate.
    if (live && live != this && !live->gameObject().IsDestroying()) {
        // Start reads this flag and returns at once, so a duplicate awaiting destruction
        // subscribes to nothing. The early return below also leaves `instance` pointing at the
        // kept controller.
        duplicate_ = true;
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    instance = this;
    // Must come before the key is handed over, since the key itself may come from the settings
    // asset.
    ApplySettings();
    Sdk().SetSdkKey(LumenSdkKey);
    Sdk().InitializeSdk();
    gameObject().SetName("AdController");
    // The object survives scene changes, which is why a scene that brings its own controller runs
    // into the duplicate check above.
    engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void AdController::Start() {
    if (duplicate_) return;
    // The list is empty only before the first subscription, so a repeated call could not connect
    // the handler twice.
    if (initializedHandlers_.empty()) {
        initializedHandlers_.push_back(Sdk().OnSdkInitializedEvent.Connect(
            Guarded(this, [](AdController& c, const lumen::SdkConfiguration&) { c.OnSdkInitialized(); })));
    }
    // Asked a second time, now with the handler in place.
    Sdk().SetSdkKey(LumenSdkKey);
    Sdk().InitializeSdk();
}

// Should the event arrive more than once, the subscriptions are not doubled, because each method
// called here checks its handler list first. The loads and the creation of the ad views would be
// repeated.
void AdController::OnSdkInitialized() {
    engine::Log::Info("Lumen SDK Initialized");
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
    InitializeMRecAds();
}

// Doubles the wait with each failure in a row up to a ceiling: 1 gives 2, 3 gives 8, and 6 or more
// gives 64.
float AdController::RetryDelay(int attempts) { return std::pow(2.0f, static_cast<float>(std::min(6, attempts))); }

// ---- interstitials

void AdController::InitializeInterstitialAds() {
    if (interstitialHandlers_.empty()) {
        lumen::InterstitialEvents& events = Sdk().Interstitial;
        interstitialHandlers_.push_back(events.OnAdLoadedEvent.Connect(
            Guarded(this, [](AdController& c, const std::string& unit, const lumen::AdInfo&) {
                engine::Log::Info("Interstitial loaded");
                // Clears the unit named by the event, not _adUnitId, which may have been changed
                // since that load began.
                c.interstitialLoadsUnderWay_.erase(unit);
                c.interstitialRetryAttempt = 0;
            })));
        interstitialHandlers_.push_back(events.OnAdLoadFailedEvent.Connect(
            Guarded(this, [](AdController& c, const std::string& unit, const lumen::ErrorInfo& error) {
                c.interstitialLoadsUnderWay_.erase(unit);
                // Counted before the delay is worked out, so the first failure waits 2 and not 1.
                // A successful load sets the counter back to 0.
                ++c.interstitialRetryAttempt;
                const float delay = RetryDelay(c.interstitialRetryAttempt);
                engine::Log::Info("Interstitial failed to load with error code: " + CodeName(error));
                // The retry loads whatever unit is current when it fires, which need not be the
                // one that failed. ShowInterstitial looks for a waiting retry under this same
                // name, so the two strings must stay equal.
                c.Invoke("LoadInterstitial", delay);
            })));
        interstitialHandlers_.push_back(events.OnAdDisplayFailedEvent.Connect(
            Guarded(this, [](AdController& c, const std::string&, const lumen::ErrorInfo& error, const lumen::AdInfo&) {
                engine::Log::Info("Interstitial failed to display with error code: " + CodeName(error));
                // A display failure does not touch the retry counter, and the new load starts
                // without a delay.
                c.LoadInterstitial();
            })));
        interstitialHandlers_.push_back(
            events.OnAdHiddenEvent.Connect(Guarded(this, [](AdController& c, const std::string&, const lumen::AdInfo&) {
                engine::Log::Info("Interstitial dismissed");
                // The ad has been used up, so the next one is requested right away to be ready in
                // time.
                c.LoadInterstitial();
            })));
        interstitialHandlers_.push_back(events.OnAdRevenuePaidEvent.Connect(
            Guarded(this, [](AdController&, const std::string&, const lumen::AdInfo&) {
                engine::Log::Info("Interstitial revenue paid");
            })));
    }
    // Stands outside the check above, so each call starts a load even when the handlers are
    // already there.
    LoadInterstitial();
}

void AdController::LoadInterstitial() {
    // Marked before the call to the SDK. If the SDK answered within the call, the handler would
    // erase the mark first, and an insert afterwards would leave the unit marked as loading with
    // no load running.
    interstitialLoadsUnderWay_.insert(_adUnitId);
    Sdk().LoadInterstitial(_adUnitId);
}

// Only swaps the id and starts no load. ShowInterstitial notices when the new unit has nothing
// ready and requests it.
void AdController::setMidInterAdUnitId(std::string adUnit) { _adUnitId = std::move(adUnit); }

void AdController::ShowInterstitial() {
    // Readiness is asked for the current unit only; an ad loaded for an earlier unit does not
    // count.
    if (Sdk().IsInterstitialReady(_adUnitId)) {
        Sdk().ShowInterstitial(_adUnitId);
        return;
    }
    // Loads start only for the unit current at set-up, a dismissal, a display failure or a
    // retry; once the scheduler has rotated to a unit none of those loaded, nothing would ever
    // be ready again. A missing load starts here, unless one is under way or a retry is
    // waiting out its back-off (so the retry rule still paces failing loads).
    if (!Sdk().IsInitialized() || interstitialHandlers_.empty()) return;
    if (interstitialLoadsUnderWay_.count(_adUnitId) != 0 || IsInvoking("LoadInterstitial")) return;
    // Nothing is shown in this call. The ad can appear at a later call, once the load has
    // finished.
    LoadInterstitial();
}

void AdController::showinters() { Sdk().ShowInterstitial(InterstitialAdUnitId); }

// ---- rewarded ads

void AdController::InitializeRewardedAds() {
    // Follows the interstitial pattern with its own retry counter. Every rewarded load uses the
    // same field for its unit, so no set of running loads is kept.
    if (rewardedHandlers_.empty()) {
        lumen::RewardedEvents& events = Sdk().Rewarded;
        rewardedHandlers_.push_back(
            events.OnAdLoadedEvent.Connect(Guarded(this, [](AdController& c, const std::string&, const lumen::AdInfo&) {
                engine::Log::Info("Rewarded ad loaded");
                c.rewardedRetryAttempt = 0;
            })));
        rewardedHandlers_.push_back(events.OnAdLoadFailedEvent.Connect(
            Guarded(this, [](AdController& c, const std::string&, const lumen::ErrorInfo& error) {
                ++c.rewardedRetryAttempt;
                const float delay = RetryDelay(c.rewardedRetryAttempt);
                engine::Log::Info("Rewarded ad failed to load with error code: " + CodeName(error));
                // Uses the same delays as interstitials: 2 after the first failure, then 4, 8 and
                // so on up to 64.
                c.Invoke("LoadRewardedAd", delay);
            })));
        rewardedHandlers_.push_back(events.OnAdDisplayFailedEvent.Connect(
            Guarded(this, [](AdController& c, const std::string&, const lumen::ErrorInfo& error, const lumen::AdInfo&) {
                engine::Log::Info("Rewarded ad failed to display with error code: " + CodeName(error));
                c.LoadRewardedAd();
            })));
        rewardedHandlers_.push_back(events.OnAdDisplayedEvent.Connect(
            Guarded(this, [](AdController&, const std::string&, const lumen::AdInfo&) {
                engine::Log::Info("Rewarded ad displayed");
            })));
        rewardedHandlers_.push_back(
            events.OnAdClickedEvent.Connect(Guarded(this, [](AdController&, const std::string&, const lumen::AdInfo&) {
                engine::Log::Info("Rewarded ad clicked");
            })));
        rewardedHandlers_.push_back(
            events.OnAdHiddenEvent.Connect(Guarded(this, [](AdController& c, const std::string&, const lumen::AdInfo&) {
                engine::Log::Info("Rewarded ad dismissed");
                // Requests the next ad as soon as this one closes, whether or not a reward was
                // earned.
                c.LoadRewardedAd();
            })));
        rewardedHandlers_.push_back(events.OnAdReceivedRewardEvent.Connect(
            Guarded(this, [](AdController&, const std::string&, const lumen::Reward&, const lumen::AdInfo&) {
                engine::Log::Info("Rewarded ad received reward");
            })));
        rewardedHandlers_.push_back(events.OnAdRevenuePaidEvent.Connect(
            Guarded(this, [](AdController&, const std::string&, const lumen::AdInfo&) {
                engine::Log::Info("Rewarded ad revenue paid");
            })));
    }
    LoadRewardedAd();
}

void AdController::LoadRewardedAd() { Sdk().LoadRewardedAd(RewardedAdUnitId); }

// Does nothing when no ad is ready, and starts no load either; loading is left to the set-up and
// the handlers.
void AdController::ShowRewardedAd() {
    if (Sdk().IsRewardedAdReady(RewardedAdUnitId)) Sdk().ShowRewardedAd(RewardedAdUnitId);
}

void AdController::showrewared() { Sdk().ShowRewardedAd(RewardedAdUnitId); }

// ---- banner and MRec

namespace {

// Shared by the banner and the MRec, which differ only in the event group and the word used in the
// log. A failed load is just logged here, with no retry from this controller.
void SubscribeAdView(AdController* controller, lumen::AdViewEvents& events, const std::string& kind,
                     std::vector<engine::Connection>& into) {
    into.push_back(events.OnAdLoadedEvent.Connect(Guarded(
        controller,
        [kind](AdController&, const std::string&, const lumen::AdInfo&) { engine::Log::Info(kind + " ad loaded"); })));
    into.push_back(events.OnAdLoadFailedEvent.Connect(
        Guarded(controller, [kind](AdController&, const std::string&, const lumen::ErrorInfo& error) {
            engine::Log::Info(kind + " ad failed to load with error code: " + CodeName(error));
        })));
    into.push_back(events.OnAdClickedEvent.Connect(Guarded(
        controller,
        [kind](AdController&, const std::string&, const lumen::AdInfo&) { engine::Log::Info(kind + " ad clicked"); })));
    into.push_back(events.OnAdRevenuePaidEvent.Connect(
        Guarded(controller, [kind](AdController&, const std::string&, const lumen::AdInfo&) {
            engine::Log::Info(kind + " ad revenue paid");
        })));
}

}  // namespace

// The handlers are connected before the banner is created, so that no event from the creation is
// missed.
void AdController::InitializeBannerAds() {
    if (bannerHandlers_.empty()) {
        SubscribeAdView(this, Sdk().Banner, "Banner", bannerHandlers_);
    }
    Sdk().CreateBanner(BannerAdUnitId, lumen::AdViewPosition::TopCenter);
    Sdk().SetBannerBackgroundColor(BannerAdUnitId, lumen::Rgba{0, 0, 0, 1});
}

// Placed at the bottom while the banner sits at the top, so the two do not compete for one edge.
void AdController::InitializeMRecAds() {
    if (mrecHandlers_.empty()) {
        SubscribeAdView(this, Sdk().MRec, "MRec", mrecHandlers_);
    }
    Sdk().CreateMRec(MRecAdUnitId, lumen::AdViewPosition::BottomCenter);
}

// This and the three calls below keep no record of what is visible; they pass the request on under
// the configured unit id.
void AdController::showbanner() { Sdk().ShowBanner(BannerAdUnitId); }
void AdController::hidebanner() { Sdk().HideBanner(BannerAdUnitId); }
void AdController::showmrec() { Sdk().ShowMRec(MRecAdUnitId); }
void AdController::hidemrec() { Sdk().HideMRec(MRecAdUnitId); }
