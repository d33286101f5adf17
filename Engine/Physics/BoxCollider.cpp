/*
 * Turns a full box size into the half extents a BoxShape takes, so size 1 gives 0.5 per axis.
 */
#include "Engine/Physics/BoxCollider.h"

#include "Engine/Core/Fields.h"

namespace engine {

void BoxCollider::VisitFields(FieldVisitor& v) {
    Collider::VisitFields(v);
    v.Field("size", size_);
}

void BoxCollider::SetSize(const glm::vec3& size) {
    size_ = size;
    ShapeChanged();
}

std::optional<ShapeDesc> BoxCollider::Shape() const { return BoxShape{size_ * 0.5f}; }

}  // namespace engine
