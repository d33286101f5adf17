/*
 * Checks height-field and mesh shapes by asking a PhysicsWorld where rays and spheres meet them.
 * The terrain tests share one small sloped height map whose surface height can be worked out by
 * hand, so expected values come from a formula and not from an earlier run. Bodies are added and
 * queried without stepping the world, so the queries must see a body as soon as it is added. A
 * second group feeds in malformed shapes and expects AddBody to refuse them without keeping
 * anything.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "PhysicsTestBodies.h"

namespace engine {
namespace {

// A 3 × 3 height map over 20 × 10 × 40 at corner (100, 5, -20): samples 10 m apart in x and
// 20 m in z. Heights rise along x (0, 0.5, 1 of 10 m), so the surface is the plane
// y = 5 + (x - 100) / 2 whatever the triangulation, except the one raised middle sample.
TerrainData SlopedTerrain(float middle = 0.5f) {
    TerrainData t;
    t.heightmapResolution = 3;
    // The samples run along x first, then z, so the fifth one is the centre of the grid, at world
    // x = 110, z = 0.
    t.heights = {0.0f, 0.5f, 1.0f, 0.0f, middle, 1.0f, 0.0f, 0.5f, 1.0f};
    t.size = {20.0f, 10.0f, 40.0f};
    t.position = {100.0f, 5.0f, -20.0f};
    return t;
}

BodyId AddTerrain(PhysicsWorld& world, const TerrainData& terrain, int layer = 0) {
    BodyDesc desc;
    desc.shape = HeightFieldShape::FromTerrain(terrain);
    desc.position = terrain.position;
    desc.layer = layer;
    return world.AddBody(desc);
}

std::optional<BodyRaycastHit> RayDown(const PhysicsWorld& world, float x, float z) {
    // Starts above the terrain's highest point, y = 15, and reaches down to y = -50, so a miss
    // means there is no surface at that x and z.
    return world.Raycast({x, 50.0f, z}, {0.0f, -1.0f, 0.0f}, 100.0f);
}

struct HeightCase {
    const char* name;
    float x, z;
    float height;  // world y of the surface
    friend void PrintTo(const HeightCase& c, std::ostream* os) { *os << c.name; }
};

class HeightFieldRayTest : public testing::TestWithParam<HeightCase> {};

TEST_P(HeightFieldRayTest, ARayDownHitsTheTerrainAtItsHeight) {
    PhysicsWorld world;
    const BodyId terrain = AddTerrain(world, SlopedTerrain());
    const auto hit = RayDown(world, GetParam().x, GetParam().z);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->body, terrain);
    EXPECT_NEAR(hit->point.y, GetParam().height, 1e-3f);
    EXPECT_NEAR(hit->point.x, GetParam().x, 1e-3f);
    EXPECT_NEAR(glm::length(hit->normal), 1.0f, 1e-5f);
}

// The heights follow from the plane: x = 104 gives 5 + 4 / 2 = 7, and x = 119.5 gives 5 + 19.5 / 2
// = 14.75. The two corner points lie half a metre inside the edges, where an error in the extent
// would show first.
INSTANTIATE_TEST_SUITE_P(Points, HeightFieldRayTest,
                         testing::Values(HeightCase{"NearTheCorner", 100.5f, -19.5f, 5.25f},
                                         HeightCase{"MiddleSample", 110.0f, 0.0f, 10.0f},
                                         HeightCase{"BetweenSamples", 104.0f, 7.0f, 7.0f},
                                         HeightCase{"NearTheFarCorner", 119.5f, 19.5f, 14.75f}),
                         [](const testing::TestParamInfo<HeightCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

// A look ray of 1e7 m walked every height-field cell along its length and froze the game; it
// is cut where it leaves the world's bounds and hits exactly what a short ray hits.
TEST(HeightFieldTest, AVeryLongRayHitsWhatAShortOneHits) {
    PhysicsWorld world;
    const BodyId terrain = AddTerrain(world, SlopedTerrain());
    // 3e38 is close to the largest float, so squaring it or adding up a few such lengths overflows
    // to infinity.
    for (const float length : {1e5f, 1e7f, 3e38f}) {
        const auto hit = world.Raycast({104.0f, 50.0f, 7.0f}, {0.0f, -1.0f, 0.0f}, length);
        ASSERT_TRUE(hit.has_value()) << length;
        EXPECT_EQ(hit->body, terrain);
        EXPECT_NEAR(hit->point.y, 7.0f, 1e-3f) << length;
        // From y = 50 down to the surface at 7 is 43 m, so the distance must be in metres along
        // the ray and not depend on the length asked for.
        EXPECT_NEAR(hit->distance, 43.0f, 1e-3f) << length;
        // Sideways along the whole terrain from outside it, and away from everything.
        EXPECT_TRUE(world.Raycast({90.0f, 6.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, length).has_value()) << length;
        // The ray toward +x meets the slope at x = 102, where 5 + 2 / 2 = 6. This one starts
        // outside the terrain and points away from it, so even an enormous length must not find
        // it.
        EXPECT_FALSE(world.Raycast({90.0f, 6.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, length).has_value()) << length;
    }
}

TEST(HeightFieldTest, NothingOutsideTheTerrainsExtent) {
    PhysicsWorld world;
    AddTerrain(world, SlopedTerrain());
    // The terrain covers x from 100 to 120 and z from -20 to 20; each ray falls half a metre
    // beyond one of the four sides.
    EXPECT_FALSE(RayDown(world, 99.5f, 0.0f).has_value());
    EXPECT_FALSE(RayDown(world, 120.5f, 0.0f).has_value());
    EXPECT_FALSE(RayDown(world, 110.0f, -20.5f).has_value());
    EXPECT_FALSE(RayDown(world, 110.0f, 20.5f).has_value());
}

TEST(HeightFieldTest, ARaisedSampleRaisesTheSurfaceThere) {
    PhysicsWorld world;
    AddTerrain(world, SlopedTerrain(/*middle=*/0.9f));
    const auto hit = RayDown(world, 110.0f, 0.0f);
    ASSERT_TRUE(hit.has_value());
    // The raised sample lies at 5 + 0.9 * 10 = 14, against 10 on the plain slope.
    EXPECT_NEAR(hit->point.y, 14.0f, 1e-3f);
}

