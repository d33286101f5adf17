/*
 * Loads the level scene for a test and starts its round on request; teardown destroys the scene,
 * then restores the process-wide settings.
 */
#include "tests/Assets/Level/LevelFixture.h"

#include "tests/Runtime/Support/SdkTestStart.h"

#include "Assets/Scripts/GameManager.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Core/SceneFile.h"

namespace grell::testing {

LevelFixture::LevelFixture() : GameSceneFixture(std::make_unique<engine::NullAudioBackend>(), LevelTypes::Registered) {
    // The level's components read the SDK (device kind, ads) when they are created.
    StartSdkForTests();
}

LevelFixture::~LevelFixture() {
    // The scene goes first, so its objects are torn down under the settings the test ran with.
    DestroySceneAndSubsystems();
    engine::Application::Configure(savedConfig_);
}

engine::GameObject* LevelFixture::Find(const std::string& name) const {
    // An object already being destroyed is skipped, so it cannot hide a live namesake.
    for (const auto& object : engine_->Objects())
        if (!object->IsDestroying() && object->Name() == name) return object.get();
    return nullptr;
}

GameManager* LevelFixture::LoadGaneLevel() {
    engine::SceneFile::Install(*engine_, SourceAssets() / "Scenes");
    engine_->LoadSceneNow("Gane");
    Tick(2);
    return engine_->FindObjectOfType<GameManager>();
}

void LevelFixture::StartGaneRound(int frames) {
    GameManager* manager = LoadGaneLevel();
    // Returns from this function only; the caller runs on unless it checks.
    ASSERT_NE(manager, nullptr);
    manager->StartGame();
    Tick(frames);
}

}  // namespace grell::testing
