/*
 * Turns a grid of height samples into one vertex per sample and two triangles per grid square. The
 * sizes are checked first, because the lookups that follow index the arrays without bounds checks.
 * Vertices are written row by row, and the index loop relies on that order to find a vertex at row
 * x columns + column. Paint is resampled at each vertex, so the paint map may have another
 * resolution than the heights.
 */
#include "Engine/Render/TerrainMesh.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "Engine/Core/Exceptions.h"

namespace engine {
namespace {

// Blends the four cells around (u, v). With 2 columns, u = 0.5 gives x = 0.5, half of each cell,
// while u = 0 gives -0.5, clamped to 0, so cell 0 alone counts.
glm::vec4 SamplePaint(const PaintMap& paint, float u, float v) {
    // Cell centres sit at (i + 0.5) / columns; clamp at the borders.
    const float x =
        std::clamp(u * static_cast<float>(paint.columns) - 0.5f, 0.0f, static_cast<float>(paint.columns - 1));
    const float y = std::clamp(v * static_cast<float>(paint.rows) - 0.5f, 0.0f, static_cast<float>(paint.rows - 1));
    // The cast rounds down because the clamp has ruled out negative values.
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    // In the last column x1 falls back to x0 instead of running into the next row; fx is 0 there,
    // so the blend is unchanged.
    const int x1 = std::min(x0 + 1, paint.columns - 1), y1 = std::min(y0 + 1, paint.rows - 1);
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    // Each cell is normalised before blending, so (0, 2, 0, 0) and (0, 0, 5, 0) both mean "all
    // of one layer" and meet half and half between their centres.
    auto at = [&](int cx, int cy) {
        const glm::vec4 w = paint.weights[static_cast<std::size_t>(cy) * static_cast<std::size_t>(paint.columns) +
                                          static_cast<std::size_t>(cx)];
        const float sum = w.x + w.y + w.z + w.w;
        // The fallback to layer 0 also avoids dividing by zero.
        return sum > 0.0f ? w / sum : glm::vec4(1, 0, 0, 0);
    };
    return (at(x0, y0) * (1 - fx) + at(x1, y0) * fx) * (1 - fy) + (at(x0, y1) * (1 - fx) + at(x1, y1) * fx) * fy;
}

}  // namespace

MeshData BuildTerrainMesh(const HeightGrid& grid, const glm::vec3& size, const PaintMap& paint) {
    if (grid.columns < 2 || grid.rows < 2)
        throw ArgumentException("A terrain height grid needs at least 2 x 2 samples.");
    if (grid.heights.size() != static_cast<std::size_t>(grid.columns) * grid.rows)
        throw ArgumentException("Terrain heights do not match the grid size.");
    if (paint.columns < 1 || paint.rows < 1 ||
        paint.weights.size() != static_cast<std::size_t>(paint.columns) * paint.rows)
        throw ArgumentException("Terrain paint weights do not match the paint map size.");

    // There is one step fewer than there are samples: 3 columns over a width of 40 lie 20 apart.
    const float dx = size.x / static_cast<float>(grid.columns - 1);
    const float dz = size.z / static_cast<float>(grid.rows - 1);
    auto height = [&](int c, int r) {
        c = std::clamp(c, 0, grid.columns - 1);
        r = std::clamp(r, 0, grid.rows - 1);
        return grid.heights[static_cast<std::size_t>(r) * static_cast<std::size_t>(grid.columns) +
                            static_cast<std::size_t>(c)] *
               size.y;
    };

    MeshData mesh;
    const std::size_t count = grid.heights.size();
    mesh.positions.reserve(count);
    mesh.normals.reserve(count);
    mesh.uvs.reserve(count);
    mesh.layerWeights.reserve(count);
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.columns; ++c) {
            const float u = static_cast<float>(c) / static_cast<float>(grid.columns - 1);
            const float v = static_cast<float>(r) / static_cast<float>(grid.rows - 1);
            mesh.positions.push_back({static_cast<float>(c) * dx, height(c, r), static_cast<float>(r) * dz});
            // Central differences; one-sided at the borders through the clamped lookup.
            const float sx = (height(c + 1, r) - height(c - 1, r)) /
                             (static_cast<float>(std::min(c + 1, grid.columns - 1) - std::max(c - 1, 0)) * dx);
            // The divisor counts the rows really spanned, 2 inside and 1 at a border. It cannot be
            // 0, as the grid has at least 2 rows.
            const float sz = (height(c, r + 1) - height(c, r - 1)) /
                             (static_cast<float>(std::min(r + 1, grid.rows - 1) - std::max(r - 1, 0)) * dz);
            // A surface y = h(x, z) has the normal (-dh/dx, 1, -dh/dz); the fixed 1 keeps the
            // length above zero on flat ground.
            mesh.normals.push_back(glm::normalize(glm::vec3(-sx, 1.0f, -sz)));
            mesh.uvs.push_back({u, v});
            mesh.layerWeights.push_back(SamplePaint(paint, u, v));
        }
    const auto stride = static_cast<std::uint32_t>(grid.columns);
    for (int r = 0; r + 1 < grid.rows; ++r)
        for (int c = 0; c + 1 < grid.columns; ++c) {
            // In a 3 x 3 grid, r = 1 and c = 1 give i0 = 4, i1 = 5, i2 = 7, i3 = 8, so the
            // triangles are (4, 7, 5) and (5, 7, 8).
            const std::uint32_t i0 = static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(c);
            const std::uint32_t i1 = i0 + 1, i2 = i0 + stride, i3 = i2 + 1;
            // Rows grow along +z, so (i0, i2, i1) turns counter-clockwise seen from above.
            mesh.indices.insert(mesh.indices.end(), {i0, i2, i1, i1, i2, i3});
        }
    return mesh;
}

}  // namespace engine
