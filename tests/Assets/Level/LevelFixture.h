#pragma once
// The shared engine fixture plus what the level needs: physics, audio and UI subsystems on
// their null backends, the game's types and layers, and helpers to build small scenes.

#include <memory>
#include <string>

#include "Engine/Core/Application.h"
#include "tests/Support/EngineFixture.h"

namespace engine {
class GameObject;
}

namespace grell::testing {

class LevelFixture : public EngineFixture {
protected:
    LevelFixture();
    ~LevelFixture() override;

    // Builds objects from scene JSON text ({"objects": [...]}) into the current engine.
    void Build(const std::string& sceneJson);
    // The first object with this name, active or not (unlike GameObject::Find): the tests look
    // at panels, lamps and buttons that the code under test has hidden. Null when there is none.
    engine::GameObject* Find(const std::string& name) const;

private:
    struct Subsystems;
    // The application's facts are process-wide; tests that switch to mobile must not leave
    // the next test running as a phone.
    engine::ApplicationConfig savedConfig_ = engine::Application::Config();
    std::unique_ptr<Subsystems> subsystems_;
};

}  // namespace grell::testing
