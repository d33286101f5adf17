#pragma once
// A switchable lamp: its light object (active = on) and, optionally, a glowing mesh whose
// emission follows the lamp. Used by the player and by the round controller's flicker.
// With the player's "reduce flicker" setting on, a switch no longer cuts the lamp at once: its
// light and glow fade towards the new state by at most kMaxStepPerFrame of their full value
// per frame (over kFadeSeconds), so a blink series reads as a slow dimming, not a strobe; the
// light object goes inactive once the fade out ends. With the setting off it switches at once.

#include <string>

#include <glm/vec4.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace engine {
class AudioSource;
class GameObject;
class Light;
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
    engine::Ref<engine::AudioSource> audioSource;  // the own object's, taken at start

    void VisitFields(engine::FieldVisitor& visitor) override;

    // Toggles the light and the glow, then plays the click from its start.
    void SwitchLight();

    // Whether the lamp is switched on (during a smooth fade out the light is still active).
    bool IsOn() const;
    // 0..1: how far the lamp shows its light and glow now.
    float Level() const { return level_; }

    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kMaxStepPerFrame = 0.1f;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowLevel();

    engine::Ref<engine::Light> lamp_;
    float fullIntensity_ = 1.0f;
    float level_ = 1.0f;
    bool on_ = true;
    bool fading_ = false;
};
