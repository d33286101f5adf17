/*
 * Adds physics, audio and UI to the base fixture's engine and registers the component types that
 * scene text can name. The engine is given plain pointers to subsystems that this fixture owns, so
 * the subsystems must outlive it. Build then turns scene text into objects in that engine.
 */
#include "tests/Support/GameSceneFixture.h"

#include "Assets/Scripts/GameRegistration.h"
#include "Engine/Audio/AudioSubsystem.h"
#include "Engine/Audio/AudioTypes.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/PhysicsSubsystem.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/UI/NullUIBackend.h"
#include "Engine/UI/RegisterUITypes.h"
#include "Engine/UI/UISubsystem.h"

namespace grell::testing {

// Order matters: audio is built on a reference to the backend, so audioBackend is declared before
// it and destroyed after it.
struct GameSceneFixture::Subsystems {
    explicit Subsystems(std::unique_ptr<engine::AudioBackend> backend) : audioBackend(std::move(backend)) {}
    engine::PhysicsSubsystem physics;
    std::unique_ptr<engine::AudioBackend> audioBackend;
    engine::AudioSubsystem audio{*audioBackend};
    engine::UISubsystem ui{std::make_unique<engine::NullUIBackend>()};
};

GameSceneFixture::GameSceneFixture(std::unique_ptr<engine::AudioBackend> audioBackend, LevelTypes levelTypes)
    : subsystems_(std::make_unique<Subsystems>(std::move(audioBackend))) {
    engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
    engine::RegisterPhysicsTypes(registry);
    engine::RegisterAudioTypes(registry);
    engine::RegisterRenderTypes(registry);
    engine::RegisterUITypes(registry);
    RegisterMenuAndPlayerTypes();
    if (levelTypes == LevelTypes::Registered) RegisterLevelTypes();
    RegisterAdTypes();
    engine_->AddSubsystem(&subsystems_->physics);
    engine_->AddSubsystem(&subsystems_->audio);
    engine_->AddSubsystem(&subsystems_->ui);
}

// Left to the base destructor, the engine would go after subsystems_, since a derived class's
// members are destroyed first.
GameSceneFixture::~GameSceneFixture() { DestroySceneAndSubsystems(); }

void GameSceneFixture::DestroySceneAndSubsystems() {
    // Objects go before the subsystems they are registered with.
    engine_.reset();
    // A second call finds both pointers empty and does nothing, but audioBackend() must not be
    // called from here on.
    subsystems_.reset();
}

engine::AudioBackend& GameSceneFixture::audioBackend() { return *subsystems_->audioBackend; }

void GameSceneFixture::Build(const std::string& sceneJson) {
    engine::SceneFile::BuildFromText(*engine_, sceneJson, "test");
}

}  // namespace grell::testing
