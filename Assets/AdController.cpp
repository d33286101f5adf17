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

engine::Ref<AdController> AdController::instance;

namespace {

lumen::Sdk& Sdk() { return lumen::Lumen::Get(); }

// The SDK keeps its handlers after a controller is gone (it outlives scenes), so each
// handler holds a reference that reads empty once the controller is destroyed.
template <class F>
auto Guarded(AdController* controller, F handler) {
    return [self = engine::Ref<AdController>(controller), handler](const auto&... args) {
        if (AdController* live = self.Get()) handler(*live, args...);
    };
}

std::string CodeName(const lumen::ErrorInfo& error) { return engine::EnumName(error.Code); }

void Fill(std::string& field, const std::string& fromSettings) {
    if (field.empty()) field = fromSettings;
}

}  // namespace

void AdController::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("adSettings", adSettings);
    visitor.Field("LumenSdkKey", LumenSdkKey);
    visitor.Field("InterstitialAdUnitId", InterstitialAdUnitId);
    visitor.Field("RewardedAdUnitId", RewardedAdUnitId);
    visitor.Field("BannerAdUnitId", BannerAdUnitId);
    visitor.Field("MRecAdUnitId", MRecAdUnitId);
    visitor.Field("_adUnitId", _adUnitId);
}

AdController* AdController::Instance() {
    if (AdController* cached = instance.Get()) return cached;
    engine::Engine* current = engine::Engine::CurrentOrNull();
    instance = current ? current->FindObjectOfType<AdController>() : nullptr;
    return instance.Get();
}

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
    if (live && live != this && !live->gameObject().IsDestroying()) {
        duplicate_ = true;
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    instance = this;
    ApplySettings();
    Sdk().SetSdkKey(LumenSdkKey);
    Sdk().InitializeSdk();
    gameObject().SetName("AdController");
    engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void AdController::Start() {
    if (duplicate_) return;
    if (!initializedHandlerSubscribed_) {
        initializedHandlerSubscribed_ = true;
        Sdk().OnSdkInitializedEvent.Subscribe(
            Guarded(this, [](AdController& c, const lumen::SdkConfiguration&) { c.OnSdkInitialized(); }));
    }
    // Asked a second time, now with the handler in place.
    Sdk().SetSdkKey(LumenSdkKey);
    Sdk().InitializeSdk();
}

void AdController::OnSdkInitialized() {
    engine::Log::Info("Lumen SDK Initialized");
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
    InitializeMRecAds();
}

float AdController::RetryDelay(int attempts) { return std::pow(2.0f, static_cast<float>(std::min(6, attempts))); }

// ---- interstitials

void AdController::InitializeInterstitialAds() {
    if (!interstitialHandlersSubscribed_) {
        interstitialHandlersSubscribed_ = true;
        lumen::InterstitialEvents& events = Sdk().Interstitial;
        events.OnAdLoadedEvent.Subscribe(Guarded(this, [](AdController& c, const std::string& unit, const lumen::AdInfo&) {
            engine::Log::Info("Interstitial loaded");
            c.interstitialLoadsUnderWay_.erase(unit);
            c.interstitialRetryAttempt = 0;
        }));
        events.OnAdLoadFailedEvent.Subscribe(
            Guarded(this, [](AdController& c, const std::string& unit, const lumen::ErrorInfo& error) {
                c.interstitialLoadsUnderWay_.erase(unit);
                ++c.interstitialRetryAttempt;
                const float delay = RetryDelay(c.interstitialRetryAttempt);
                engine::Log::Info("Interstitial failed to load with error code: " + CodeName(error));
                c.Invoke("LoadInterstitial", delay);
            }));
        events.OnAdDisplayFailedEvent.Subscribe(Guarded(
            this, [](AdController& c, const std::string&, const lumen::ErrorInfo& error, const lumen::AdInfo&) {
                engine::Log::Info("Interstitial failed to display with error code: " + CodeName(error));
                c.LoadInterstitial();
            }));
        events.OnAdHiddenEvent.Subscribe(Guarded(this, [](AdController& c, const std::string&, const lumen::AdInfo&) {
            engine::Log::Info("Interstitial dismissed");
            c.LoadInterstitial();
        }));
        events.OnAdRevenuePaidEvent.Subscribe(Guarded(
            this, [](AdController&, const std::string&, const lumen::AdInfo&) { engine::Log::Info("Interstitial revenue paid"); }));
    }
    LoadInterstitial();
}

void AdController::LoadInterstitial() {
    interstitialLoadsUnderWay_.insert(_adUnitId);
    Sdk().LoadInterstitial(_adUnitId);
}

void AdController::setMidInterAdUnitId(std::string adUnit) { _adUnitId = std::move(adUnit); }

void AdController::ShowInterstitial() {
    if (Sdk().IsInterstitialReady(_adUnitId)) {
        Sdk().ShowInterstitial(_adUnitId);
        return;
    }
    // Loads start only for the unit current at set-up, a dismissal, a display failure or a
    // retry; once the scheduler has rotated to a unit none of those loaded, nothing would ever
    // be ready again. A missing load starts here, unless one is under way or a retry is
    // waiting out its back-off (so the retry rule still paces failing loads).
    if (!Sdk().IsInitialized() || !interstitialHandlersSubscribed_) return;
    if (interstitialLoadsUnderWay_.count(_adUnitId) != 0 || IsInvoking("LoadInterstitial")) return;
    LoadInterstitial();
}

void AdController::showinters() { Sdk().ShowInterstitial(InterstitialAdUnitId); }

// ---- rewarded ads

void AdController::InitializeRewardedAds() {
    if (!rewardedHandlersSubscribed_) {
        rewardedHandlersSubscribed_ = true;
        lumen::RewardedEvents& events = Sdk().Rewarded;
        events.OnAdLoadedEvent.Subscribe(Guarded(this, [](AdController& c, const std::string&, const lumen::AdInfo&) {
            engine::Log::Info("Rewarded ad loaded");
            c.rewardedRetryAttempt = 0;
        }));
        events.OnAdLoadFailedEvent.Subscribe(
            Guarded(this, [](AdController& c, const std::string&, const lumen::ErrorInfo& error) {
                ++c.rewardedRetryAttempt;
                const float delay = RetryDelay(c.rewardedRetryAttempt);
                engine::Log::Info("Rewarded ad failed to load with error code: " + CodeName(error));
                c.Invoke("LoadRewardedAd", delay);
            }));
        events.OnAdDisplayFailedEvent.Subscribe(Guarded(
            this, [](AdController& c, const std::string&, const lumen::ErrorInfo& error, const lumen::AdInfo&) {
                engine::Log::Info("Rewarded ad failed to display with error code: " + CodeName(error));
                c.LoadRewardedAd();
            }));
        events.OnAdDisplayedEvent.Subscribe(Guarded(
            this, [](AdController&, const std::string&, const lumen::AdInfo&) { engine::Log::Info("Rewarded ad displayed"); }));
        events.OnAdClickedEvent.Subscribe(Guarded(
            this, [](AdController&, const std::string&, const lumen::AdInfo&) { engine::Log::Info("Rewarded ad clicked"); }));
        events.OnAdHiddenEvent.Subscribe(Guarded(this, [](AdController& c, const std::string&, const lumen::AdInfo&) {
            engine::Log::Info("Rewarded ad dismissed");
            c.LoadRewardedAd();
        }));
        events.OnAdReceivedRewardEvent.Subscribe(
            Guarded(this, [](AdController&, const std::string&, const lumen::Reward&, const lumen::AdInfo&) {
                engine::Log::Info("Rewarded ad received reward");
            }));
        events.OnAdRevenuePaidEvent.Subscribe(Guarded(this, [](AdController&, const std::string&, const lumen::AdInfo&) {
            engine::Log::Info("Rewarded ad revenue paid");
        }));
    }
    LoadRewardedAd();
}

void AdController::LoadRewardedAd() { Sdk().LoadRewardedAd(RewardedAdUnitId); }

void AdController::ShowRewardedAd() {
    if (Sdk().IsRewardedAdReady(RewardedAdUnitId)) Sdk().ShowRewardedAd(RewardedAdUnitId);
}

void AdController::showrewared() { Sdk().ShowRewardedAd(RewardedAdUnitId); }

// ---- banner and MRec

namespace {

void SubscribeAdView(AdController* controller, lumen::AdViewEvents& events, const std::string& kind) {
    events.OnAdLoadedEvent.Subscribe(Guarded(controller, [kind](AdController&, const std::string&, const lumen::AdInfo&) {
        engine::Log::Info(kind + " ad loaded");
    }));
    events.OnAdLoadFailedEvent.Subscribe(
        Guarded(controller, [kind](AdController&, const std::string&, const lumen::ErrorInfo& error) {
            engine::Log::Info(kind + " ad failed to load with error code: " + CodeName(error));
        }));
    events.OnAdClickedEvent.Subscribe(Guarded(controller, [kind](AdController&, const std::string&, const lumen::AdInfo&) {
        engine::Log::Info(kind + " ad clicked");
    }));
    events.OnAdRevenuePaidEvent.Subscribe(
        Guarded(controller, [kind](AdController&, const std::string&, const lumen::AdInfo&) {
            engine::Log::Info(kind + " ad revenue paid");
        }));
}

}  // namespace

void AdController::InitializeBannerAds() {
    if (!bannerHandlersSubscribed_) {
        bannerHandlersSubscribed_ = true;
        SubscribeAdView(this, Sdk().Banner, "Banner");
    }
    Sdk().CreateBanner(BannerAdUnitId, lumen::AdViewPosition::TopCenter);
    Sdk().SetBannerBackgroundColor(BannerAdUnitId, lumen::Rgba{0, 0, 0, 1});
}

void AdController::InitializeMRecAds() {
    if (!mrecHandlersSubscribed_) {
        mrecHandlersSubscribed_ = true;
        SubscribeAdView(this, Sdk().MRec, "MRec");
    }
    Sdk().CreateMRec(MRecAdUnitId, lumen::AdViewPosition::BottomCenter);
}

void AdController::showbanner() { Sdk().ShowBanner(BannerAdUnitId); }
void AdController::hidebanner() { Sdk().HideBanner(BannerAdUnitId); }
void AdController::showmrec() { Sdk().ShowMRec(MRecAdUnitId); }
void AdController::hidemrec() { Sdk().HideMRec(MRecAdUnitId); }
