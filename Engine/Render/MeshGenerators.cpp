#include "Engine/Render/MeshGenerators.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "Engine/Core/Exceptions.h"

namespace engine::MeshGenerators {
namespace {

void RequireAtLeast(int value, int minimum, const char* what) {
    if (value < minimum)
        throw ArgumentOutOfRangeException(std::string(what) + " must be at least " + std::to_string(minimum) + ".");
}

// Adds the index quads of a (columns+1) x (rows+1) vertex grid starting at `base`, row-major,
// with rows running so that (column, row) -> (column+1, row+1) turns counter-clockwise as seen
// from the side the caller's normals point to.
void GridIndices(MeshData& mesh, std::uint32_t base, int columns, int rows) {
    const std::uint32_t stride = static_cast<std::uint32_t>(columns) + 1;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const std::uint32_t i0 = base + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(c);
            const std::uint32_t i1 = i0 + 1, i2 = i0 + stride, i3 = i2 + 1;
            mesh.indices.insert(mesh.indices.end(), {i0, i2, i1, i1, i2, i3});
        }
}

void AddVertex(MeshData& mesh, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
    mesh.positions.push_back(p);
    mesh.normals.push_back(n);
    mesh.uvs.push_back(uv);
}

// One flat face: origin corner, two edge vectors (u, v), with u x v the outward normal.
void AddFace(MeshData& mesh, glm::vec3 origin, glm::vec3 u, glm::vec3 v) {
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    const glm::vec3 n = glm::normalize(glm::cross(u, v));
    AddVertex(mesh, origin, n, {0, 0});
    AddVertex(mesh, origin + u, n, {1, 0});
    AddVertex(mesh, origin + v, n, {0, 1});
    AddVertex(mesh, origin + u + v, n, {1, 1});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
}

// A surface of revolution around y, from the top row down; rows[i] = (radius, y, elevation of
// the normal). The sphere, capsule and cylinder side differ only in their rows.
void AddLatheRows(MeshData& mesh, const std::vector<glm::vec3>& rows, int segments) {
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // cos(pi/2) is not exactly 0 in floats; a slightly negative pole radius would turn the
        // pole's triangles inside out.
        const float radius = std::abs(rows[r].x) < 1e-6f ? 0.0f : rows[r].x;
        const float y = rows[r].y, elevation = rows[r].z;
        for (int s = 0; s <= segments; ++s) {
            const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            // Going clockwise seen from above keeps (segment, row downwards) counter-clockwise
            // seen from outside.
            const glm::vec3 dir{std::sin(a), 0.0f, std::cos(a)};
            const glm::vec3 n{dir.x * std::cos(elevation), std::sin(elevation), dir.z * std::cos(elevation)};
            AddVertex(mesh, {dir.x * radius, y, dir.z * radius}, n,
                      {static_cast<float>(s) / static_cast<float>(segments),
                       1.0f - static_cast<float>(r) / static_cast<float>(rows.size() - 1)});
        }
    }
    GridIndices(mesh, base, segments, static_cast<int>(rows.size()) - 1);
}

}  // namespace

MeshData Box(const glm::vec3& size) {
    MeshData mesh;
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 x{size.x, 0, 0}, y{0, size.y, 0}, z{0, 0, size.z};
    AddFace(mesh, {-h.x, -h.y, h.z}, x, y);   // +z
    AddFace(mesh, {h.x, -h.y, -h.z}, -x, y);  // -z
    AddFace(mesh, {h.x, -h.y, h.z}, -z, y);   // +x
    AddFace(mesh, {-h.x, -h.y, -h.z}, z, y);  // -x
    AddFace(mesh, {-h.x, h.y, h.z}, x, -z);   // +y
    AddFace(mesh, {-h.x, -h.y, -h.z}, x, z);  // -y
    return mesh;
}

