/*
 * Ties a collider component's life to its physics body: enabling attaches it, disabling or
 * destroying detaches it, and a changed trigger flag, centre or shape rebuilds it. These steps
 * look up the current PhysicsSubsystem and do nothing when there is none.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics/PhysicsSubsystem.h"
#include "Engine/Physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
    if (PhysicsSubsystem* physics = PhysicsSubsystem::Current()) physics->Detach(*this);
}

void Collider::VisitFields(FieldVisitor& v) {
    v.Field("isTrigger", isTrigger_);
    v.Field("center", center_);
}

void Collider::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(); }

void Collider::OnEnable() {
    if (PhysicsSubsystem* physics = PhysicsSubsystem::Current()) physics->Attach(*this);
}

void Collider::OnDisable() {
    if (PhysicsSubsystem* physics = PhysicsSubsystem::Current()) physics->Detach(*this);
}

void Collider::ShapeChanged() {
    // An inactive collider has no body to rebuild; its new field value counts once OnEnable()
    // attaches it.
    if (!IsActiveAndEnabled()) return;
    if (PhysicsSubsystem* physics = PhysicsSubsystem::Current()) physics->Rebuild(*this);
}

}  // namespace engine
