#pragma once
// Triangle meshes: plain vertex data (MeshData) and the Mesh resource the renderer draws.
// Each submesh is a range of the index list and takes one material of the renderer.

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Engine/Render/Bounds.h"
#include "Engine/Render/GpuResource.h"

namespace engine {

struct SubMesh {
    std::uint32_t indexStart = 0;
    std::uint32_t indexCount = 0;  // a multiple of 3
};

// A triangle (a, b, c) faces the side that cross(b - a, c - a) points to; the renderer culls the
// other side. normals, uvs and layerWeights are
// either empty or one per position; layerWeights are the terrain's four layer weights.
struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> layerWeights;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> submeshes;  // empty: one submesh over all indices

    Bounds ComputeBounds() const;
};

class Mesh final : public GpuResource {
public:
    // Throws ArgumentException when attribute counts disagree, an index is out of range or a
    // submesh leaves the index list.
    explicit Mesh(MeshData data);

    const MeshData& Data() const { return data_; }
    void SetData(MeshData data);

    const Bounds& LocalBounds() const { return bounds_; }
    std::size_t SubMeshCount() const { return data_.submeshes.size(); }
    std::size_t VertexCount() const { return data_.positions.size(); }

private:
    MeshData data_;
    Bounds bounds_;
};

}  // namespace engine
