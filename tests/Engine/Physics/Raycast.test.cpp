/*
 * Checks what a ray through a PhysicsWorld reports: which body comes first, how the layer mask and
 * the trigger flag filter it, and which rays find nothing or are refused. The fixture tests share
 * one eye point and one interactable box ahead of it, and pick a target with a general ray
 * followed by an interactable-only ray. The mask tests run one row of boxes against a table of
 * masks; the remaining tests build small worlds of their own. Nothing here calls Step, so each ray
 * must see bodies just as they were added, moved or removed.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "PhysicsTestBodies.h"

namespace engine {
namespace {

using test::AddBox;

constexpr int InteractableLayer = 8;
constexpr LayerBits Interactable = LayerBit(InteractableLayer);

// Looking along +z from the origin: an interactable box 2.5 m ahead, within a 3 m reach.
class LookRayTest : public testing::Test {
protected:
    // The player's target finding: the first body on the default ray layers must itself be
    // interactable; only then does a second ray against the interactable layers choose.
    std::optional<BodyRaycastHit> Target() const {
        const auto first = world.Raycast(eye, forward, reach, DefaultRaycastLayers);
        // Only a hit on another layer ends the search here. An empty first result goes on to the
        // second ray, whose own empty result is then returned.
        if (first && (Interactable & LayerBit(world.Layer(first->body))) == 0) return std::nullopt;
        return world.Raycast(eye, forward, reach, Interactable);
    }

    PhysicsWorld world;
    glm::vec3 eye{0.0f, 1.6f, 0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    float reach = 3.0f;
    // Centre z 2.75 less half extent 0.25 puts the near face at 2.5, inside the reach of 3. It
    // must be declared after world, because members are initialised in declaration order and
    // AddBox uses the world.
    BodyId voice = AddBox(world, {0.0f, 1.6f, 2.75f}, {0.25f, 0.25f, 0.25f}, InteractableLayer, 0.0f, 42);
};

TEST_F(LookRayTest, FindsTheInteractableInFront) {
    const auto target = Target();
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->body, voice);
    EXPECT_EQ(target->userValue, 42u);
    // Distance runs from the eye to the face that was hit, not to the body's centre at 2.75.
    EXPECT_NEAR(target->distance, 2.5f, 1e-3f);
    EXPECT_NEAR(target->point.z, 2.5f, 1e-3f);
    EXPECT_NEAR(target->point.y, 1.6f, 1e-3f);
    EXPECT_NEAR(target->normal.z, -1.0f, 1e-4f);
}

TEST_F(LookRayTest, AWallInFrontBlocksIt) {
    // The near face is at 1.5 - 0.1 = 1.4, and the wall spans y 0 to 3, so it covers the eye
    // height of 1.6.
    const BodyId wall = AddBox(world, {0.0f, 1.5f, 1.5f}, {2.0f, 1.5f, 0.1f});
    const auto first = world.Raycast(eye, forward, reach, DefaultRaycastLayers);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->body, wall);
    EXPECT_NEAR(first->distance, 1.4f, 1e-3f);
    // The interactable-only ray passes the wall, which is why the first ray must decide.
    const auto second = world.Raycast(eye, forward, reach, Interactable);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->body, voice);
    EXPECT_FALSE(Target().has_value());
}

TEST_F(LookRayTest, AWallBehindDoesNotBlockIt) {
    // The near face is at 3.4, behind the box and also past the 3 m reach.
    AddBox(world, {0.0f, 1.5f, 3.5f}, {2.0f, 1.5f, 0.1f});
    const auto target = Target();
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->body, voice);
}

TEST_F(LookRayTest, AnIgnoreRaycastBodyInFrontDoesNotBlockIt) {
    // Same wall as in the blocking test; only the layer differs, so the layer alone lets the ray
    // through.
    AddBox(world, {0.0f, 1.5f, 1.5f}, {2.0f, 1.5f, 0.1f}, IgnoreRaycastLayer);
    const auto target = Target();
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->body, voice);
}

TEST_F(LookRayTest, ATriggerInFrontDoesNotBlockIt) {
    BodyDesc zone;
    // The zone fills z 0.5 to 1.5: the eye is outside it and the box lies behind it. Once triggers
    // are asked for, it is therefore the closest hit.
    zone.shape = BoxShape{{2.0f, 1.5f, 0.5f}};
    zone.position = {0.0f, 1.5f, 1.0f};
    zone.isTrigger = true;
    const BodyId trigger = world.AddBody(zone);
    ASSERT_TRUE(Target().has_value());
    EXPECT_EQ(Target()->body, voice);

    const auto withTriggers = world.Raycast(eye, forward, reach, DefaultRaycastLayers, /*queryTriggers=*/true);
    ASSERT_TRUE(withTriggers.has_value());
    EXPECT_EQ(withTriggers->body, trigger);
}

TEST_F(LookRayTest, NothingBeyondReach) {
    // Ends 0.1 short of the near face at 2.5.
    reach = 2.4f;
    EXPECT_FALSE(Target().has_value());
}

// The camera sits inside the player's own capsule, which must not hide everything.
TEST_F(LookRayTest, TheBodyTheRayStartsInIsNotHit) {
    // The capsule spans y 0 to 2. Its upper cap centre is at y 1.5, so the eye at 1.6 is only 0.1
    // from it, well within the 0.5 radius.
    BodyDesc player = test::PlayerDesc({0.0f, 1.0f, 0.0f});
    world.AddBody(player);
    const auto target = Target();
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->body, voice);
}

