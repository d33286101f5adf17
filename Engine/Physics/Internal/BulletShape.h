#pragma once
// Builds and rescales the Bullet collider for a ShapeDesc. Internal to the physics library.

#include <memory>
#include <variant>
#include <vector>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <glm/vec3.hpp>

#include "Engine/Physics/ShapeDesc.h"

namespace engine::bullet {

struct BulletShape {
    std::unique_ptr<btCollisionShape> shape;
    // Primitives are rebuilt from their description on rescale, so the Unity-style scale rules of
    // CapsuleShape hold (Bullet's own capsule scaling would stretch the caps' spacing instead).
    std::variant<std::monostate, BoxShape, SphereShape, CapsuleShape> primitive;
    std::unique_ptr<btTriangleMesh> mesh;  // vertex data the mesh collider points into
    std::vector<float> heights;            // samples the height field reads in place, in units
    glm::vec3 gridScale{1.0f};             // height field sample spacing, its scale at body scale 1
    // From the body origin to the Bullet shape's own origin, in body space and not scaled: a
    // height field centres itself on its bounds, so its corner lies half its size away.
    glm::vec3 intrinsicOffset{0.0f};
    bool staticOnly = false;  // meshes and height fields
};

// Throws ArgumentException for sizes or data it cannot build from.
BulletShape BuildShape(const ShapeDesc& desc, glm::vec3 scale);

// Resizes for a new body scale. A primitive gets a new btCollisionShape (the old one is
// destroyed, so the caller must have pointed its body at the new one before using it again).
void Rescale(BulletShape& shape, glm::vec3 scale);

}  // namespace engine::bullet
