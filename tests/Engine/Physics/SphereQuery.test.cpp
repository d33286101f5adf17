/*
 * Checks which bodies a sphere query finds, through both the yes-or-no CheckSphere and the listing
 * OverlapSphere. Two tables of spheres probe one box and one capsule, with pairs just inside and
 * just outside the surface, so a test against bounding boxes alone would fail. Further tests cover
 * triggers, layer masks, reuse of the result vector and negative radii. The last fixture uses the
 * same query as a ground check below a player capsule.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Physics/PhysicsWorld.h"
#include "PhysicsTestBodies.h"

namespace engine {
namespace {

using test::AddBox;

struct SphereCase {
    const char* name;
    glm::vec3 center;
    float radius;
    bool overlaps;
    friend void PrintTo(const SphereCase& c, std::ostream* os) { *os << c.name; }
};

std::string CaseName(const testing::TestParamInfo<SphereCase>& info) { return info.param.name; }

// A 2 m cube at the origin.
class SphereVsBoxTest : public testing::TestWithParam<SphereCase> {};

TEST_P(SphereVsBoxTest, OverlapsExactlyWhenTheSphereTouchesTheBox) {
    PhysicsWorld world;
    AddBox(world, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    const SphereCase& c = GetParam();
    EXPECT_EQ(world.CheckSphere(c.center, c.radius, AllLayers), c.overlaps);
    // The listing query must agree with the yes-or-no query: one hit when they touch, none
    // otherwise.
    EXPECT_EQ(world.OverlapSphere(c.center, c.radius, AllLayers).size(), c.overlaps ? 1u : 0u);
}

// A sphere touches when its centre is within its radius of the nearest point of the cube. Over the
// corner that distance is √(3 × 0.2²) = 0.35, under 0.4; near the corner it is √(3 × 0.3²) = 0.52,
// over 0.45.
INSTANTIATE_TEST_SUITE_P(Cases, SphereVsBoxTest,
                         testing::Values(SphereCase{"WhollyInside", {0.0f, 0.0f, 0.0f}, 0.2f, true},
                                         SphereCase{"EnclosesTheBox", {0.0f, 0.0f, 0.0f}, 5.0f, true},
                                         SphereCase{"AcrossAFace", {1.3f, 0.0f, 0.0f}, 0.4f, true},
                                         SphereCase{"JustOffAFace", {1.45f, 0.0f, 0.0f}, 0.4f, false},
                                         SphereCase{"OverACorner", {1.2f, 1.2f, 1.2f}, 0.4f, true},
                                         // Bounding boxes overlap here, the sphere and the cube do not.
                                         SphereCase{"NearACorner", {1.3f, 1.3f, 1.3f}, 0.45f, false},
                                         SphereCase{"FarAway", {10.0f, 0.0f, 0.0f}, 1.0f, false}),
                         CaseName);

// An upright capsule, radius 0.5 and 2 m tall, at the origin: cap centres at y = ±0.5.
class SphereVsCapsuleTest : public testing::TestWithParam<SphereCase> {};

TEST_P(SphereVsCapsuleTest, OverlapsExactlyWhenTheSphereTouchesTheCapsule) {
    PhysicsWorld world;
    BodyDesc desc;
    desc.shape = CapsuleShape{0.5f, 2.0f};
    world.AddBody(desc);
    const SphereCase& c = GetParam();
    EXPECT_EQ(world.CheckSphere(c.center, c.radius, AllLayers), c.overlaps);
}

// Beside the side, 0.8 - 0.35 = 0.45 lies within the capsule's radius of 0.5, while 0.9 - 0.35 =
// 0.55 does not. Near the rim, the sphere is 0.85 from the cap centre at y 0.5, more than the two
// radii together, 0.5 + 0.2 = 0.7.
INSTANTIATE_TEST_SUITE_P(Cases, SphereVsCapsuleTest,
                         testing::Values(SphereCase{"Inside", {0.0f, 0.0f, 0.0f}, 0.1f, true},
                                         SphereCase{"BesideTheSide", {0.8f, 0.0f, 0.0f}, 0.35f, true},
                                         SphereCase{"JustOffTheSide", {0.9f, 0.0f, 0.0f}, 0.35f, false},
                                         SphereCase{"OnTopOfTheCap", {0.0f, 1.2f, 0.0f}, 0.25f, true},
                                         SphereCase{"JustAboveTheCap", {0.0f, 1.3f, 0.0f}, 0.25f, false},
                                         // Inside the capsule's bounding box corner, outside the rounded cap.
                                         SphereCase{"NearTheCapRim", {0.6f, 1.1f, 0.0f}, 0.2f, false}),
                         CaseName);

TEST(SphereQueryTest, TriggersCountOnlyWhenAsked) {
    PhysicsWorld world;
    BodyDesc zone;
    zone.shape = BoxShape{{1.0f, 1.0f, 1.0f}};
    zone.isTrigger = true;
    const BodyId trigger = world.AddBody(zone);

    // The sphere lies wholly inside the zone, so only the trigger flag can explain an empty
    // answer.
    EXPECT_FALSE(world.CheckSphere({0.0f, 0.0f, 0.0f}, 0.5f, AllLayers));
    EXPECT_TRUE(world.CheckSphere({0.0f, 0.0f, 0.0f}, 0.5f, AllLayers, /*includeTriggers=*/true));
    EXPECT_TRUE(world.OverlapSphere({0.0f, 0.0f, 0.0f}, 0.5f, AllLayers).empty());
    const auto hits = world.OverlapSphere({0.0f, 0.0f, 0.0f}, 0.5f, AllLayers, true);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].body, trigger);
}

