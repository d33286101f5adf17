#pragma once
// Builds the drawable mesh of a height-field terrain whose up to four layers are blended by a
// paint map. Draw it with a Terrain material (see Material.h).

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Engine/Render/Mesh.h"

namespace engine {

// Samples in [0, 1] (scaled by the terrain height), row-major; row r lies at z = r / (rows - 1)
// of the terrain length, column c at x = c / (columns - 1) of its width. At least 2 x 2.
struct HeightGrid {
    int columns = 0;
    int rows = 0;
    std::vector<float> heights;
};

// Layer weights per paint cell, row-major, cells spread evenly over the terrain (the same
// orientation as HeightGrid). Weights need not sum to 1: each cell is normalised, and a cell of
// all zeros shows layer 0. Vertices blend the nearest cell centres bilinearly.
struct PaintMap {
    int columns = 0;
    int rows = 0;
    std::vector<glm::vec4> weights;
};

// The terrain spans [0, size.x] x [0, size.y] x [0, size.z] from its corner at the origin.
// uvs run 0..1 across it. Throws ArgumentException on a grid whose sizes do not match.
MeshData BuildTerrainMesh(const HeightGrid& heights, const glm::vec3& size, const PaintMap& paint);

}  // namespace engine
