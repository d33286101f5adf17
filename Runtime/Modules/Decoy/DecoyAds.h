#pragma once
// The ads service of this system: logs each request (message level, source
// "DecoyAds") and answers at once, inside the call, without showing anything. Interstitials
// and countdowns call `onAnyClose`; rewarded requests call `onNotReady`; every state property
// reads false. No overlay is requested and no pause is raised.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Ads/IAds.h"

namespace dorvane::VantorGames::DecoyModules {

class DecoyAds final : public Interfaces::IAds {
public:
    explicit DecoyAds(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator);

    bool IsAdblockDetected() const override { return isAdblockDetected; }
    bool IsPreloaderVisible() const override { return isPreloaderVisible; }
    bool IsBannerReady() const override { return isBannerReady; }
    bool IsBannerVisible() const override { return isBannerVisible; }
    bool IsInterstitialReady() const override { return isInterstitialReady; }
    bool IsInterstitialVisible() const override { return isInterstitialVisible; }
    bool IsCountdownVisible() const override { return isCountdownVisible; }
    bool IsRewardedReady() const override { return isRewardedReady; }
    bool IsRewardedVisible() const override { return isRewardedVisible; }

    void InvokeBanner() override;
    void RefreshBanner() override;
    void DisableBanner() override;
    std::optional<DateTime> GetLastInterstitialClose() const override { return std::nullopt; }
    void InvokeInterstitial(std::function<void()> onAnyClose) override;
    void InvokeInterstitial(bool ignoreOnce, std::function<void()> onAnyClose) override;
    void InvokeCountdown(std::int32_t warningSeconds, std::int32_t pauseSeconds, std::function<void()> onAnyClose,
                         std::function<void()> afterWarning, std::function<void()> afterPause) override;
    std::optional<DateTime> GetLastRewardedClose() const override { return std::nullopt; }
    std::optional<DateTime> GetLastRewardedClose(std::string_view) const override { return std::nullopt; }
    void InvokeRewarded(std::string_view rewardTag, std::function<void()> onNotReady,
                        std::function<void()> onAnyClose) override;
    void InvokeRewarded(std::function<void()> onSuccess, std::function<void()> onNotReady,
                        std::function<void()> onAnyClose, std::string_view rewardTag) override;

    // The shorter rewarded forms of this module (not in IAds): same texts and answers.
    void InvokeRewarded(std::string_view rewardTag, const std::function<void()>& onNotReady);
    void InvokeRewarded(const std::function<void()>& onSuccess, const std::function<void()>& onNotReady,
                        std::string_view rewardTag);

private:
    void Log(std::string_view message);

    std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
    // Nothing sets these.
    bool isAdblockDetected = false;
    bool isPreloaderVisible = false;
    bool isBannerReady = false;
    bool isBannerVisible = false;
    bool isInterstitialReady = false;
    bool isInterstitialVisible = false;
    bool isCountdownVisible = false;
    bool isRewardedReady = false;
    bool isRewardedVisible = false;
};

}  // namespace dorvane::VantorGames::DecoyModules
