#pragma once
// The triangles of a mesh asset as a static collider (a MeshCollider never moves by physics:
// under a Rigidbody it stays static, with a warning).

#include <memory>

#include "Engine/Physics/Collider.h"
#include "Engine/Render/Mesh.h"

namespace engine {

class MeshCollider : public Collider {
public:
    void VisitFields(FieldVisitor& v) override;
    const std::shared_ptr<const engine::Mesh>& Mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const engine::Mesh> mesh);
    std::optional<ShapeDesc> Shape() const override;

private:
    std::shared_ptr<const engine::Mesh> mesh_;
};

}  // namespace engine
