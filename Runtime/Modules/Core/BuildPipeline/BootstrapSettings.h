#pragma once
// The SDK's entry asset, loaded from "VantorSDK/BootstrapSettings": the platform the
// project is set up for, the runtime assets, and the per-store provider choices of Android and
// iOS builds (not read at run time). Every default is zero or empty.

#include <memory>

#include "Engine/Core/DataAsset.h"
#include "Engine/Core/Fields.h"
#include "Runtime/Interfaces/Ads/AndroidAdsProvider.h"
#include "Runtime/Interfaces/Ads/IOSAdsProvider.h"
#include "Runtime/Interfaces/Analytics/AndroidEventsReporterProvider.h"
#include "Runtime/Interfaces/Analytics/IOSEventsReporterProvider.h"
#include "Runtime/Interfaces/Platform/IPlatformMapping.h"
#include "Runtime/Interfaces/Platform/PlatformType.h"
#include "Runtime/Modules/Core/BuildPipeline/RuntimeAssets.h"

namespace dorvane::VantorGames::CoreModules {

class BootstrapSettings final : public engine::DataAsset {
public:
    Interfaces::PlatformType runtimePlatform{};
    std::shared_ptr<CoreModules::RuntimeAssets> runtimeAssets;
    Interfaces::AndroidAdsProvider androidAdsProvider{};
    Interfaces::AndroidEventsReporterProvider androidEventsReporterProvider{};
    Interfaces::IOSAdsProvider iosAdsProvider{};
    Interfaces::IOSEventsReporterProvider iosEventsReporterProvider{};

    Interfaces::PlatformType RuntimePlatform() const noexcept { return runtimePlatform; }
    const std::shared_ptr<CoreModules::RuntimeAssets>& RuntimeAssets() const noexcept { return runtimeAssets; }
    Interfaces::AndroidAdsProvider AndroidAdsProvider() const noexcept { return androidAdsProvider; }
    Interfaces::AndroidEventsReporterProvider AndroidEventsReporterProvider() const noexcept {
        return androidEventsReporterProvider;
    }
    Interfaces::IOSAdsProvider IOSAdsProvider() const noexcept { return iosAdsProvider; }
    Interfaces::IOSEventsReporterProvider IOSEventsReporterProvider() const noexcept {
        return iosEventsReporterProvider;
    }

    // RuntimeAssets().GetPlatformMapping(RuntimePlatform()); nothing in this system calls it.
    std::shared_ptr<CoreInterfaces::IPlatformMapping> GetActiveMapping() const;
    // RuntimeAssets().GetPlatformMapping(platformType). Without runtime assets:
    // engine::NullReferenceException.
    std::shared_ptr<CoreInterfaces::IPlatformMapping> GetPlatformMapping(Interfaces::PlatformType platformType) const;

    // The data-file fields, under the names above.
    void VisitFields(engine::FieldVisitor& visitor) override {
        visitor.Field("runtimePlatform", runtimePlatform);
        visitor.Field("runtimeAssets", runtimeAssets);
        visitor.Field("androidAdsProvider", androidAdsProvider);
        visitor.Field("androidEventsReporterProvider", androidEventsReporterProvider);
        visitor.Field("iosAdsProvider", iosAdsProvider);
        visitor.Field("iosEventsReporterProvider", iosEventsReporterProvider);
    }
};

}  // namespace dorvane::VantorGames::CoreModules
