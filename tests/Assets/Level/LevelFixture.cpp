#include "tests/Assets/Level/LevelFixture.h"

#include "tests/Runtime/Support/SdkTestStart.h"

#include "Engine/Audio/NullAudioBackend.h"

namespace grell::testing {

LevelFixture::LevelFixture() : GameSceneFixture(std::make_unique<engine::NullAudioBackend>(), LevelTypes::Registered) {
    // The level's components read the SDK (device kind, ads) when they are created.
    StartSdkForTests();
}

LevelFixture::~LevelFixture() {
    DestroySceneAndSubsystems();
    engine::Application::Configure(savedConfig_);
}

engine::GameObject* LevelFixture::Find(const std::string& name) const {
    for (const auto& object : engine_->Objects())
        if (!object->IsDestroying() && object->Name() == name) return object.get();
    return nullptr;
}

}  // namespace grell::testing