TEST_F(LookRayTest, SeesABodyMovedSinceTheLastStep) {
    // Moves the box 5 m sideways off the ray. No step follows, so the query has to pick up the new
    // position by itself.
    world.SetPosition(voice, {5.0f, 1.6f, 2.75f});
    EXPECT_FALSE(Target().has_value());
    world.SetPosition(voice, {0.0f, 1.6f, 2.75f});
    EXPECT_TRUE(Target().has_value());
}

TEST_F(LookRayTest, ARemovedBodyIsNotHit) {
    world.RemoveBody(voice);
    // AllLayers rules out the mask as the reason for the miss.
    EXPECT_FALSE(world.Raycast(eye, forward, reach, AllLayers).has_value());
}

struct MaskCase {
    const char* name;
    LayerBits mask;
    int expectedLayer;  // -1: no hit
    friend void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }
};

class RaycastMaskTest : public testing::TestWithParam<MaskCase> {};

// Bodies one behind the other along +x on layers 0, 2, 8 and 31.
TEST_P(RaycastMaskTest, HitsTheClosestBodyOnTheMask) {
    PhysicsWorld world;
    // The boxes stand at x 2, 4, 6 and 8 in this order, so the expected layer is the first one in
    // the list that the mask contains.
    const int layers[] = {0, 2, 8, 31};
    for (int i = 0; i < 4; ++i)
        AddBox(world, {2.0f + 2.0f * static_cast<float>(i), 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, layers[i]);
    const auto hit = world.Raycast({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 20.0f, GetParam().mask);
    // Returns before the code below reads the body of an empty result.
    if (GetParam().expectedLayer < 0) {
        EXPECT_FALSE(hit.has_value());
        return;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(world.Layer(hit->body), GetParam().expectedLayer);
}

// In the second case the mask drops layer 0 by hand and the default mask leaves out layer 2, so
// the box on layer 8 is the first one left.
INSTANTIATE_TEST_SUITE_P(Masks, RaycastMaskTest,
                         testing::Values(MaskCase{"AllLayers", AllLayers, 0},
                                         MaskCase{"DefaultSkipsIgnoreRaycast", DefaultRaycastLayers & ~LayerBit(0), 8},
                                         MaskCase{"OnlyIgnoreRaycast", LayerBit(2), 2},
                                         MaskCase{"OnlyLayer31", LayerBit(31), 31},
                                         MaskCase{"TwoFarLayers", LayerBit(8) | LayerBit(31), 8},
                                         MaskCase{"EmptyMask", 0u, -1}, MaskCase{"UnusedLayer", LayerBit(5), -1}),
                         [](const testing::TestParamInfo<MaskCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

TEST(RaycastTest, DirectionNeedNotBeUnitLength) {
    PhysicsWorld world;
    AddBox(world, {0.0f, -0.5f, 0.0f}, {1.0f, 0.5f, 1.0f});
    // The direction has length 10, yet both the length limit of 5 and the reported distance of 4
    // are in world units, not multiples of the direction.
    const auto hit = world.Raycast({0.0f, 4.0f, 0.0f}, {0.0f, -10.0f, 0.0f}, 5.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 4.0f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
}

TEST(RaycastTest, DegenerateRaysHitNothing) {
    PhysicsWorld world;
    AddBox(world, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    EXPECT_FALSE(world.Raycast({0.0f, 3.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 10.0f).has_value());
    EXPECT_FALSE(world.Raycast({0.0f, 3.0f, 0.0f}, {0.0f, 1e-6f, 0.0f}, 10.0f).has_value());
    // The direction is good and the top face is only 2 below the start, so the zero length alone
    // causes the miss. The negative length below works the same way.
    EXPECT_FALSE(world.Raycast({0.0f, 3.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 0.0f).has_value());
    EXPECT_FALSE(world.Raycast({0.0f, 3.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, -5.0f).has_value());
    // An infinite length is an error, not a request for an unlimited ray.
    EXPECT_THROW(world.Raycast({0.0f, 3.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, std::numeric_limits<float>::infinity()),
                 ArgumentOutOfRangeException);
}

TEST(RaycastTest, HitsARotatedShapeWithACentreOffset) {
    PhysicsWorld world;
    BodyDesc desc;
    desc.shape = BoxShape{{0.5f, 0.5f, 0.5f}};
    desc.center = {2.0f, 0.0f, 0.0f};
    desc.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));  // +x turns to -z
    const BodyId body = world.AddBody(desc);
    // Position gives the body's origin, which the shape's centre offset does not move.
    EXPECT_NEAR(glm::length(world.Position(body)), 0.0f, 1e-5f);

    // The offset turns with the body: (2, 0, 0) becomes (0, 0, -2), so a ray straight down at z -2
    // meets the top face at y 0.5. The last ray checks that nothing is left at the unrotated
    // place.
    const auto hit = world.Raycast({0.0f, 5.0f, -2.0f}, {0.0f, -1.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->body, body);
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-3f);
    EXPECT_FALSE(world.Raycast({2.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f).has_value());
}

}  // namespace
}  // namespace engine