TEST(SphereQueryTest, OverlapListsEachBodyOnTheMaskOnce) {
    PhysicsWorld world;
    // The two boxes meet at x 0, so a sphere of radius 0.3 at the origin reaches both.
    const BodyId a = AddBox(world, {-0.5f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, 1, 0.0f, 11);
    const BodyId b = AddBox(world, {0.5f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, 4, 0.0f, 44);
    AddBox(world, {0.0f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, 7);  // overlapping, not on the mask
    AddBox(world, {5.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, 1);  // on the mask, too far

    std::vector<OverlapHit> hits{{BodyId{}, 999}};  // stale content must go
    hits.reserve(8);
    // Taken after reserve, which may move the storage. With room for 8, the two results fit
    // without a new allocation, so the pointer must stay the same.
    const OverlapHit* storage = hits.data();
    EXPECT_EQ(world.OverlapSphere({0.0f, 0.0f, 0.0f}, 0.3f, LayerBit(1) | LayerBit(4), false, hits), 2u);
    EXPECT_EQ(hits.data(), storage);  // filled in place
    ASSERT_EQ(hits.size(), 2u);
    // The order of the hits is left open, so the checks first find out which entry is which body.
    const bool aFirst = hits[0].body == a;
    EXPECT_EQ(hits[aFirst ? 0 : 1].body, a);
    EXPECT_EQ(hits[aFirst ? 0 : 1].userValue, 11u);
    EXPECT_EQ(hits[aFirst ? 1 : 0].body, b);
    EXPECT_EQ(hits[aFirst ? 1 : 0].userValue, 44u);

    // The box at x 5 is on layer 1 and the mask holds only layer 4. The call must also clear the
    // two hits left from before.
    EXPECT_EQ(world.OverlapSphere({5.0f, 0.0f, 0.0f}, 0.1f, LayerBit(4), false, hits), 0u);
    EXPECT_TRUE(hits.empty());
}

TEST(SphereQueryTest, ANegativeRadiusOverlapsNothing) {
    PhysicsWorld world;
    AddBox(world, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    // The centre is inside the cube, so treating the radius as 0 or as 1 would report an overlap.
    EXPECT_FALSE(world.CheckSphere({0.0f, 0.0f, 0.0f}, -1.0f, AllLayers));
    EXPECT_TRUE(world.OverlapSphere({0.0f, 0.0f, 0.0f}, -1.0f, AllLayers).empty());
}

// The player's ground check: a 0.4 m sphere 0.5 m below the body's origin, against the ground
// layers only, so the player's own capsule (on another layer) never counts. It reaches 0.9 m
// below the origin, so the capsule here is 1.6 m tall with its origin in the middle.
class GroundCheckTest : public testing::Test {
protected:
    // With the origin at y 0.8 the sphere's centre is at 0.3 and its lowest point at -0.1, just
    // into the floor. With the origin at y 2 the lowest point is 1.1, clear of it.
    bool Grounded() const {
        return world.CheckSphere(world.Position(player) + glm::vec3(0.0f, -1.0f, 0.0f) * 0.5f, 0.4f, groundMask);
    }

    static constexpr int GroundLayer = 6;
    static constexpr int PlayerLayer = 9;
    static constexpr LayerBits groundMask = LayerBit(GroundLayer);
    PhysicsWorld world;
    BodyId floor = test::AddFloor(world, GroundLayer);
    // Built by a lambda called on the spot, because the description needs changes before it is
    // added. It runs after world and floor are initialised, and the capsule starts with its lower
    // end at exactly y 0.
    BodyId player = [this] {
        BodyDesc desc = test::PlayerDesc({0.0f, 0.8f, 0.0f});
        desc.shape = CapsuleShape{0.4f, 1.6f};
        desc.layer = PlayerLayer;
        return world.AddBody(desc);
    }();
};

TEST_F(GroundCheckTest, StandingOnTheFloorIsGroundedAndAirborneIsNot) {
    test::StepFor(world, 5);
    EXPECT_TRUE(Grounded());
    // The check right after this uses the new position without a step in between.
    world.SetPosition(player, {0.0f, 2.0f, 0.0f});
    EXPECT_FALSE(Grounded());
}

TEST_F(GroundCheckTest, TheFloorOffTheMaskDoesNotGround) {
    // A single step from rest lowers the player by at most about 0.004, so the sphere would still
    // reach the floor. The mask alone makes the answer false.
    world.SetLayer(floor, 0);
    test::StepFor(world, 1);
    EXPECT_FALSE(Grounded());
}

}  // namespace
}  // namespace engine
