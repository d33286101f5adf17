#pragma once
// Collider shapes, in the body's local space before its scale. Sizes are in world units.

#include <cstdint>
#include <variant>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Render/TerrainData.h"

namespace engine {

struct BoxShape {
    glm::vec3 halfExtents{0.5f};
};

struct SphereShape {
    float radius = 0.5f;
};

// Upright along local y. `height` is the whole length, caps included; below 2 × radius the
// capsule is a sphere. Under scale s the height grows with |s.y| and the radius with
// max(|s.x|, |s.z|), so scaling y crouches the capsule without flattening its caps.
struct CapsuleShape {
    float radius = 0.5f;
    float height = 2.0f;
};

// Triangles, three indices each; static bodies only. The data is copied into the collider.
struct MeshShape {
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;
};

// A height field whose corner (min x, height 0, min z) sits at the body's position. Its size is
// its scale: the body's scale is not applied to it. Static bodies only.
struct HeightFieldShape {
    int resolution = 0;          // samples per side, at least 2
    std::vector<float> heights;  // resolution × resolution, heights[z * resolution + x], 0..1 of size.y
    glm::vec3 size{0.0f};        // width (x), maximum height (y), length (z)

    static HeightFieldShape FromTerrain(const TerrainData& terrain) {
        return {terrain.heightmapResolution, terrain.heights, terrain.size};
    }
};

using ShapeDesc = std::variant<BoxShape, SphereShape, CapsuleShape, MeshShape, HeightFieldShape>;

}  // namespace engine
