/*
 * Builds each primitive and checks its vertex and index counts, bounds, normals and winding. The
 * two parameterized tests run over one table of cases, so a new shape needs only a new row. Plain
 * tests then cover refused parameters, inconsistent mesh data and the transform of a bounding box.
 */
#include "Engine/Render/MeshGenerators.h"

#include <functional>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"

namespace engine {
namespace {

struct GeneratorCase {
    const char* name;
    std::function<MeshData()> make;
    std::size_t vertices;
    std::size_t indices;
    glm::vec3 min, max;
};

// GoogleTest finds this overload by argument type and prints the case's name in its output instead
// of the raw bytes of the struct.
void PrintTo(const GeneratorCase& c, std::ostream* os) { *os << c.name; }

class MeshGeneratorTest : public ::testing::TestWithParam<GeneratorCase> {};

TEST_P(MeshGeneratorTest, CountsAndBounds) {
    const GeneratorCase& c = GetParam();
    const Mesh mesh(c.make());
    EXPECT_EQ(mesh.VertexCount(), c.vertices);
    EXPECT_EQ(mesh.Data().indices.size(), c.indices);
    EXPECT_EQ(mesh.SubMeshCount(), 1u);
    const Bounds& b = mesh.LocalBounds();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(b.min[i], c.min[i], 1e-5f) << "axis " << i;
        EXPECT_NEAR(b.max[i], c.max[i], 1e-5f) << "axis " << i;
    }
}

// Back-face culling drops triangles wound the wrong way, so every triangle's winding must
// agree with its vertex normals, and normals must be unit length.
TEST_P(MeshGeneratorTest, TrianglesFaceTheirNormals) {
    const MeshData data = GetParam().make();
    ASSERT_EQ(data.normals.size(), data.positions.size());
    ASSERT_EQ(data.uvs.size(), data.positions.size());
    for (const glm::vec3& n : data.normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
    int faced = 0;
    for (std::size_t i = 0; i < data.indices.size(); i += 3) {
        const glm::vec3 a = data.positions[data.indices[i]], b = data.positions[data.indices[i + 1]],
                        c = data.positions[data.indices[i + 2]];
        // The cross product points to the side from which a, b, c run counter-clockwise, and its
        // length is twice the triangle's area.
        const glm::vec3 cross = glm::cross(b - a, c - a);
        if (glm::length(cross) < 1e-7f) continue;  // degenerate triangles at poles
        // Only the sign of the dot product matters, so the three normals are summed without being
        // normalized.
        const glm::vec3 n =
            data.normals[data.indices[i]] + data.normals[data.indices[i + 1]] + data.normals[data.indices[i + 2]];
        ASSERT_GT(glm::dot(cross, n), 0.0f) << "triangle " << i / 3 << " is wound backwards";
        ++faced;
    }
    // Without this, a mesh whose triangles were all skipped as degenerate would pass.
    EXPECT_GT(faced, 0);
}

// Counts follow from the grids. The subdivided plane has 6 x 6 = 36 vertices and 5 x 5 x 6 = 150
// indices; the sphere has 9 x 5 = 45 vertices, one column repeated at the seam, and 8 x 4 x 6 =
// 192 indices. The cylinder has 10 side and 2 x 6 cap vertices. Round shapes use segment counts
// divisible by four, which can put vertices on the axes so that the bounds reach the full radius.
INSTANTIATE_TEST_SUITE_P(
    Primitives, MeshGeneratorTest,
    ::testing::Values(
        GeneratorCase{"box",
                      [] {
                          // Sizes are full extents, so 2, 4, 6 gives bounds of 1, 2 and 3 either
                          // side of the origin.
                          return MeshGenerators::Box({2, 4, 6});
                      },
                      24,
                      36,
                      {-1, -2, -3},
                      {1, 2, 3}},
        GeneratorCase{
            "unit_plane", [] { return MeshGenerators::Plane(1, 1, 1); }, 4, 6, {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}},
        GeneratorCase{
            "subdivided_plane", [] { return MeshGenerators::Plane(10, 4, 5); }, 36, 150, {-5, 0, -2}, {5, 0, 2}},
        GeneratorCase{"sphere", [] { return MeshGenerators::Sphere(2, 8, 4); }, 45, 192, {-2, -2, -2}, {2, 2, 2}},
        GeneratorCase{
            "cylinder", [] { return MeshGenerators::Cylinder(1, 3, 4); }, 22, 48, {-1, -1.5f, -1}, {1, 1.5f, 1}},
        GeneratorCase{"capsule",
                      [] { return MeshGenerators::Capsule(0.5f, 2, 4, 4); },
                      30,
                      120,
                      {-0.5f, -1, -0.5f},
                      {0.5f, 1, 0.5f}},
        GeneratorCase{"quad", [] { return MeshGenerators::Quad(2, 1); }, 4, 6, {-1, -0.5f, 0}, {1, 0.5f, 0}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(MeshGenerators, RejectsDegenerateParameters) {
    EXPECT_THROW(MeshGenerators::Plane(1, 1, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(MeshGenerators::Sphere(1, 2, 4), ArgumentOutOfRangeException);
    // The height includes both round ends, so it cannot be less than twice the radius: 1.5 is
    // under 2.
    EXPECT_THROW(MeshGenerators::Capsule(1, 1.5f), ArgumentOutOfRangeException);
}

TEST(Mesh, RejectsInconsistentData) {
    MeshData data = MeshGenerators::Quad();
    data.normals.pop_back();
    EXPECT_THROW(Mesh{data}, ArgumentException);
    data = MeshGenerators::Quad();
    // The quad has four vertices, so index 4 is one past the last.
    data.indices.back() = 4;
    EXPECT_THROW(Mesh{data}, ArgumentException);
    data = MeshGenerators::Quad();
    // The range 3 + 6 = 9 runs past the quad's six indices.
    data.submeshes = {{3, 6}};
    EXPECT_THROW(Mesh{data}, ArgumentException);
}

TEST(Bounds, TransformedBoxEnclosesRotatedCorners) {
    Bounds b;
    b.Encapsulate(glm::vec3(-1, -1, -1));
    b.Encapsulate(glm::vec3(1, 1, 1));
    glm::mat4 m(1.0f);
    m[3] = glm::vec4(10, 0, 0, 1);
    m[0] = glm::vec4(0, 1, 0, 0);   // x -> y
    m[1] = glm::vec4(-2, 0, 0, 0);  // y -> -2x
    // The box spans 2 on each axis. Old y, doubled, becomes x, giving 4; old x becomes y, giving
    // 2; z stays 2, and the centre moves to x = 10.
    const Bounds t = b.Transformed(m);
    EXPECT_EQ(t.Center(), glm::vec3(10, 0, 0));
    EXPECT_EQ(t.Size(), glm::vec3(4, 2, 2));
    EXPECT_TRUE(Bounds{}.Transformed(m).empty);
}

}  // namespace
}  // namespace engine
