#pragma once
// Starts the VantorSDK inside a test, the way the application's start-up hook does: registers
// the SDK's types and runs Bootstrap::Initialize with the shipped settings under
// Assets/Resources/VantorSDK. Call it in a test (or its fixture's constructor) after the
// EngineFixture exists: the SDK puts its objects ("LifecycleProxy", "JSCallbacks") into that
// engine.
//
// Resettable between tests: the fixture destroys its engine at the end of each test, which
// destroys the proxy and tears the facade down, so the next test starts a fresh SDK. Within
// one engine a second call does nothing. Saved prefs go to whatever store
// engine::PlayerPrefs is bound to (none: kept in memory only).

namespace grell::testing {

void StartSdkForTests();

// The engine types the SDK's settings need (render, UI and audio loaders), as the application
// registers them; StartSdkForTests calls it. Idempotent.
void RegisterEngineTypesForTests();

}  // namespace grell::testing
