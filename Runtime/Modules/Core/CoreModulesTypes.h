#pragma once
// Registers the SDK core's engine types, so settings files and scenes can name them: the data
// assets BootstrapSettings, RuntimeSettings, RuntimeAssets, PlatformMapping,
// DefaultPauseTemplate and DefaultRewardsTemplate, and the components LifecycleProxy and
// JSCallbacks. Safe to call more than once; call before loading "VantorSDK/..." assets.

namespace dorvane::VantorGames::CoreModules {

void RegisterCoreModulesTypes();

}  // namespace dorvane::VantorGames::CoreModules
