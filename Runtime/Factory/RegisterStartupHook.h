#pragma once
// How the application starts the SDK: RegisterStartupHook registers the SDK's engine types
// (RegisterSdkTypes) and adds Bootstrap::Initialize to engine::StartupHooks under the name
// "VantorSDK", to run before the first scene's objects are created. Calling it again does not
// add the hook twice.

#include <string_view>

namespace dorvane::VantorGames::FactoryModules {

inline constexpr std::string_view kStartupHookName = "VantorSDK";

// The SDK's data-asset and component types (settings, templates, LifecycleProxy,
// JSCallbacks). Idempotent.
void RegisterSdkTypes();

void RegisterStartupHook();

}  // namespace dorvane::VantorGames::FactoryModules
