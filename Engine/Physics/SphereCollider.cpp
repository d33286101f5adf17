/*
 * Offers one radius as a visitable field and as an unscaled sphere shape; setting it reports the
 * shape as changed.
 */
#include "Engine/Physics/SphereCollider.h"

#include "Engine/Core/Fields.h"

namespace engine {

void SphereCollider::VisitFields(FieldVisitor& v) {
    Collider::VisitFields(v);
    v.Field("radius", radius_);
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

std::optional<ShapeDesc> SphereCollider::Shape() const { return SphereShape{radius_}; }

}  // namespace engine
