/*
 * Stores the settings of a simulated body and passes velocity, force and position calls to the
 * physics world. The body itself is held by a Collider on the same object, so these calls look it
 * up through BodyCollider and fall back to zero, the transform or doing nothing when there is
 * none. Setters that end in BodyChanged store the value first, so the rebuild sees it.
 */
#include "Engine/Physics/Rigidbody.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsSubsystem.h"

namespace engine {

void Rigidbody::VisitFields(FieldVisitor& v) {
    RangedField(v, "mass", mass_, 0.0f, 1e9f, true, "a mass above 0 (kg)");
    RangedField(v, "drag", drag_, 0.0f, 1e9f, false, "a drag of 0 or more");
    v.Field("useGravity", useGravity_);
    v.Field("isKinematic", isKinematic_);
    v.Field("freezeRotation", freezeRotation_);
}

void Rigidbody::SetMass(float mass) {
    mass_ = mass;
    BodyChanged();
}
void Rigidbody::SetDrag(float drag) {
    drag_ = drag;
    BodyChanged();
}
void Rigidbody::SetIsKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    BodyChanged();
}
void Rigidbody::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    BodyChanged();
}

void Rigidbody::OnEnable() {
    simulates_ = true;
    BodyChanged();
}

void Rigidbody::OnDisable() {
    // Cleared before the rebuild, so Simulates() already reads false while the bodies are remade.
    simulates_ = false;
    BodyChanged();
}

void Rigidbody::BodyChanged() {
    PhysicsSubsystem* physics = PhysicsSubsystem::Current();
    if (!physics) return;
    // Colliders on child objects are rebuilt too; one whose body id has generation 0 is skipped.
    for (Collider* collider : gameObject().GetComponentsInChildren<Collider>())
        if (collider->Body().generation != 0) physics->Rebuild(*collider);
}

// Checks the id because the world's accessors throw for an invalid one. A non-null result also
// proves Current() is non-null, so callers use it unchecked.
Collider* Rigidbody::BodyCollider() const {
    PhysicsSubsystem* physics = PhysicsSubsystem::Current();
    Collider* collider = gameObject().GetComponent<Collider>();
    if (!physics || !collider || !physics->World().IsValid(collider->Body())) return nullptr;
    return collider;
}

glm::vec3 Rigidbody::Velocity() const {
    Collider* collider = BodyCollider();
    return collider ? PhysicsSubsystem::Current()->World().LinearVelocity(collider->Body()) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (Collider* collider = BodyCollider())
        PhysicsSubsystem::Current()->World().SetLinearVelocity(collider->Body(), velocity);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (Collider* collider = BodyCollider())
        PhysicsSubsystem::Current()->World().AddForce(collider->Body(), force, mode);
}

glm::vec3 Rigidbody::Position() const {
    Collider* collider = BodyCollider();
    return collider ? PhysicsSubsystem::Current()->World().Position(collider->Body()) : transform().Position();
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    // Must come first: PushTransform receives only the collider, not the new position.
    transform().SetPosition(position);
    if (Collider* collider = BodyCollider()) PhysicsSubsystem::Current()->PushTransform(*collider);
}

}  // namespace engine
