#pragma once
// First-person look and head bob, on the camera (a child of the player's body). Horizontal
// look turns `playerBody` about the world up axis; vertical look pitches the camera, clamped
// to ±maxLookAngle degrees. The look axes come from the touch-controls facade and are not
// scaled by frame time. Requires `playerController`; without `playerBody` it logs an error
// and disables itself.

#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

class PlayerController;

class CameraController : public engine::Component {
public:
    float mouseSensitivity = 0.1f;  // degrees per axis unit
    float maxLookAngle = 90.0f;     // degrees, both ways
    float bobFrequency = 5.0f;      // bob phase speed; also the return rate
    float bobAmplitude = 0.1f;      // units
    float bobSpeed = 1.0f;
    float defaultYPos = 0.0f;  // camera local height at start
    engine::Ref<engine::GameObject> playerBody;
    engine::Ref<PlayerController> playerController;
    bool isMobile = false;
    float xRotation = 0.0f;  // current pitch, degrees
    float timer = 0.0f;      // bob phase
    glm::vec3 startPos{0.0f};

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Look();
    void HeadBob();
    bool PlayerMoves() const;
};
