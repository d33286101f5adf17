/*
 * Turns a ShapeDesc into a Bullet collision shape together with the data that shape reads in
 * place. BuildShape() picks the path by the description's type: primitives are checked and then
 * made at their scaled size, while meshes and height fields fill their own buffers first and are
 * marked static only. Rescale() later applies a new body scale by the same split: a mesh is scaled
 * in place, a height field stays as it is, and a primitive is made anew from its stored
 * description.
 */
#include "Engine/Physics/Internal/BulletShape.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <glm/common.hpp>

#include "Engine/Core/Exceptions.h"
#include "Engine/Physics/Internal/Convert.h"

namespace engine::bullet {

namespace {

// The finite test rejects NaN and infinity; zero passes, so flat or empty sizes are allowed.
bool IsNonNegative(float v) { return std::isfinite(v) && v >= 0.0f; }

// The absolute scale keeps extents positive on a mirrored object; a box looks the same mirrored.
std::unique_ptr<btCollisionShape> MakePrimitive(const BoxShape& box, glm::vec3 scale) {
    return std::make_unique<btBoxShape>(ToBullet(box.halfExtents * glm::abs(scale)));
}

std::unique_ptr<btCollisionShape> MakePrimitive(const SphereShape& sphere, glm::vec3 scale) {
    const glm::vec3 s = glm::abs(scale);
    // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 3, 2) gives
    // 1.5.
    return std::make_unique<btSphereShape>(sphere.radius * std::max({s.x, s.y, s.z}));
}

// Radius follows the wider of x and z, height follows y alone. Radius 0.5 and height 2 at scale
// (1, 2, 1) give total height 4 and a cap distance of 3. At scale (3, 1, 1) the radius is 1.5 and
// 2 - 3 is negative, so the distance is clamped to 0 and the capsule becomes a sphere of radius
// 1.5.
std::unique_ptr<btCollisionShape> MakePrimitive(const CapsuleShape& capsule, glm::vec3 scale) {
    const glm::vec3 s = glm::abs(scale);
    const float radius = capsule.radius * std::max(s.x, s.z);
    const float height = capsule.height * s.y;
    // Bullet's capsule height is the distance between the cap centres.
    return std::make_unique<btCapsuleShape>(radius, std::max(0.0f, height - 2.0f * radius));
}

void CheckPrimitive(const BoxShape& box) {
    if (!IsNonNegative(box.halfExtents.x) || !IsNonNegative(box.halfExtents.y) || !IsNonNegative(box.halfExtents.z))
        throw ArgumentException("Box half extents must be finite and not negative.");
}

void CheckPrimitive(const SphereShape& sphere) {
    if (!IsNonNegative(sphere.radius)) throw ArgumentException("Sphere radius must be finite and not negative.");
}

void CheckPrimitive(const CapsuleShape& capsule) {
    if (!IsNonNegative(capsule.radius) || !IsNonNegative(capsule.height))
        throw ArgumentException("Capsule radius and height must be finite and not negative.");
}

void BuildMesh(BulletShape& out, const MeshShape& mesh, glm::vec3 scale) {
    if (mesh.indices.empty() || mesh.indices.size() % 3 != 0)
        throw ArgumentException("A mesh collider needs whole triangles (" + std::to_string(mesh.indices.size()) +
                                " indices).");
    // The triangles are copied into this object, so the description need not outlive the build.
    out.mesh = std::make_unique<btTriangleMesh>(/*use32bitIndices=*/true, /*use4componentVertices=*/false);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        btVector3 corners[3];
        for (std::size_t k = 0; k < 3; ++k) {
            const std::uint32_t index = mesh.indices[i + k];
            // Checked before the vertex is read; a throw here drops the half-built mesh along with
            // the caller's local result.
            if (index >= mesh.vertices.size())
                throw ArgumentException("Mesh index " + std::to_string(index) + " is past the " +
                                        std::to_string(mesh.vertices.size()) + " vertices.");
            corners[k] = ToBullet(mesh.vertices[index]);
        }
        out.mesh->addTriangle(corners[0], corners[1], corners[2]);
    }
    // The shape keeps a pointer to the triangle data, so out.mesh has to live as long as the shape
    // does.
    auto shape = std::make_unique<btBvhTriangleMeshShape>(out.mesh.get(), /*useQuantizedAabbCompression=*/true);
    // Signed: a mirrored mesh must stay mirrored.
    shape->setLocalScaling(ToBullet(scale));
    out.shape = std::move(shape);
    out.staticOnly = true;
}

void BuildHeightField(BulletShape& out, const HeightFieldShape& field) {
    const int n = field.resolution;
    // One grid cell needs two samples per side; this also keeps the spacing division below from
    // dividing by zero.
    if (n < 2)
        throw ArgumentException("A height field needs a resolution of at least 2, not " + std::to_string(n) + ".");
    if (field.heights.size() != static_cast<std::size_t>(n) * static_cast<std::size_t>(n))
        throw ArgumentException("A height field of resolution " + std::to_string(n) + " needs " +
                                std::to_string(n * n) + " heights, not " + std::to_string(field.heights.size()) + ".");
    // Written as !(x > 0) so that NaN fails too. A height of 0 is allowed and gives a flat field.
    if (!(field.size.x > 0.0f) || !(field.size.z > 0.0f) || !IsNonNegative(field.size.y) ||
        !std::isfinite(field.size.x) || !std::isfinite(field.size.z))
        throw ArgumentException("A height field needs a finite positive width and length.");

    // Sized once before the shape takes its address; resizing this vector later could move the
    // samples away from under the shape.
    out.heights.resize(field.heights.size());
    std::transform(field.heights.begin(), field.heights.end(), out.heights.begin(),
                   [&](float h) { return h * field.size.y; });
    // Bounds 0..size.y, so Bullet's recentring puts the shape's origin at size / 2 from the corner.
    auto shape = std::make_unique<btHeightfieldTerrainShape>(n, n, out.heights.data(), 0.0f, field.size.y,
                                                             /*upAxis=*/1, /*flipQuadEdges=*/false);
    // n samples span n - 1 cells: resolution 5 over a width of 8 gives a spacing of 2. The y scale
    // stays 1 because the samples already hold their final height.
    const float spacing = static_cast<float>(n - 1);
    out.gridScale = {field.size.x / spacing, 1.0f, field.size.z / spacing};
    shape->setLocalScaling(ToBullet(out.gridScale));
    // Half the size leads from the corner, where the body's origin lies, to the centre Bullet
    // uses. A field of size (8, 4, 8) gets the offset (4, 2, 4).
    out.intrinsicOffset = field.size * 0.5f;
    out.shape = std::move(shape);
    out.staticOnly = true;
}

}  // namespace

