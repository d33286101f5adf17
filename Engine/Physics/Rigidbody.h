#pragma once
// Makes the first collider on its object a simulated body (see Collider). The physics step
// writes the body's pose to the transform; moving the transform from code teleports the body
// at the next step. Mass in kg, drag per second, velocities in units/s.
// Without a collider on its object there is no body: velocities read zero, forces do nothing.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Physics/ForceMode.h"

namespace engine {

class Collider;

class Rigidbody : public Component {
public:
    void VisitFields(FieldVisitor& v) override;

    // Changing these rebuilds the body (its velocity is kept).
    float Mass() const { return mass_; }
    void SetMass(float mass);
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // Read at every step.
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool use) { useGravity_ = use; }

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // The body's position (its object's, as of the last step or move).
    glm::vec3 Position() const;
    // Moves the body (and its transform) now; a kinematic body pushes what it meets.
    void MovePosition(const glm::vec3& position);

    // The collider whose body this Rigidbody drives, or null.
    Collider* BodyCollider() const;
    // From OnEnable to OnDisable: colliders built meanwhile move with it (one being destroyed
    // still reads as active and enabled in its own OnDisable).
    bool Simulates() const { return simulates_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BodyChanged();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool freezeRotation_ = false;
    bool simulates_ = false;
};

}  // namespace engine
