/*
 * Supplies the device facts outside Android and turns facts from any platform into application
 * settings. Platforms other than Android and iOS get their config back unchanged.
 */
#include "Engine/Platform/DeviceFacts.h"

#include "Engine/Platform/Platform.h"

namespace engine {

#if !defined(__ANDROID__)
DeviceFacts ReadDeviceFacts() {
    DeviceFacts facts;
    facts.platformName = PlatformName();
    // Desktop windows have no cut-outs; --safe-area stands in for one in tests.
    return facts;
}
#endif

ApplicationConfig DecideDevice(const DeviceFacts& facts, ApplicationConfig config) {
    if (facts.platformName == "Android") {
        config.platform = RuntimePlatform::Android;
        config.isMobile = true;
        // An unknown model becomes "Android" here, while iOS below keeps the model already in the
        // config.
        config.deviceModel = facts.deviceModel.empty() ? "Android" : facts.deviceModel;
        if (!facts.internalStorage.empty()) {
            // Storage `files` gives `files/saves` and `files/logs`; empty storage leaves both
            // folders as configured.
            config.dataDir = facts.internalStorage / "saves";
            config.stateDir = facts.internalStorage / "logs";
        }
    } else if (facts.platformName == "iOS") {
        config.platform = RuntimePlatform::IPhonePlayer;
        config.isMobile = true;
        if (!facts.deviceModel.empty()) config.deviceModel = facts.deviceModel;
    }
    return config;
}

}  // namespace engine
