#pragma once
// The shared engine fixture with the game's subsystems: physics, audio on the backend the test
// gives, UI on the null backend, and every engine and game component type registered (the
// level's own only where asked), with a helper to build small scenes.

#include <memory>
#include <string>

#include "tests/Support/EngineFixture.h"

namespace engine {
class AudioBackend;
}

namespace grell::testing {

class GameSceneFixture : public EngineFixture {
protected:
    enum class LevelTypes { Registered, NotRegistered };
    GameSceneFixture(std::unique_ptr<engine::AudioBackend> audioBackend, LevelTypes levelTypes);
    ~GameSceneFixture() override;

    // Builds objects from scene JSON text ({"objects": [...]}) into the current engine.
    void Build(const std::string& sceneJson);

    // The audio backend the constructor was given.
    engine::AudioBackend& audioBackend();

    // Destroys the scene's objects, then the subsystems they are registered with. The
    // destructor does it too; a derived fixture that must undo more after them calls it first.
    void DestroySceneAndSubsystems();

private:
    struct Subsystems;
    std::unique_ptr<Subsystems> subsystems_;
};

}  // namespace grell::testing
