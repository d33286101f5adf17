/*
 * Binds each settings string to the key it is stored under; these keys must match those in the
 * settings asset.
 */
#include "Assets/AdSettings.h"

#include "Engine/Core/Fields.h"

void AdSettings::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("LumenSdkKey", LumenSdkKey);
    visitor.Field("InterstitialAdUnitId", InterstitialAdUnitId);
    visitor.Field("RewardedAdUnitId", RewardedAdUnitId);
    visitor.Field("BannerAdUnitId", BannerAdUnitId);
    visitor.Field("MRecAdUnitId", MRecAdUnitId);
    visitor.Field("_adUnitId", _adUnitId);
}
