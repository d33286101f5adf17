#pragma once
// Base of the collider components. Each enabled collider of an active object is one body of
// the physics world (PhysicsSubsystem makes it when the collider is enabled and removes it when
// the collider is disabled, its object deactivated or destroyed). The body's user value leads
// back to the collider, so ray casts and overlaps report colliders.
//
// The body is dynamic when the collider is the first collider on the object of an enabled
// Rigidbody; a collider below a Rigidbody's object follows its transform as a kinematic body;
// any other collider is static. Static and kinematic bodies follow their transform before
// every physics step; the object's world scale scales the shape.

#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Physics/BodyId.h"
#include "Engine/Physics/ShapeDesc.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
public:
    ~Collider() override;
    void VisitFields(FieldVisitor& v) override;

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Shape centre in the object's local space.
    const glm::vec3& Center() const { return center_; }
    void SetCenter(const glm::vec3& center);

    // The Rigidbody on this object or the nearest parent that has one, or null.
    Rigidbody* AttachedRigidbody() const;
    // The body while the collider is in the world; invalid otherwise.
    BodyId Body() const { return body_; }

    // The shape to build, in local space before scale; nullopt when it cannot be built now
    // (the reason is logged).
    virtual std::optional<ShapeDesc> Shape() const = 0;
    // Height fields ignore the object's scale and rotation (a terrain is placed by its corner).
    virtual bool FollowsScaleAndRotation() const { return true; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Rebuilds the body after a field that shapes it changed.
    void ShapeChanged();

    bool isTrigger_ = false;
    glm::vec3 center_{0.0f};

private:
    friend class PhysicsSubsystem;
    BodyId body_;
    bool dynamic_ = false;  // the body is simulated (pulled back into the transform)
    glm::vec3 syncedPosition_{0.0f};
    glm::quat syncedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 syncedScale_{1.0f};
    int syncedLayer_ = 0;
};

}  // namespace engine
