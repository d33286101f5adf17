/*
 * Turns the view each frame and sways the camera while the player walks. Update applies the look
 * first: yaw goes to the body, while pitch builds up in xRotation and goes to the camera, so the
 * two never share one rotation. The bob then shifts the camera's local height about the one Start
 * recorded.
 */
#include "Assets/Scripts/CameraController.h"

#include <algorithm>
#include <cmath>

#include "Assets/Scripts/GameInput.h"
#include "Assets/Scripts/PlayerController.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Rigidbody.h"
#include "Packages/TouchControls/InputFacade.h"

void CameraController::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("mouseSensitivity", mouseSensitivity);
    visitor.Field("maxLookAngle", maxLookAngle);
    visitor.Field("bobFrequency", bobFrequency);
    visitor.Field("bobAmplitude", bobAmplitude);
    visitor.Field("bobSpeed", bobSpeed);
    visitor.Field("playerBody", playerBody);
    visitor.Field("playerController", playerController);
}

void CameraController::Start() {
    isMobile = playerController->isMobile;
    if (!playerBody) {
        engine::Log::Error("Player body reference not set in CameraController!");
        SetEnabled(false);
        return;
    }
    startPos = transform().LocalPosition();
    defaultYPos = startPos.y;
}

void CameraController::Update() {
    Look();
    HeadBob();
}

void CameraController::Look() {
    // The player's sensitivity multiplies the look's own gain; the look keys and the gamepad's
    // right stick add their turn of this frame. At the default settings both change nothing.
    const GameSettings& settings = SettingsStore::Current();
    const glm::vec2 held = GameInput::HeldLook(engine::Time::DeltaTime());
    // The mouse axis counts as this frame's movement and takes no frame time; held already
    // contains frame time and lookSensitivity, so it is added unscaled.
    const float x =
        touchcontrols::InputFacade::GetAxis("Mouse X") * mouseSensitivity * settings.lookSensitivity + held.x;
    float y = touchcontrols::InputFacade::GetAxis("Mouse Y") * mouseSensitivity * settings.lookSensitivity + held.y;
    if (settings.invertLook) y = -y;
    // The stored angle itself is clamped, so pushing past the limit builds up nothing to unwind.
    // From 85 with y at -10 and a limit of 90 it stops at 90.
    xRotation = std::clamp(xRotation - y, -maxLookAngle, maxLookAngle);
    transform().SetLocalRotation(engine::Transform::FromEuler(glm::vec3(xRotation, 0.0f, 0.0f)));
    playerBody->transform().Rotate(glm::vec3(0.0f, 1.0f, 0.0f), x, engine::Space::World);
}

bool CameraController::PlayerMoves() const {
    // On mobile the body's speed decides; vertical speed is left out, so falling alone causes no
    // bob.
    if (isMobile && playerController) {
        // The body has no rigid body reference before the player's first start: it is still.
        const engine::Rigidbody* body = playerController->rb.Get();
        if (!body) return false;
        const glm::vec3 velocity = body->Velocity();
        return std::abs(velocity.x) > 0.1f || std::abs(velocity.z) > 0.1f;
    }
    return touchcontrols::InputFacade::GetAxisRaw("Horizontal") != 0.0f ||
           touchcontrols::InputFacade::GetAxisRaw("Vertical") != 0.0f;
}

void CameraController::HeadBob() {
    const float dt = engine::Time::DeltaTime();
    if (PlayerMoves()) {
        timer += dt * bobFrequency * bobSpeed;
        transform().SetLocalPosition(glm::vec3(startPos.x, defaultYPos + std::sin(timer) * bobAmplitude, startPos.z));
        return;
    }
    // The next walk then starts at sin 0, the resting height.
    timer = 0.0f;
    const float y = transform().LocalPosition().y;
    // A 0.02 s frame at rate 5 covers a tenth of the way back; the clamp stops a long frame from
    // overshooting.
    const float settled = y + (defaultYPos - y) * std::clamp(dt * bobFrequency, 0.0f, 1.0f);
    transform().SetLocalPosition(glm::vec3(startPos.x, settled, startPos.z));
}