BulletShape BuildShape(const ShapeDesc& desc, glm::vec3 scale) {
    BulletShape out;
    std::visit(
        [&](const auto& shape) {
            using T = std::decay_t<decltype(shape)>;
            if constexpr (std::is_same_v<T, MeshShape>) {
                BuildMesh(out, shape, scale);
            } else if constexpr (std::is_same_v<T, HeightFieldShape>) {
                // The body scale is not passed on, since a height field takes its dimensions from
                // its description alone.
                BuildHeightField(out, shape);
            } else {
                CheckPrimitive(shape);
                // Stored unscaled, so repeated calls to Rescale() start from the original sizes
                // and do not compound.
                out.primitive = shape;
                out.shape = MakePrimitive(shape, scale);
            }
        },
        desc);
    // Moving the result keeps the mesh object and the sample buffer at their heap addresses, so
    // the shape's pointers into them stay valid.
    return out;
}

void Rescale(BulletShape& shape, glm::vec3 scale) {
    if (shape.mesh != nullptr) {
        shape.shape->setLocalScaling(ToBullet(scale));
        return;
    }
    if (!shape.heights.empty()) return;  // a height field's size is its scale
    std::visit(
        [&](const auto& primitive) {
            // An empty variant means no primitive was built, and the shape is left alone.
            if constexpr (!std::is_same_v<std::decay_t<decltype(primitive)>, std::monostate>)
                shape.shape = MakePrimitive(primitive, scale);
        },
        shape.primitive);
}

}  // namespace engine::bullet
