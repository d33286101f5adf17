#include "tests/Assets/MenuAndPlayer/MenuAndPlayerFixture.h"

#include "Assets/InstallMediation.h"
#include "Assets/Scripts/GameRegistration.h"
#include "Engine/Audio/AudioSubsystem.h"
#include "Engine/Audio/AudioTypes.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/PhysicsSubsystem.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/UI/NullUIBackend.h"
#include "Engine/UI/RegisterUITypes.h"
#include "Engine/UI/UISubsystem.h"
#include "Packages/Mediation/Lumen.h"
#include "Runtime/Factory/Bootstrap.h"
#include "Runtime/Factory/RegisterStartupHook.h"
#include "Runtime/Master/VantorSDK.h"

namespace grell::testing {

struct MenuAndPlayerFixture::Subsystems {
    engine::PhysicsSubsystem physics;
    RecordingAudioBackend audioBackend;
    engine::AudioSubsystem audio{audioBackend};
    engine::UISubsystem ui{std::make_unique<engine::NullUIBackend>()};
};

MenuAndPlayerFixture::MenuAndPlayerFixture() : subsystems_(std::make_unique<Subsystems>()) {
    engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
    engine::RegisterPhysicsTypes(registry);
    engine::RegisterAudioTypes(registry);
    engine::RegisterRenderTypes(registry);
    engine::RegisterUITypes(registry);
    RegisterMenuAndPlayerTypes();
    RegisterAdTypes();
    engine_->AddSubsystem(&subsystems_->physics);
    engine_->AddSubsystem(&subsystems_->audio);
    engine_->AddSubsystem(&subsystems_->ui);
    engine::Screen::SetSize(1280, 720);
}

MenuAndPlayerFixture::~MenuAndPlayerFixture() {
    // Objects go before the subsystems they are registered with.
    engine_.reset();
    subsystems_.reset();
    lumen::Lumen::Uninstall();
}

void MenuAndPlayerFixture::SetMobile(bool mobile) {
    engine::ApplicationConfig config = engine::Application::Config();
    config.isMobile = mobile;
    engine::Application::Configure(config);
    input.SetTouchSupported(mobile);
}

void MenuAndPlayerFixture::StartSdk() {
    dorvane::VantorGames::FactoryModules::RegisterSdkTypes();
    if (!dorvane::VantorGames::VantorSDK::IsInitialized())
        dorvane::VantorGames::FactoryModules::Bootstrap::Initialize();
    // The menu's AdController starts the ad mediation, which the application installs next.
    if (!lumen::Lumen::IsInstalled()) InstallMediation(true, 1);
}

void MenuAndPlayerFixture::Build(const std::string& sceneJson) {
    engine::SceneFile::BuildFromText(*engine_, sceneJson, "test");
}

engine::GameObject* MenuAndPlayerFixture::Find(const std::string& name) const { return engine_->FindGameObject(name); }

int MenuAndPlayerFixture::InterstitialRequests() const {
    int count = 0;
    for (const auto& line : log.Lines())
        if (line.text.find("InvokeInterstitial called.") != std::string::npos) ++count;
    return count;
}

RecordingAudioBackend& MenuAndPlayerFixture::audio() { return subsystems_->audioBackend; }

}  // namespace grell::testing
