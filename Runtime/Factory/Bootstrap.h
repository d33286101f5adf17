#pragma once
// The SDK's start-up hook. Initialize loads "VantorSDK/BootstrapSettings" and
// "VantorSDK/RuntimeSettings" from the packaged resources, takes the mapping profile of
// PlatformType Unknown (else the first profile), builds the composition root and starts the
// facade. Run once by the engine before the first scene loads (RegisterStartupHook); a missing
// settings asset or profile stops start-up with engine::InvalidOperationException. The SDK's
// own data folder (SdkDataFolder) is searched after the game's resources, so a game that ships
// no VantorSDK/ settings of its own starts on the SDK's.

namespace dorvane::VantorGames::FactoryModules {

class Bootstrap final {
public:
    Bootstrap() = delete;
    static void Initialize();
};

}  // namespace dorvane::VantorGames::FactoryModules
