#pragma once
// The ad-mediation settings of the game (Assets/Resources/Ads/AdSettings.json): the SDK key
// (86 URL-safe characters) and the ad-unit identifiers (16 lowercase hexadecimal digits).
// The fields carry the names of the AdController fields they fill.

#include <string>

#include "Engine/Core/DataAsset.h"

class AdSettings : public engine::DataAsset {
public:
    std::string LumenSdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;
    std::string MRecAdUnitId;
    // The interstitial unit that is current before the scheduler picks one.
    std::string _adUnitId;

    void VisitFields(engine::FieldVisitor& visitor) override;
};
