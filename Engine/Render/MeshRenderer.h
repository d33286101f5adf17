#pragma once
// Draws a mesh asset, or one of the built-in primitives, with the renderer's materials
// (material i draws submesh i). Primitives are unit-sized and centred like MeshGenerators
// makes them: Box 1 x 1 x 1, Plane 10 x 10 facing +y, Sphere of radius 0.5, Cylinder and
// Capsule of radius 0.5 and height 2, Quad 1 x 1 facing +z.

#include <memory>

#include "Engine/Core/EnumNames.h"
#include "Engine/Render/Renderer.h"

namespace engine {

enum class PrimitiveType { None, Box, Plane, Sphere, Cylinder, Capsule, Quad };

template <>
struct EnumTraits<PrimitiveType> {
    static constexpr EnumEntry<PrimitiveType> entries[] = {
        {PrimitiveType::None, "None"},     {PrimitiveType::Box, "Box"},           {PrimitiveType::Plane, "Plane"},
        {PrimitiveType::Sphere, "Sphere"}, {PrimitiveType::Cylinder, "Cylinder"}, {PrimitiveType::Capsule, "Capsule"},
        {PrimitiveType::Quad, "Quad"},
    };
};

class MeshRenderer : public Renderer {
public:
    void VisitFields(FieldVisitor& v) override;

    // The mesh asset wins over the primitive when both are set.
    const std::shared_ptr<const engine::Mesh>& Mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const engine::Mesh> mesh) { mesh_ = std::move(mesh); }
    PrimitiveType Primitive() const { return primitive_; }
    void SetPrimitive(PrimitiveType primitive) { primitive_ = primitive; }

    const engine::Mesh* DrawMesh() const override;

    // The shared mesh of a primitive (null for None); built once per process.
    static const engine::Mesh* PrimitiveMesh(PrimitiveType primitive);

private:
    std::shared_ptr<const engine::Mesh> mesh_;
    PrimitiveType primitive_ = PrimitiveType::None;
};

}  // namespace engine
