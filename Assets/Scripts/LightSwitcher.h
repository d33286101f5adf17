#pragma once
// A switchable lamp: its light object (active = on) and, optionally, a glowing mesh whose
// emission follows the lamp. Used by the player and by the round controller's flicker.

#include <string>

#include <glm/vec4.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace engine {
class AudioSource;
class GameObject;
class Renderer;
}  // namespace engine

class LightSwitcher : public engine::Component {
public:
    engine::Ref<engine::GameObject> light;           // active means on
    engine::Ref<engine::GameObject> emissionObject;  // may be empty
    int materialIndex = 0;                           // must name one of the renderer's materials
    glm::vec4 emissionColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::Renderer> emissionRenderer;  // taken from emissionObject at start
    std::string emissionPropertyName = "_EmissionColor";
    engine::Ref<engine::AudioSource> audioSource;    // the own object's, taken at start

    void VisitFields(engine::FieldVisitor& visitor) override;

    // Toggles the light and the glow, then plays the click from its start.
    void SwitchLight();

protected:
    void Start() override;
};
