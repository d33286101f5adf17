/*
 * Sets up and tears down what the menu and player tests share: a recording audio backend, a
 * 1280x720 screen, the SDK and the ad mediation. A test that wants a mobile device calls SetMobile
 * first, then StartSdk, then builds its scene.
 */
#include "tests/Assets/MenuAndPlayer/MenuAndPlayerFixture.h"

#include "Assets/InstallMediation.h"
#include "Engine/Core/Application.h"
#include "Packages/Mediation/Lumen.h"
#include "Runtime/Factory/Bootstrap.h"
#include "Runtime/Factory/RegisterStartupHook.h"
#include "Runtime/Master/VantorSDK.h"

namespace grell::testing {

MenuAndPlayerFixture::MenuAndPlayerFixture()
    : GameSceneFixture(std::make_unique<RecordingAudioBackend>(), LevelTypes::NotRegistered) {
    engine::Screen::SetSize(1280, 720);
}

MenuAndPlayerFixture::~MenuAndPlayerFixture() {
    // The scene goes first, while Lumen is still installed, so that components being destroyed do
    // not outlive it.
    DestroySceneAndSubsystems();
    lumen::Lumen::Uninstall();
}

void MenuAndPlayerFixture::SetMobile(bool mobile) {
    // Changes one flag in a copy of the current configuration, so the other settings stay as they
    // were.
    engine::ApplicationConfig config = engine::Application::Config();
    config.isMobile = mobile;
    engine::Application::Configure(config);
    input.SetTouchSupported(mobile);
}

void MenuAndPlayerFixture::StartSdk() {
    dorvane::VantorGames::FactoryModules::RegisterSdkTypes();
    // Both steps are guarded, so an SDK or mediation that is already up is not started twice.
    if (!dorvane::VantorGames::VantorSDK::IsInitialized())
        dorvane::VantorGames::FactoryModules::Bootstrap::Initialize();
    // The menu's AdController starts the ad mediation, which the application installs next.
    if (!lumen::Lumen::IsInstalled()) InstallMediation(true, 1);
}

engine::GameObject* MenuAndPlayerFixture::Find(const std::string& name) const { return engine_->FindGameObject(name); }

// Counts over the whole log, so tests compare totals; the text must match the logged message
// exactly.
int MenuAndPlayerFixture::InterstitialRequests() const {
    int count = 0;
    for (const auto& line : log.Lines())
        if (line.text.find("InvokeInterstitial called.") != std::string::npos) ++count;
    return count;
}

RecordingAudioBackend& MenuAndPlayerFixture::audio() {
    return static_cast<RecordingAudioBackend&>(audioBackend());  // the one the constructor gave
}

}  // namespace grell::testing
