#pragma once
// The SDK's start-up hook. Initialize loads "VantorSDK/BootstrapSettings" and
// "VantorSDK/RuntimeSettings" from the packaged resources, takes the mapping profile of
// PlatformType Unknown (else the first profile), builds the composition root and starts the
// facade. Run once by the engine before the first scene loads (RegisterStartupHook); a missing
// settings asset or profile stops start-up with engine::InvalidOperationException.

namespace dorvane::VantorGames::FactoryModules {

class Bootstrap final {
public:
    Bootstrap() = delete;
    static void Initialize();
};

}  // namespace dorvane::VantorGames::FactoryModules
