/*
 * Hands a mesh asset's triangles to the physics code as a collision shape, keeping a shared
 * reference to the mesh and building the shape description anew on each request.
 */
#include "Engine/Physics/MeshCollider.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"

namespace engine {

void MeshCollider::VisitFields(FieldVisitor& v) {
    Collider::VisitFields(v);
    v.Field("mesh", mesh_);
}

void MeshCollider::SetMesh(std::shared_ptr<const engine::Mesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

std::optional<ShapeDesc> MeshCollider::Shape() const {
    // A mesh with no indices counts as no mesh. The empty result makes
    // PhysicsSubsystem::CreateBody return early, so the collider gets no body and is not listed.
    if (!mesh_ || mesh_->Data().indices.empty()) {
        Log::Warning("MeshCollider on \"" + gameObject().Path() + "\" has no mesh; it collides with nothing.");
        return std::nullopt;
    }
    return MeshShape{mesh_->Data().positions, mesh_->Data().indices};
}

}  // namespace engine