MeshData Plane(float width, float depth, int subdivisions) {
    RequireAtLeast(subdivisions, 1, "Plane subdivisions");
    MeshData mesh;
    const int n = subdivisions;
    // Rows run from far (-z) to near (+z) so the grid winds counter-clockwise seen from +y.
    for (int r = 0; r <= n; ++r)
        for (int c = 0; c <= n; ++c) {
            const float u = static_cast<float>(c) / static_cast<float>(n);
            const float v = static_cast<float>(r) / static_cast<float>(n);
            AddVertex(mesh, {(u - 0.5f) * width, 0.0f, (v - 0.5f) * depth}, {0, 1, 0}, {u, 1.0f - v});
        }
    GridIndices(mesh, 0, n, n);
    return mesh;
}

MeshData Sphere(float radius, int segments, int rings) {
    RequireAtLeast(segments, 3, "Sphere segments");
    RequireAtLeast(rings, 2, "Sphere rings");
    std::vector<glm::vec3> rows;
    for (int r = 0; r <= rings; ++r) {
        const float elevation =
            glm::half_pi<float>() - glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
        rows.push_back({radius * std::cos(elevation), radius * std::sin(elevation), elevation});
    }
    MeshData mesh;
    AddLatheRows(mesh, rows, segments);
    return mesh;
}

MeshData Capsule(float radius, float height, int segments, int rings) {
    RequireAtLeast(segments, 3, "Capsule segments");
    RequireAtLeast(rings, 2, "Capsule rings");
    if (height < 2.0f * radius) throw ArgumentOutOfRangeException("Capsule height must be at least twice its radius.");
    const int half = (rings + 1) / 2;  // rows per hemisphere, pole excluded
    const float offset = height * 0.5f - radius;
    std::vector<glm::vec3> rows;
    for (int r = 0; r <= half; ++r) {  // top hemisphere, pole to equator
        const float e = glm::half_pi<float>() * (1.0f - static_cast<float>(r) / static_cast<float>(half));
        rows.push_back({radius * std::cos(e), offset + radius * std::sin(e), e});
    }
    for (int r = 0; r <= half; ++r) {  // bottom hemisphere, equator to pole
        const float e = -glm::half_pi<float>() * static_cast<float>(r) / static_cast<float>(half);
        rows.push_back({radius * std::cos(e), -offset + radius * std::sin(e), e});
    }
    MeshData mesh;
    AddLatheRows(mesh, rows, segments);
    return mesh;
}

MeshData Cylinder(float radius, float height, int segments) {
    RequireAtLeast(segments, 3, "Cylinder segments");
    const float h = height * 0.5f;
    MeshData mesh;
    AddLatheRows(mesh, {{radius, h, 0.0f}, {radius, -h, 0.0f}}, segments);
    for (int side = 0; side < 2; ++side) {
        const float y = side == 0 ? h : -h;
        const glm::vec3 n{0, side == 0 ? 1.0f : -1.0f, 0};
        const auto centre = static_cast<std::uint32_t>(mesh.positions.size());
        AddVertex(mesh, {0, y, 0}, n, {0.5f, 0.5f});
        for (int s = 0; s <= segments; ++s) {
            const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            AddVertex(mesh, {std::sin(a) * radius, y, std::cos(a) * radius}, n,
                      {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
        }
        for (int s = 0; s < segments; ++s) {
            const std::uint32_t a = centre + 1 + static_cast<std::uint32_t>(s), b = a + 1;
            // (centre, a, b) faces up with this ring direction; the bottom cap reverses it.
            if (side == 0)
                mesh.indices.insert(mesh.indices.end(), {centre, a, b});
            else
                mesh.indices.insert(mesh.indices.end(), {centre, b, a});
        }
    }
    return mesh;
}

MeshData Quad(float width, float height) {
    MeshData mesh;
    AddFace(mesh, {-width * 0.5f, -height * 0.5f, 0.0f}, {width, 0, 0}, {0, height, 0});
    return mesh;
}

}  // namespace engine::MeshGenerators
