#pragma once
// Short ways to make the bodies the physics tests need.

#include <cstdint>

#include <glm/vec3.hpp>

#include "Engine/Physics/PhysicsWorld.h"

namespace engine::test {

inline constexpr float FixedStep = 0.02f;

inline BodyId AddBox(PhysicsWorld& world, glm::vec3 position, glm::vec3 halfExtents, int layer = 0, float mass = 0.0f,
                     std::uint64_t userValue = 0) {
    BodyDesc desc;
    desc.shape = BoxShape{halfExtents};
    desc.position = position;
    desc.layer = layer;
    desc.mass = mass;
    desc.userValue = userValue;
    return world.AddBody(desc);
}

// A 100 × 1 × 100 static slab whose top face is y = 0.
inline BodyId AddFloor(PhysicsWorld& world, int layer = 0) {
    return AddBox(world, {0.0f, -0.5f, 0.0f}, {50.0f, 0.5f, 50.0f}, layer);
}

// The player's body: a 2 m capsule whose origin is its middle, standing on y = 0 when at y = 1.
inline BodyDesc PlayerDesc(glm::vec3 position = {0.0f, 1.0f, 0.0f}) {
    BodyDesc desc;
    desc.shape = CapsuleShape{0.5f, 2.0f};
    desc.position = position;
    desc.mass = 1.0f;
    desc.freezeRotation = true;
    desc.friction = 0.0f;  // movement sets the horizontal velocity; friction would only eat it
    return desc;
}

inline void StepFor(PhysicsWorld& world, int steps) {
    for (int i = 0; i < steps; ++i) world.Step(FixedStep);
}

}  // namespace engine::test
