/*
 * Read-only view of the hosting platform: seven yes/no queries about what it offers, plus Current
 * for the platform itself, so a caller can test for a feature without a switch over PlatformType.
 */
#pragma once
// What the hosting platform offers, in slot order.

#include "Runtime/Interfaces/Platform/PlatformType.h"

namespace dorvane::VantorGames::Interfaces {

class IPlatformState {
public:
    virtual ~IPlatformState() = default;

    virtual bool IsAdsAvailable() const = 0;
    virtual bool IsBannerAvailable() const = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual bool IsRewardedAvailable() const = 0;
    virtual bool IsCombineAdsAvailable() const = 0;
    virtual bool IsShareGameAvailable() const = 0;
    virtual bool IsSuggestGamesAvailable() const = 0;
    virtual PlatformType Current() const = 0;
};

}  // namespace dorvane::VantorGames::Interfaces
