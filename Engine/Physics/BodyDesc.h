#pragma once
// Everything a body is made from. Add it with PhysicsWorld::AddBody.

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Engine/Physics/ShapeDesc.h"

namespace engine {

struct BodyDesc {
    ShapeDesc shape = BoxShape{};
    glm::vec3 center{0.0f};  // shape centre in the body's local space; scaled with the body
    glm::vec3 scale{1.0f};

    glm::vec3 position{0.0f};  // world position of the body's origin
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    // kg. 0 makes a static body (moved only by SetPosition/SetRotation). A kinematic body
    // has infinite mass whatever this says and pushes dynamic bodies when moved.
    float mass = 0.0f;
    bool isKinematic = false;
    // A trigger is a volume: nothing collides with it, and queries skip it unless asked.
    bool isTrigger = false;
    int layer = 0;  // 0..31
    // The body never turns by itself (angular factor 0); SetRotation still turns it.
    bool freezeRotation = false;

    // Velocity is multiplied by 1 / (1 + drag × dt) every step (angular likewise).
    float drag = 0.0f;
    float angularDrag = 0.05f;
    // Contact friction and bounce; a contact uses the product of both bodies' friction and
    // the product of their restitution, so one body with friction 0 slides on anything.
    float friction = 0.5f;
    float restitution = 0.0f;

    // Returned with every hit so the engine can find its object again (an id or a pointer).
    std::uint64_t userValue = 0;
};

}  // namespace engine
