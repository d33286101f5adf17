/*
 * Moves a door towards its open or closed pose each frame. OpenDoor only flips the target and
 * plays the sound; Update does the motion. Start takes the pose the door stands in as the closed
 * one, whatever `open` says.
 */
#include "Assets/Scripts/Door.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

void Door::VisitFields(engine::FieldVisitor& v) {
    v.Field("open", open);
    v.Field("smooth", smooth);
    v.Field("DoorOpenAngle", DoorOpenAngle);
    v.Field("DoorCloseAngle", DoorCloseAngle);
    v.Field("asource", asource);
    v.Field("openDoor", openDoor);
    v.Field("closeDoor", closeDoor);
    v.Field("isPutForward", isPutForward);
    v.Field("slideDistance", slideDistance);
    v.Field("slideSpeed", slideSpeed);
    v.Field("initialPosition", initialPosition);
    v.Field("openPosition", openPosition);
}

void Door::Start() {
    asource = GetComponent<engine::AudioSource>();
    initialPosition = transform().Position();
    openPosition = initialPosition + transform().Forward() * slideDistance;
    // DoorOpenAngle is a local yaw of its own, not an offset from this one: closed at 30 and open
    // at -90 means a turn of 120 degrees.
    DoorCloseAngle = transform().LocalEulerAngles().y;
}

void Door::Update() {
    const float dt = engine::Time::DeltaTime();
    if (!isPutForward) {
        const glm::quat target = engine::Transform::FromEuler({0.0f, open ? DoorOpenAngle : DoorCloseAngle, 0.0f});
        // With smooth at 1, a 0.02 s frame covers a tenth of the remaining turn; any frame of 0.2
        // s or more lands on the target.
        const float t = std::clamp(dt * 5.0f * smooth, 0.0f, 1.0f);
        transform().SetLocalRotation(glm::slerp(transform().LocalRotation(), target, t));
    } else {
        const glm::vec3 current = transform().Position();
        const glm::vec3 target = open ? openPosition : initialPosition;
        transform().SetPosition(current + (target - current) * std::clamp(dt * slideSpeed * smooth, 0.0f, 1.0f));
    }
}

void Door::OpenDoor() {
    const bool wasOpen = open;
    open = !open;
    asource->SetClip(wasOpen ? closeDoor : openDoor);
    asource->Play();
}
