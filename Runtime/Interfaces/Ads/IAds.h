#pragma once
// The ads service handed out as VantorSDK::Ads, operations in slot order.
// Callbacks are parameterless; an empty std::function means "no callback". Callbacks run on
// the main thread; whether synchronously inside the call depends on the module (the decoy
// answers at once).

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "Runtime/CoreInterfaces/DateTime.h"
#include "Runtime/Interfaces/Ads/IAdsState.h"

namespace dorvane::VantorGames::Interfaces {

class IAds : public IAdsState {
public:
    using DateTime = CoreInterfaces::DateTime;

    virtual void InvokeBanner() = 0;
    virtual void RefreshBanner() = 0;
    virtual void DisableBanner() = 0;
    // Local date-time of the last interstitial close; absent when none closed yet.
    virtual std::optional<DateTime> GetLastInterstitialClose() const = 0;
    virtual void InvokeInterstitial(std::function<void()> onAnyClose) = 0;
    virtual void InvokeInterstitial(bool ignoreOnce, std::function<void()> onAnyClose) = 0;
    // Durations in whole seconds.
    virtual void InvokeCountdown(std::int32_t warningSeconds, std::int32_t pauseSeconds,
                                 std::function<void()> onAnyClose, std::function<void()> afterWarning,
                                 std::function<void()> afterPause) = 0;
    virtual std::optional<DateTime> GetLastRewardedClose() const = 0;
    virtual std::optional<DateTime> GetLastRewardedClose(std::string_view rewardTag) const = 0;
    virtual void InvokeRewarded(std::string_view rewardTag, std::function<void()> onNotReady,
                                std::function<void()> onAnyClose) = 0;
    virtual void InvokeRewarded(std::function<void()> onSuccess, std::function<void()> onNotReady,
                                std::function<void()> onAnyClose, std::string_view rewardTag) = 0;
};

}  // namespace dorvane::VantorGames::Interfaces
