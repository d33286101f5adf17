#pragma once
// A sphere of `radius` (world units before scale) around the centre.

#include "Engine/Physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    void VisitFields(FieldVisitor& v) override;
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    std::optional<ShapeDesc> Shape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
