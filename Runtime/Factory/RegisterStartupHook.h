#pragma once
// How the application starts the SDK: RegisterStartupHook registers the SDK's engine types
// (RegisterSdkTypes) and adds Bootstrap::Initialize to engine::StartupHooks under the name
// "VantorSDK", to run before the first scene's objects are created. Calling it again does not
// add the hook twice.

#include <filesystem>
#include <string_view>

namespace dorvane::VantorGames::FactoryModules {

inline constexpr std::string_view kStartupHookName = "VantorSDK";

// The SDK's data-asset and component types (settings, templates, LifecycleProxy,
// JSCallbacks). Idempotent.
void RegisterSdkTypes();

void RegisterStartupHook();

// The folder of the SDK's own data (Resources/VantorSDK/: its settings assets, runtime assets,
// templates, styles and localization), which Bootstrap::Initialize searches after the game's
// own resources, so a game that ships none of them runs on the SDK's: the folder named by the
// environment variable VANTOR_SDK_DATA_DIR; else the one SetSdkDataFolder named (a game that
// links the installed package names the package's share folder without a call, below); else
// the share folder of the prefix the SDK was built for. Empty: none.
std::filesystem::path SdkDataFolder();
void SetSdkDataFolder(std::filesystem::path folder);

#ifdef VANTOR_SDK_PACKAGE_DATA_DIR
// Set for the games that link the installed package (VantorSDKConfig.cmake defines it).
inline const bool packageDataFolderNamed = (SetSdkDataFolder(VANTOR_SDK_PACKAGE_DATA_DIR), true);
#endif

}  // namespace dorvane::VantorGames::FactoryModules
