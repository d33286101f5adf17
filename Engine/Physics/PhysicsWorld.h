#pragma once
// The physics simulation: rigid bodies on layers, a fixed step, ray casts and sphere checks.
// Main thread only. Units: metres, seconds, kilograms.
//
// Position and rotation are those of the body's origin (the object's transform); the shape
// sits at BodyDesc::center from it, and a dynamic body turns about that centre.
// Dynamic and kinematic bodies never fall asleep, so velocities the game sets every step always
// take effect.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Engine/Core/Layers.h"
#include "Engine/Physics/BodyDesc.h"
#include "Engine/Physics/BodyId.h"
#include "Engine/Physics/CollisionMatrix.h"
#include "Engine/Physics/ForceMode.h"
#include "Engine/Physics/QueryHits.h"

namespace engine {

class PhysicsWorld {
public:
    static constexpr glm::vec3 DefaultGravity{0.0f, -9.81f, 0.0f};

    explicit PhysicsWorld(glm::vec3 gravity = DefaultGravity);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    glm::vec3 Gravity() const;
    void SetGravity(glm::vec3 gravity);

    // Advances the simulation by exactly one step of `dt` seconds (no substeps, no
    // interpolation); forces added since the last step act over it and are then cleared.
    // dt 0 does nothing; a negative or non-finite dt throws ArgumentOutOfRangeException.
    void Step(float dt);

    // Layers. Changing the matrix re-files the bodies of both layers at once.
    const CollisionMatrix& Collisions() const;
    void SetLayerCollision(int layerA, int layerB, bool collide);

    // Bodies. AddBody throws ArgumentException for a shape it cannot build (sizes, a mesh or
    // height field with mass or kinematic) and ArgumentOutOfRangeException for a bad layer.
    BodyId AddBody(const BodyDesc& desc);
    // False when the body was already removed. Every copy of the id then reads invalid.
    bool RemoveBody(BodyId id);
    bool IsValid(BodyId id) const;
    std::size_t BodyCount() const;

    // The operations below throw InvalidOperationException for an id that is not valid.
    glm::vec3 Position(BodyId id) const;
    void SetPosition(BodyId id, glm::vec3 position);  // teleports; velocity is kept
    glm::quat Rotation(BodyId id) const;
    void SetRotation(BodyId id, glm::quat rotation);
    glm::vec3 Scale(BodyId id) const;
    void SetScale(BodyId id, glm::vec3 scale);  // resizes the collider, the origin stays put

    // Velocity of a dynamic body; setting it on a static or kinematic body does nothing.
    glm::vec3 LinearVelocity(BodyId id) const;
    void SetLinearVelocity(BodyId id, glm::vec3 velocity);
    glm::vec3 AngularVelocity(BodyId id) const;  // radians/s, world axes
    // Does nothing on static and kinematic bodies.
    void AddForce(BodyId id, glm::vec3 force, ForceMode mode = ForceMode::Force);

    int Layer(BodyId id) const;
    void SetLayer(BodyId id, int layer);
    bool IsTrigger(BodyId id) const;
    std::uint64_t UserValue(BodyId id) const;
    void SetUserValue(BodyId id, std::uint64_t value);

    // Queries see the bodies where they are now, including moves made since the last step.
    // They ignore the collision matrix; triggers count only when asked for.

    // The closest body on `layerMask` along the ray, within maxDistance of the origin.
    // `direction` need not be unit length; a zero direction or maxDistance <= 0 hits nothing.
    // A convex body the ray starts inside is not hit, so a ray from a camera inside the
    // player's own capsule sees past it.
    // A non-finite maxDistance throws ArgumentOutOfRangeException.
    std::optional<BodyRaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                          LayerBits layerMask = DefaultRaycastLayers, bool queryTriggers = false) const;

    // Whether any body on `layerMask` overlaps the sphere (touching counts). Exact for every shape.
    bool CheckSphere(glm::vec3 center, float radius, LayerBits layerMask = AllLayers,
                     bool includeTriggers = false) const;

    // Every body on `layerMask` overlapping the sphere, each once, in no set order. `out` is
    // cleared first; reusing one vector avoids allocating once it has grown. Returns out.size().
    std::size_t OverlapSphere(glm::vec3 center, float radius, LayerBits layerMask, bool includeTriggers,
                              std::vector<OverlapHit>& out) const;
    std::vector<OverlapHit> OverlapSphere(glm::vec3 center, float radius, LayerBits layerMask = AllLayers,
                                          bool includeTriggers = false) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
