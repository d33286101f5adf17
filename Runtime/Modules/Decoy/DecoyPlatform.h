#pragma once
// The platform service of this system: nothing is available and the platform is
// Unknown; nothing changes that.

#include "Runtime/Interfaces/Platform/IPlatform.h"

namespace dorvane::VantorGames::DecoyModules {

class DecoyPlatform final : public Interfaces::IPlatform {
public:
    bool IsAdsAvailable() const override { return false; }
    bool IsBannerAvailable() const override { return false; }
    bool IsInterstitialAvailable() const override { return false; }
    bool IsRewardedAvailable() const override { return false; }
    bool IsCombineAdsAvailable() const override { return false; }
    bool IsShareGameAvailable() const override { return false; }
    bool IsSuggestGamesAvailable() const override { return false; }
    Interfaces::PlatformType Current() const override { return Interfaces::PlatformType::Unknown; }
};

}  // namespace dorvane::VantorGames::DecoyModules
