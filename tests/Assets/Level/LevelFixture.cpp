#include "tests/Assets/Level/LevelFixture.h"

#include "tests/Runtime/Support/SdkTestStart.h"

#include "Assets/Scripts/GameRegistration.h"
#include "Engine/Audio/AudioSubsystem.h"
#include "Engine/Audio/AudioTypes.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/PhysicsSubsystem.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/UI/NullUIBackend.h"
#include "Engine/UI/RegisterUITypes.h"
#include "Engine/UI/UISubsystem.h"

namespace grell::testing {

struct LevelFixture::Subsystems {
    engine::PhysicsSubsystem physics;
    engine::NullAudioBackend audioBackend;
    engine::AudioSubsystem audio{audioBackend};
    engine::UISubsystem ui{std::make_unique<engine::NullUIBackend>()};
};

LevelFixture::LevelFixture() : subsystems_(std::make_unique<Subsystems>()) {
    engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
    engine::RegisterPhysicsTypes(registry);
    engine::RegisterAudioTypes(registry);
    engine::RegisterRenderTypes(registry);
    engine::RegisterUITypes(registry);
    RegisterMenuAndPlayerTypes();
    RegisterLevelTypes();
    RegisterAdTypes();
    engine_->AddSubsystem(&subsystems_->physics);
    engine_->AddSubsystem(&subsystems_->audio);
    engine_->AddSubsystem(&subsystems_->ui);
    // The level's components read the SDK (device kind, ads) when they are created.
    StartSdkForTests();
}

LevelFixture::~LevelFixture() {
    // Objects go before the subsystems they are registered with.
    engine_.reset();
    subsystems_.reset();
    engine::Application::Configure(savedConfig_);
}

void LevelFixture::Build(const std::string& sceneJson) {
    engine::SceneFile::BuildFromText(*engine_, sceneJson, "test");
}

engine::GameObject* LevelFixture::Find(const std::string& name) const {
    for (const auto& object : engine_->Objects())
        if (!object->IsDestroying() && object->Name() == name) return object.get();
    return nullptr;
}

}  // namespace grell::testing