// The player's ground check on a terrain: exact against the sloped surface, not its bounds.
TEST(HeightFieldTest, SphereChecksFollowTheSurface) {
    PhysicsWorld world;
    const BodyId terrain = AddTerrain(world, SlopedTerrain(), 6);
    // At x = 104 the surface is at y = 7.
    EXPECT_TRUE(world.CheckSphere({104.0f, 7.3f, 0.0f}, 0.4f, LayerBit(6)));
    EXPECT_FALSE(world.CheckSphere({104.0f, 7.6f, 0.0f}, 0.4f, LayerBit(6)));  // 0.4 / cos(26.6°) = 0.447 clear
    EXPECT_FALSE(world.CheckSphere({104.0f, 7.3f, 0.0f}, 0.4f, LayerBit(5)));

    // Many triangles touch a big sphere; the terrain is listed once.
    const auto hits = world.OverlapSphere({110.0f, 10.0f, 0.0f}, 6.0f, LayerBit(6));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].body, terrain);
}

TEST(HeightFieldTest, ItsPositionReadsBackAsTheCorner) {
    PhysicsWorld world;
    const BodyId terrain = AddTerrain(world, SlopedTerrain());
    EXPECT_NEAR(glm::length(world.Position(terrain) - glm::vec3(100.0f, 5.0f, -20.0f)), 0.0f, 1e-4f);
    world.SetPosition(terrain, {0.0f, 0.0f, 0.0f});
    // There is no step after SetPosition, so queries must see the move at once. With the corner at
    // the origin, (10, 20) is the middle sample, at height 0 + 0.5 * 10 = 5.
    const auto hit = RayDown(world, 10.0f, 20.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->point.y, 5.0f, 1e-3f);
}

