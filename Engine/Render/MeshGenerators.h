#pragma once
// Primitive meshes, centred on the origin, with normals and uvs, one submesh each.
// y is up; a plane faces +y, a quad faces +z.

#include "Engine/Render/Mesh.h"

namespace engine::MeshGenerators {

MeshData Box(const glm::vec3& size = glm::vec3(1.0f));
// `subdivisions` cells along each side (at least 1).
MeshData Plane(float width, float depth, int subdivisions = 1);
MeshData Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
MeshData Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
// `height` is the full height including both caps (at least 2 * radius).
MeshData Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int rings = 8);
MeshData Quad(float width = 1.0f, float height = 1.0f);

}  // namespace engine::MeshGenerators
