#pragma once
// The game-scene fixture as the level needs it: audio on the null backend, the level's types
// registered, the SDK started, and a helper to find hidden objects.

#include <string>

#include "Engine/Core/Application.h"
#include "tests/Support/GameSceneFixture.h"

class GameManager;
namespace engine {
class GameObject;
}

namespace grell::testing {

class LevelFixture : public GameSceneFixture {
protected:
    LevelFixture();
    ~LevelFixture() override;

    // The first object with this name, active or not (unlike GameObject::Find): the tests look
    // at panels, lamps and buttons that the code under test has hidden. Null when there is none.
    engine::GameObject* Find(const std::string& name) const;

    // Loads the shipped level "Gane" from the repository's scenes and runs its first two
    // frames. Its GameManager; null when it has none.
    GameManager* LoadGaneLevel();
    // Loads "Gane", starts the round and runs `frames` more frames. A fatal failure when the
    // level has no GameManager (call it inside ASSERT_NO_FATAL_FAILURE).
    void StartGaneRound(int frames);

private:
    // The application's facts are process-wide; tests that switch to mobile must not leave
    // the next test running as a phone.
    engine::ApplicationConfig savedConfig_ = engine::Application::Config();
};

}  // namespace grell::testing
