#pragma once
// An upright capsule (along local y) of `radius` and full `height`, caps included, around the
// centre. Scaling y changes its height, not its caps (CapsuleShape).

#include "Engine/Physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    void VisitFields(FieldVisitor& v) override;
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    std::optional<ShapeDesc> Shape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

}  // namespace engine