struct BadShapeCase {
    const char* name;
    ShapeDesc shape;
    float mass;
    bool kinematic;
    friend void PrintTo(const BadShapeCase& c, std::ostream* os) { *os << c.name; }
};

class BadShapeTest : public testing::TestWithParam<BadShapeCase> {};

TEST_P(BadShapeTest, IsRejected) {
    PhysicsWorld world;
    BodyDesc desc;
    desc.shape = GetParam().shape;
    desc.mass = GetParam().mass;
    desc.isKinematic = GetParam().kinematic;
    EXPECT_THROW(world.AddBody(desc), ArgumentException);
    // A refused shape must not leave a half-made body behind in the world.
    EXPECT_EQ(world.BodyCount(), 0u);
}

// The sample count is given apart from the resolution so that a case can make the two disagree: a
// field of resolution 3 needs 9 samples, and 8 are too few.
HeightFieldShape FieldOf(int resolution, std::size_t samples, glm::vec3 size = {10.0f, 1.0f, 10.0f}) {
    return {resolution, std::vector<float>(samples, 0.0f), size};
}

MeshShape Triangle(std::vector<std::uint32_t> indices) {
    return {{{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}, std::move(indices)};
}

// Each case breaks one rule and keeps the rest valid, so a missing check cannot hide behind
// another. For example, the 1 × 1 field has the one sample it needs and fails for its resolution
// alone, and index 3 is one past the last of three vertices.
INSTANTIATE_TEST_SUITE_P(
    Shapes, BadShapeTest,
    testing::Values(BadShapeCase{"HeightFieldTooSmall", FieldOf(1, 1), 0.0f, false},
                    BadShapeCase{"HeightFieldShortOfSamples", FieldOf(3, 8), 0.0f, false},
                    BadShapeCase{"HeightFieldWithoutWidth", FieldOf(2, 4, {0.0f, 1.0f, 10.0f}), 0.0f, false},
                    BadShapeCase{"HeightFieldWithMass", FieldOf(2, 4), 1.0f, false},
                    BadShapeCase{"KinematicHeightField", FieldOf(2, 4), 0.0f, true},
                    BadShapeCase{"MeshWithoutTriangles", Triangle({}), 0.0f, false},
                    BadShapeCase{"MeshWithPartTriangle", Triangle({0, 1}), 0.0f, false},
                    BadShapeCase{"MeshIndexPastVertices", Triangle({0, 1, 3}), 0.0f, false},
                    BadShapeCase{"MeshWithMass", Triangle({0, 1, 2}), 1.0f, false},
                    BadShapeCase{"NegativeBox", BoxShape{{1.0f, -1.0f, 1.0f}}, 1.0f, false},
                    BadShapeCase{"NegativeRadius", SphereShape{-0.5f}, 1.0f, false},
                    BadShapeCase{"NegativeMass", SphereShape{0.5f}, -1.0f, false}),
    [](const testing::TestParamInfo<BadShapeCase>& testInfo) { return std::string(testInfo.param.name); });

// A mirrored mesh (negative scale) must come out mirrored, not folded back.
TEST(MeshShapeTest, IsHitWhereItsScaledTrianglesAre) {
    PhysicsWorld world;
    BodyDesc desc;
    desc.shape = MeshShape{{{0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 4.0f}}, {0, 1, 2}};
    desc.scale = {-1.0f, 1.0f, 1.0f};
    desc.position = {0.0f, 2.0f, 0.0f};
    world.AddBody(desc);
    // Scaling x by -1 moves the corner at x = 4 to x = -4, so the triangle now covers (-1, 1) and
    // no longer (1, 1).
    EXPECT_FALSE(RayDown(world, 1.0f, 1.0f).has_value());
    const auto hit = RayDown(world, -1.0f, 1.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->point.y, 2.0f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
