/*
 * Stores a capsule's radius and full height and hands both on unscaled; each setter writes its
 * field first, because ShapeChanged() may rebuild the body at once.
 */
#include "Engine/Physics/CapsuleCollider.h"

#include "Engine/Core/Fields.h"

namespace engine {

void CapsuleCollider::VisitFields(FieldVisitor& v) {
    Collider::VisitFields(v);
    v.Field("radius", radius_);
    v.Field("height", height_);
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

std::optional<ShapeDesc> CapsuleCollider::Shape() const { return CapsuleShape{radius_, height_}; }

}  // namespace engine
