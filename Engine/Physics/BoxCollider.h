#pragma once
// A box of `size` (world units before scale) around the centre.

#include "Engine/Physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    void VisitFields(FieldVisitor& v) override;
    const glm::vec3& Size() const { return size_; }
    void SetSize(const glm::vec3& size);
    std::optional<ShapeDesc> Shape() const override;

private:
    glm::vec3 size_{1.0f};
};

}  // namespace engine
