/*
 * Checks how bodies move when a PhysicsWorld is stepped: gravity, force modes, drag, contacts,
 * frozen rotation, static and kinematic bodies, and scaling. Most tests add bodies, set a velocity
 * or force, advance by fixed 0.02 s steps and compare the result with a value worked out by hand.
 * Many switch gravity off so that a single effect is left to measure. The player fixture repeats
 * one movement step, while the two scaling tests that never step measure the shape with rays
 * instead.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "PhysicsTestBodies.h"

namespace engine {
namespace {

using test::FixedStep;
using test::StepFor;

// The default mass of 1 lets the ball move. With a radius of 0.5 it rests on a floor at y 0 when
// its centre is at y 0.5.
BodyId AddBall(PhysicsWorld& world, glm::vec3 position, float mass = 1.0f) {
    BodyDesc desc;
    desc.shape = SphereShape{0.5f};
    desc.position = position;
    desc.mass = mass;
    return world.AddBody(desc);
}

TEST(RigidBodyTest, GravityPullsABodyDownOneExactStepAtATime) {
    PhysicsWorld world;
    const BodyId ball = AddBall(world, {0.0f, 100.0f, 0.0f});
    StepFor(world, 50);
    // Semi-implicit Euler, one step of dt per call: v_n = g n dt, y_n = y0 + g dt² n (n + 1) / 2.
    EXPECT_NEAR(world.LinearVelocity(ball).y, -9.81f, 1e-3f);
    // After 50 steps, or 1 s, the drop is 9.81 × 0.0004 × 1275 = 5.003. The continuous formula
    // gives 4.905, so the tolerance is tight enough to notice a step that is split up or
    // integrated differently.
    EXPECT_NEAR(world.Position(ball).y, 100.0f - 9.81f * FixedStep * FixedStep * 50 * 51 / 2, 1e-3f);
    EXPECT_FLOAT_EQ(world.Position(ball).x, 0.0f);
}

TEST(RigidBodyTest, GravityCanBeChanged) {
    PhysicsWorld world({0.0f, 0.0f, 0.0f});
    const BodyId ball = AddBall(world, {0.0f, 0.0f, 0.0f});
    StepFor(world, 10);
    EXPECT_EQ(world.Position(ball), glm::vec3(0.0f));
    // The ball has rested for ten steps by now, so the new gravity must also reach a body that has
    // not been moving.
    world.SetGravity({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(world.Gravity(), glm::vec3(1.0f, 0.0f, 0.0f));
    world.Step(FixedStep);
    // Gravity 1 for one 0.02 s step gives a velocity of 0.02.
    EXPECT_NEAR(world.LinearVelocity(ball).x, FixedStep, 1e-6f);
}

struct ForceCase {
    ForceMode mode;
    float velocityAfterStep;  // of a 2 kg body pushed with 10 along x, one 0.02 s step
    friend void PrintTo(const ForceCase& c, std::ostream* os) { *os << EnumName(c.mode); }
};

class ForceModeTest : public testing::TestWithParam<ForceCase> {};

TEST_P(ForceModeTest, ChangesVelocityAsTheModeSays) {
    PhysicsWorld world({0.0f, 0.0f, 0.0f});
    const BodyId ball = AddBall(world, {0.0f, 0.0f, 0.0f}, 2.0f);
    world.AddForce(ball, {10.0f, 0.0f, 0.0f}, GetParam().mode);
    world.Step(FixedStep);
    EXPECT_NEAR(world.LinearVelocity(ball).x, GetParam().velocityAfterStep, 1e-5f);
    // Forces last one step; impulses and velocity changes happen once.
    world.Step(FixedStep);
    // No force is added before this second step. A force that was kept would raise the Force case
    // from 0.1 to 0.2.
    EXPECT_NEAR(world.LinearVelocity(ball).x, GetParam().velocityAfterStep, 1e-5f);
}

// The 2 kg mass keeps the four results apart: 0.1, 0.2, 5 and 10. Force and Impulse divide by the
// mass, while Force and Acceleration are also multiplied by the step time.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         testing::Values(ForceCase{ForceMode::Force, 10.0f / 2.0f * 0.02f},
                                         ForceCase{ForceMode::Acceleration, 10.0f * 0.02f},
                                         ForceCase{ForceMode::Impulse, 10.0f / 2.0f},
                                         ForceCase{ForceMode::VelocityChange, 10.0f}),
                         [](const testing::TestParamInfo<ForceCase>& testInfo) {
                             return EnumName(testInfo.param.mode);
                         });

TEST(RigidBodyTest, DragSlowsByOneOverOnePlusDragTimesDtEachStep) {
    PhysicsWorld world({0.0f, 0.0f, 0.0f});
    BodyDesc desc;
    desc.shape = SphereShape{0.5f};
    desc.mass = 1.0f;
    desc.drag = 2.0f;
    const BodyId ball = world.AddBody(desc);
    world.SetLinearVelocity(ball, {10.0f, 0.0f, 0.0f});
    StepFor(world, 10);
    // Each step divides the velocity by 1 + 2 × 0.02 = 1.04, so ten steps take 10 down to about
    // 6.76.
    EXPECT_NEAR(world.LinearVelocity(ball).x, 10.0f / std::pow(1.0f + 2.0f * FixedStep, 10.0f), 1e-3f);
}

// The player moves by having its horizontal velocity set every fixed step, keeping the
// vertical part, with an extra 20 units/s² down while grounded.
class PlayerMoveTest : public testing::Test {
protected:
    // The current velocity is read first so that its vertical part, which holds the effect of
    // gravity and floor contact, survives the overwrite. The extra push must be added again on
    // every call because an acceleration lasts only one step.
    void MoveStep(glm::vec3 horizontal) {
        const glm::vec3 v = world.LinearVelocity(player);
        world.SetLinearVelocity(player, {horizontal.x, v.y, horizontal.z});
        world.AddForce(player, {0.0f, -20.0f, 0.0f}, ForceMode::Acceleration);
        world.Step(FixedStep);
    }

    // The order matters: floor and player are added to the world by their initialisers, so the
    // world must be constructed first.
    PhysicsWorld world;
    BodyId floor = test::AddFloor(world);
    BodyId player = world.AddBody(test::PlayerDesc());
};

TEST_F(PlayerMoveTest, SetVelocityMovesTheExpectedDistanceAndStopsAtOnce) {
    // Lets the capsule settle on the floor, so that the start height is its resting height.
    for (int i = 0; i < 10; ++i) MoveStep({0.0f, 0.0f, 0.0f});
    const glm::vec3 start = world.Position(player);
    for (int i = 0; i < 50; ++i) MoveStep({5.0f, 0.0f, -2.0f});
    const glm::vec3 moved = world.Position(player) - start;
    EXPECT_NEAR(moved.x, 5.0f, 0.05f);  // 1 s at 5 units/s
    EXPECT_NEAR(moved.z, -2.0f, 0.02f);
    EXPECT_NEAR(moved.y, 0.0f, 0.02f);  // neither sinks into nor hops off the floor

    const glm::vec3 before = world.Position(player);
    // One step with zero horizontal velocity must leave x and z where they were: the velocity is
    // replaced, not slowed down, so there is nothing to coast on.
    MoveStep({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(world.Position(player).x, before.x, 1e-4f);
    EXPECT_NEAR(world.Position(player).z, before.z, 1e-4f);
}

TEST_F(PlayerMoveTest, AnImpulseJumpRisesAndLandsAgain) {
    for (int i = 0; i < 10; ++i) MoveStep({0.0f, 0.0f, 0.0f});
    const float standing = world.Position(player).y;
    world.AddForce(player, {0.0f, 5.0f, 0.0f}, ForceMode::Impulse);
    // An impulse of 5 on a mass of 1 shows up as a velocity of 5 at once, before any step.
    EXPECT_NEAR(world.LinearVelocity(player).y, 5.0f, 1e-4f);
    float peak = standing;
    for (int i = 0; i < 100; ++i) {
        // Steps the world directly instead of through MoveStep, so only normal gravity acts on the
        // jump. The flight takes about 2 × 5 / 9.81 = 1.02 s, and 100 steps cover 2 s, which
        // leaves time to land.
        world.Step(FixedStep);
        peak = std::max(peak, world.Position(player).y);
    }
    // v² / 2g = 1.27 m, a little less in discrete steps.
    EXPECT_GT(peak - standing, 1.15f);
    EXPECT_LT(peak - standing, 1.30f);
    EXPECT_NEAR(world.Position(player).y, standing, 0.02f);
}

struct PushCase {
    const char* name;
    bool freezeRotation;
    bool staysUpright;
    friend void PrintTo(const PushCase& c, std::ostream* os) { *os << c.name; }
};

class FrozenRotationTest : public testing::TestWithParam<PushCase> {};

// A heavy ball hits a standing capsule near its top.
TEST_P(FrozenRotationTest, APushTipsOnlyAnUnfrozenBody) {
    PhysicsWorld world;
    test::AddFloor(world);
    BodyDesc desc = test::PlayerDesc();
    desc.freezeRotation = GetParam().freezeRotation;
    // PlayerDesc switches friction off. Both cases get the same friction here, so freezeRotation
    // remains the only difference between them.
    desc.friction = 0.5f;
    const BodyId capsule = world.AddBody(desc);
    // The ball flies at y 1.8, about 0.8 above the capsule's middle, so the hit turns the capsule
    // as well as pushing it. The gap of roughly 2 m closes in about 7 steps at 15 units/s, well
    // within the 40 steps.
    const BodyId ball = AddBall(world, {-3.0f, 1.8f, 0.0f}, 5.0f);
    world.SetLinearVelocity(ball, {15.0f, 0.0f, 0.0f});
    StepFor(world, 40);

    const glm::quat rotation = world.Rotation(capsule);
    // The y part of the turned up vector is the cosine of the tilt. Rounding can carry it slightly
    // past 1, where acos would return NaN, hence the clamp.
    const float tiltDegrees = glm::degrees(std::acos(std::clamp((rotation * glm::vec3(0, 1, 0)).y, -1.0f, 1.0f)));
    EXPECT_GT(world.Position(capsule).x, 0.1f);  // it was pushed either way
    if (GetParam().staysUpright) {
        // Compared exactly, since a frozen body must not drift even by a rounding error. The glm
        // constructor takes w first, so this is the identity rotation.
        EXPECT_EQ(rotation, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        EXPECT_EQ(world.AngularVelocity(capsule), glm::vec3(0.0f));
    } else {
        EXPECT_GT(tiltDegrees, 5.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FrozenRotationTest,
                         testing::Values(PushCase{"Frozen", true, true}, PushCase{"Free", false, false}),
                         [](const testing::TestParamInfo<PushCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

TEST(RigidBodyTest, SetRotationTurnsAFrozenBody) {
    PhysicsWorld world({0.0f, 0.0f, 0.0f});
    const BodyId player = world.AddBody(test::PlayerDesc());
    const glm::quat yaw = glm::angleAxis(glm::radians(30.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    // Freezing stops contacts and forces from turning the body, but a direct SetRotation still
    // applies and must survive the next step.
    world.SetRotation(player, yaw);
    world.Step(FixedStep);
    // The dot product of two unit quaternions is 1 when they are the same rotation.
    EXPECT_NEAR(glm::dot(world.Rotation(player), yaw), 1.0f, 1e-6f);
}

// The static case has no mass. The kinematic case has a mass of 3, so there it is the flag that
// holds the body still.
struct StillCase {
    const char* name;
    float mass;
    bool kinematic;
    friend void PrintTo(const StillCase& c, std::ostream* os) { *os << c.name; }
};

class NonDynamicBodyTest : public testing::TestWithParam<StillCase> {};

TEST_P(NonDynamicBodyTest, IgnoresVelocityForcesAndGravity) {
    PhysicsWorld world;
    BodyDesc desc;
    desc.position = {1.0f, 2.0f, 3.0f};
    desc.mass = GetParam().mass;
    desc.isKinematic = GetParam().kinematic;
    const BodyId body = world.AddBody(desc);
    world.SetLinearVelocity(body, {5.0f, 0.0f, 0.0f});
    // Velocity and impulse calls on such a body are accepted without an exception and leave its
    // position exactly unchanged.
    world.AddForce(body, {0.0f, 100.0f, 0.0f}, ForceMode::Impulse);
    StepFor(world, 10);
    EXPECT_EQ(world.Position(body), glm::vec3(1.0f, 2.0f, 3.0f));
}

INSTANTIATE_TEST_SUITE_P(Cases, NonDynamicBodyTest,
                         testing::Values(StillCase{"Static", 0.0f, false}, StillCase{"Kinematic", 3.0f, true}),
                         [](const testing::TestParamInfo<StillCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

// A kinematic body moved by SetPosition carries the velocity of its move into contacts.
TEST(RigidBodyTest, AMovedKinematicBodyPushesADynamicOne) {
    PhysicsWorld world({0.0f, 0.0f, 0.0f});
    BodyDesc pusherDesc;
    pusherDesc.isKinematic = true;
    pusherDesc.position = {-1.2f, 0.0f, 0.0f};
    const BodyId pusher = world.AddBody(pusherDesc);
    const BodyId ball = AddBall(world, {0.0f, 0.0f, 0.0f});
    for (int i = 1; i <= 20; ++i) {
        // Moving 0.05 per 0.02 s step amounts to 2.5 units/s. Starting at i = 1 puts a move before
        // the first step, and the last one leaves the pusher at x -0.2.
        world.SetPosition(pusher, {-1.2f + 0.05f * static_cast<float>(i), 0.0f, 0.0f});
        world.Step(FixedStep);
    }
    // There is no gravity and no force on the ball, so only contact with the pusher can have moved
    // it.
    EXPECT_GT(world.Position(ball).x, 0.3f);
}

TEST(RigidBodyTest, CrouchingScalesTheCapsuleHeightAboutTheOrigin) {
    PhysicsWorld world;
    BodyDesc desc = test::PlayerDesc({0.0f, 0.0f, 0.0f});
    desc.mass = 0.0f;
    const BodyId capsule = world.AddBody(desc);
    // Measures the height of the shape's top with a ray from above. A miss gives NaN, which fails
    // every EXPECT_NEAR instead of reading an empty result.
    const auto topAt = [&] {
        const auto hit = world.Raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 20.0f);
        return hit ? hit->point.y : std::numeric_limits<float>::quiet_NaN();
    };
    const auto sideAt = [&] {
        const auto hit = world.Raycast({5.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, 20.0f);
        return hit ? hit->point.x : std::numeric_limits<float>::quiet_NaN();
    };
    EXPECT_NEAR(topAt(), 1.0f, 1e-3f);
    world.SetScale(capsule, {1.0f, 0.5f, 1.0f});
    EXPECT_EQ(world.Scale(capsule), glm::vec3(1.0f, 0.5f, 1.0f));
    EXPECT_NEAR(topAt(), 0.5f, 1e-3f);   // 2 m tall becomes 1 m tall
    EXPECT_NEAR(sideAt(), 0.5f, 1e-3f);  // the radius stays
    EXPECT_EQ(world.Position(capsule), glm::vec3(0.0f));
    // The scaled height of 0.5 is less than the width of 1, so the height is held at the width.
    // That leaves a sphere of radius 0.5 with its top still at 0.5.
    world.SetScale(capsule, {1.0f, 0.25f, 1.0f});  // shorter than its width: a sphere
    EXPECT_NEAR(topAt(), 0.5f, 1e-3f);
    // Scaling x by 2 doubles the radius to 1. The 2 m height then equals the width, so the top
    // stays at 1.
    world.SetScale(capsule, {2.0f, 1.0f, 1.0f});
    EXPECT_NEAR(sideAt(), 1.0f, 1e-3f);
    EXPECT_NEAR(topAt(), 1.0f, 1e-3f);
}

TEST(RigidBodyTest, ScaleAppliesToTheShapeAndItsCentre) {
    PhysicsWorld world;
    BodyDesc desc;
    desc.shape = BoxShape{{0.5f, 0.5f, 0.5f}};
    desc.center = {0.0f, 1.0f, 0.0f};
    desc.scale = {1.0f, 2.0f, 1.0f};
    const BodyId box = world.AddBody(desc);
    const auto hit = world.Raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 20.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->point.y, 3.0f, 1e-3f);  // centre at y 2, half height 1
    EXPECT_EQ(world.Position(box), glm::vec3(0.0f));
}

TEST(RigidBodyTest, ACrouchingPlayerKeepsStandingOnTheFloor) {
    PhysicsWorld world;
    test::AddFloor(world);
    const BodyId player = world.AddBody(test::PlayerDesc());
    StepFor(world, 5);
    float height = 1.0f;
    for (int i = 0; i < 100; ++i) {
        // Each step closes a fifth of the remaining gap to 0.5: 1, 0.9, 0.82 and so on. After 100
        // steps the height is practically 0.5.
        height += (0.5f - height) * std::clamp(FixedStep * 10.0f, 0.0f, 1.0f);
        // The capsule shrinks about its origin, which lifts its lower end off the floor, so the
        // body has to sink a little after each change.
        world.SetScale(player, {1.0f, height, 1.0f});
        world.Step(FixedStep);
    }
    // Half height 0.5: the origin settles 0.5 above the floor, not through it.
    EXPECT_NEAR(world.Position(player).y, 0.5f, 0.03f);
}

// More touching pairs than the world keeps ready-made contact records for: the ones past
// them must collide all the same.
TEST(RigidBodyTest, NineHundredBallsAllComeToRestOnTheFloor) {
    PhysicsWorld world;
    test::AddFloor(world);
    std::vector<BodyId> balls;
    // Centres are 1.5 apart and the balls 1 wide, so neighbours never touch at the start and each
    // ball needs its own contact with the floor. The grid runs from -22 to 21.5, well inside the
    // slab's ±50.
    for (int x = 0; x < 30; ++x)
        for (int z = 0; z < 30; ++z)
            balls.push_back(
                AddBall(world, {static_cast<float>(x) * 1.5f - 22.0f, 0.8f, static_cast<float>(z) * 1.5f - 22.0f}));
    StepFor(world, 100);
    for (std::size_t i = 0; i < balls.size(); ++i) {
        SCOPED_TRACE("ball " + std::to_string(i));
        // The assertion stops at the first ball that is out of place, and the trace above names
        // it.
        ASSERT_NEAR(world.Position(balls[i]).y, 0.5f, 0.05f);
    }
}

TEST(RigidBodyTest, StepRejectsNegativeAndNonFiniteDt) {
    PhysicsWorld world;
    const BodyId ball = AddBall(world, {0.0f, 10.0f, 0.0f});
    // A step of zero is allowed and leaves the ball where it is; the negative, NaN and infinite
    // values below throw.
    world.Step(0.0f);
    EXPECT_EQ(world.Position(ball), glm::vec3(0.0f, 10.0f, 0.0f));
    EXPECT_THROW(world.Step(-0.02f), ArgumentOutOfRangeException);
    EXPECT_THROW(world.Step(std::numeric_limits<float>::quiet_NaN()), ArgumentOutOfRangeException);
    EXPECT_THROW(world.Step(std::numeric_limits<float>::infinity()), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace engine
