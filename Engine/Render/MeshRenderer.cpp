/*
 * Chooses what a renderer draws: its assigned mesh if there is one, otherwise a built-in primitive
 * that is created on first use and then kept.
 */
#include "Engine/Render/MeshRenderer.h"

#include <array>

#include "Engine/Core/Fields.h"
#include "Engine/Render/MeshGenerators.h"

namespace engine {

void MeshRenderer::VisitFields(FieldVisitor& v) {
    v.Field("mesh", mesh_);
    v.Field("primitive", primitive_);
    v.Field("materials", SharedMaterialSlots());
    v.Field("castShadows", castShadows_);
}

// The returned pointer owns nothing, and is null when there is neither a mesh nor a primitive.
const engine::Mesh* MeshRenderer::DrawMesh() const { return mesh_ ? mesh_.get() : PrimitiveMesh(primitive_); }

const engine::Mesh* MeshRenderer::PrimitiveMesh(PrimitiveType primitive) {
    // Never freed: primitives are shared by every scene for the life of the process.
    static std::array<engine::Mesh*, 7> meshes{};
    // The enum value is the array index, so a new primitive needs room in the array as well as a
    // case below.
    auto& slot = meshes[static_cast<std::size_t>(primitive)];
    if (slot || primitive == PrimitiveType::None) return slot;
    switch (primitive) {
    case PrimitiveType::Box: slot = new engine::Mesh(MeshGenerators::Box()); break;
    // 10 by 10 units in 10 subdivisions makes each cell one unit wide.
    case PrimitiveType::Plane: slot = new engine::Mesh(MeshGenerators::Plane(10.0f, 10.0f, 10)); break;
    case PrimitiveType::Sphere: slot = new engine::Mesh(MeshGenerators::Sphere()); break;
    case PrimitiveType::Cylinder: slot = new engine::Mesh(MeshGenerators::Cylinder()); break;
    case PrimitiveType::Capsule: slot = new engine::Mesh(MeshGenerators::Capsule()); break;
    case PrimitiveType::Quad: slot = new engine::Mesh(MeshGenerators::Quad()); break;
    case PrimitiveType::None: break;
    }
    return slot;
}

}  // namespace engine
