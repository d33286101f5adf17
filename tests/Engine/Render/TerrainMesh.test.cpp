/*
 * Builds terrain meshes from small height grids and paint maps and checks the geometry and the
 * layer weights of each vertex. The grids are small enough to work out the expected positions,
 * normals and blends by hand. Inputs whose sizes disagree must throw instead of giving a partial
 * mesh.
 */
#include "Engine/Render/TerrainMesh.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"

namespace engine {
namespace {

// Heights run from 0 at the first column to 1 at the last, the same in each row: 5 columns give 0,
// 0.25, 0.5, 0.75, 1. At least 2 columns are needed, since the divisor is columns - 1.
HeightGrid Ramp(int columns, int rows) {
    HeightGrid grid{columns, rows, {}};
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            grid.heights.push_back(static_cast<float>(c) / static_cast<float>(columns - 1));
    return grid;
}

TEST(TerrainMesh, SpansItsSizeAndSlopesWithTheHeights) {
    const MeshData mesh = BuildTerrainMesh(Ramp(5, 3), {8, 2, 4}, PaintMap{1, 1, {{1, 0, 0, 0}}});
    EXPECT_EQ(mesh.positions.size(), 15u);
    // 5 x 3 points enclose 4 x 2 cells, each drawn as two triangles with six indices.
    EXPECT_EQ(mesh.indices.size(), 4u * 2u * 6u);
    const Bounds b = mesh.ComputeBounds();
    EXPECT_EQ(b.min, glm::vec3(0, 0, 0));
    EXPECT_EQ(b.max, glm::vec3(8, 2, 4));
    // Height rises along +x by 2 over 8: the normal leans back towards -x.
    const glm::vec3 n = mesh.normals[7];
    // Vertex 7 is row 1, column 2, in the interior. A slope of 2 / 8 = 0.25 gives the direction
    // (-0.25, 1, 0), whose length is the square root of 1.0625.
    EXPECT_NEAR(n.x, -0.25f / std::sqrt(1.0625f), 1e-5f);
    EXPECT_NEAR(n.z, 0.0f, 1e-6f);
    // Triangles face up so the terrain is not culled.
    const glm::vec3 a = mesh.positions[mesh.indices[0]], c1 = mesh.positions[mesh.indices[1]],
                    c2 = mesh.positions[mesh.indices[2]];
    EXPECT_GT(glm::cross(c1 - a, c2 - a).y, 0.0f);
}

TEST(TerrainMesh, PaintWeightsFollowTheCellsAndAreNormalised) {
    // Left half layer 1, right half layer 2, with different unnormalised amounts.
    PaintMap paint{2, 1, {{0, 2, 0, 0}, {0, 0, 5, 0}}};
    const MeshData mesh = BuildTerrainMesh(Ramp(5, 2), {4, 1, 1}, paint);
    EXPECT_EQ(mesh.layerWeights[0], glm::vec4(0, 1, 0, 0));  // left edge
    EXPECT_EQ(mesh.layerWeights[4], glm::vec4(0, 0, 1, 0));  // right edge
    // Vertex 2 is at x = 2, on the border between the cells. The even split shows that each cell
    // is normalised before blending; mixing the raw amounts 2 and 5 would give about 0.29 and
    // 0.71.
    const glm::vec4 middle = mesh.layerWeights[2];
    EXPECT_NEAR(middle.y, 0.5f, 1e-5f);
    EXPECT_NEAR(middle.z, 0.5f, 1e-5f);

    const MeshData blank = BuildTerrainMesh(Ramp(2, 2), {1, 1, 1}, PaintMap{1, 1, {{0, 0, 0, 0}}});
    EXPECT_EQ(blank.layerWeights[0], glm::vec4(1, 0, 0, 0)) << "an unpainted cell shows layer 0";
}

TEST(TerrainMesh, RejectsMismatchedGrids) {
    const PaintMap paint{1, 1, {{1, 0, 0, 0}}};
    // The two heights do match 1 x 2, but a single column encloses no cell. The next two cases
    // have counts that do not match: 3 heights for 4 points, and 1 paint cell for 2.
    EXPECT_THROW(BuildTerrainMesh(HeightGrid{1, 2, {0, 0}}, {1, 1, 1}, paint), ArgumentException);
    EXPECT_THROW(BuildTerrainMesh(HeightGrid{2, 2, {0, 0, 0}}, {1, 1, 1}, paint), ArgumentException);
    EXPECT_THROW(BuildTerrainMesh(Ramp(2, 2), {1, 1, 1}, PaintMap{2, 1, {{1, 0, 0, 0}}}), ArgumentException);
}

}  // namespace
}  // namespace engine
