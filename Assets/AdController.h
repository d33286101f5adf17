#pragma once
// The game's driver of the Lumen ad-mediation SDK (lumen::Lumen, installed at start-up). It
// starts the SDK with the game's key, keeps one interstitial (for `_adUnitId`) and one rewarded
// ad loaded, retries failed loads after 2, 4, ... 64 s of game time, places the banner at top
// centre and the MRec at bottom centre, and logs every ad event. It grants no reward.
//
// Its object is renamed "AdController" and kept across scene loads. One controller is live at a
// time: one created while another lives (the menu scene loaded again) destroys its own object
// before it touches the SDK. Every SDK event handler runs on the main thread, from the SDK's
// pump; a handler of a destroyed controller does nothing.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"

class AdSettings;
void RegisterAdTypes();

class AdController : public engine::Component {
public:
    // Where the key and unit identifiers come from; empty: "Ads/AdSettings". A field the
    // scene sets keeps the scene's value.
    std::shared_ptr<const AdSettings> adSettings;
    std::string LumenSdkKey;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;
    std::string MRecAdUnitId;
    // The current interstitial unit: every load, readiness test and show of
    // LoadInterstitial/ShowInterstitial uses the value it holds at that moment.
    std::string _adUnitId;

    // The live controller; when the cache is empty, the first active AdController in the
    // loaded scenes (null when there is none).
    static AdController* Instance();

    void setMidInterAdUnitId(std::string adUnit);
    // Shows the interstitial of `_adUnitId` when the SDK has one ready. Otherwise, once the SDK
    // is initialised, starts a load of that unit when none is under way and no retry is
    // waiting; it shows nothing itself.
    void ShowInterstitial();
    // Shows at once, leaving "nothing loaded" to the SDK.
    void showinters();
    void showrewared();
    void showbanner();
    void hidebanner();
    void showmrec();
    void hidemrec();
    void InitializeRewardedInterstitialAds() {}

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void Start() override;

private:
    friend void ::RegisterAdTypes();

    void LoadInterstitial();
    void LoadRewardedAd();
    void ShowRewardedAd();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void InitializeMRecAds();
    void OnSdkInitialized();
    void ApplySettings();
    // 2 raised to min(6, attempts): 2, 4, 8, 16, 32, then 64 s.
    static float RetryDelay(int attempts);

    std::string InterstitialAdUnitId;
    int interstitialRetryAttempt = 0;
    // Units asked to load whose loaded or load-failed event has not arrived yet.
    std::set<std::string, std::less<>> interstitialLoadsUnderWay_;
    int rewardedRetryAttempt = 0;
    static engine::Ref<AdController> instance;
    // Set on a second controller, whose object is on its way out: it does nothing more.
    bool duplicate_ = false;

    // The SDK may announce its initialisation more than once (each InitializeSdk after it is
    // done repeats the event); each group of handlers is connected the first time only, and
    // leaves the SDK's events when the controller goes.
    std::vector<engine::Connection> initializedHandlers_;
    std::vector<engine::Connection> interstitialHandlers_;
    std::vector<engine::Connection> rewardedHandlers_;
    std::vector<engine::Connection> bannerHandlers_;
    std::vector<engine::Connection> mrecHandlers_;
};
