#pragma once
// The flashlight the player holds once it has been picked up: F (or the mobile flashlight
// button) toggles its spot light; the animator walks while W/A/S/D are held.

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"

namespace engine {
class Animator;
class AudioSource;
class Button;
class GameObject;
class Light;
}  // namespace engine

class horrorFlashlightBasic : public engine::Component {
public:
    bool isWalking = false;
    bool turnedOn = true;
    engine::Ref<engine::GameObject> light;         // holds the spot light
    engine::Ref<engine::Animator> anim;            // own object's, taken at start
    engine::Ref<engine::AudioSource> audio;        // own object's, taken at start
    engine::Ref<engine::Light> spotlight;          // the light component of `light`
    engine::Ref<engine::Button> flashlightButton;  // mobile only

    void VisitFields(engine::FieldVisitor& visitor) override;

    void ToggleFlashlight();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Connection buttonClicked_;  // the button may outlive this component
};
