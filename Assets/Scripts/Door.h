#pragma once
// A door the player or the round controller toggles. Hinged doors turn about their local yaw
// between DoorCloseAngle and DoorOpenAngle; sliding doors (isPutForward) move along their
// forward axis by slideDistance. Both approach the target exponentially each frame and never
// overshoot; a toggle in mid-motion reverses from where the door is.

#include <memory>

#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class Door : public engine::Component {
public:
    bool open = false;                         // target state
    float smooth = 1.0f;                       // speed factor for both kinds
    float DoorOpenAngle = -90.0f;              // local yaw when open, degrees
    float DoorCloseAngle = 0.0f;               // local yaw when closed, taken at start
    engine::Ref<engine::AudioSource> asource;  // the own object's source, taken at start
    std::shared_ptr<const engine::AudioClip> openDoor;
    std::shared_ptr<const engine::AudioClip> closeDoor;
    bool isPutForward = false;   // true: sliding door
    float slideDistance = 1.0f;  // world units along the forward axis
    float slideSpeed = 1.0f;
    glm::vec3 initialPosition{0.0f};  // closed position (world), taken at start
    glm::vec3 openPosition{0.0f};     // open position (world), computed at start

    void VisitFields(engine::FieldVisitor& visitor) override;

    // Toggles open/closed and plays the matching sound from its start.
    void OpenDoor();

protected:
    void Start() override;
    void Update() override;
};
