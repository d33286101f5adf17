/*
 * Checks that a body's id stays meaningful while bodies come and go. Each test builds its own
 * PhysicsWorld, adds bodies and reads them back through their ids, so no state passes between
 * tests. With an id that names no living body, IsValid and RemoveBody return false, while reading
 * or changing the body throws InvalidOperationException.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "PhysicsTestBodies.h"

namespace engine {
namespace {

TEST(BodyLifetimeTest, ADefaultIdNamesNothing) {
    PhysicsWorld world;
    test::AddFloor(world);
    EXPECT_FALSE(world.IsValid(BodyId{}));
    EXPECT_FALSE(world.RemoveBody(BodyId{}));
    EXPECT_THROW(world.Position(BodyId{}), InvalidOperationException);
}

TEST(BodyLifetimeTest, EveryCopyReadsInvalidOnceRemovedEvenAfterTheSlotIsReused) {
    PhysicsWorld world;
    const BodyId first = test::AddBox(world, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 0, 0.0f, 1);
    const BodyId copy = first;
    EXPECT_EQ(world.BodyCount(), 1u);
    EXPECT_TRUE(world.RemoveBody(first));
    EXPECT_FALSE(world.IsValid(copy));
    EXPECT_FALSE(world.RemoveBody(copy));
    EXPECT_EQ(world.BodyCount(), 0u);

    const BodyId second = test::AddBox(world, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 0, 0.0f, 2);
    EXPECT_EQ(second.index, first.index);  // the slot is reused...
    EXPECT_NE(second, first);              // ...under a new generation
    EXPECT_FALSE(world.IsValid(first));
    EXPECT_TRUE(world.IsValid(second));
    EXPECT_EQ(world.UserValue(second), 2u);
    EXPECT_THROW(world.UserValue(first), InvalidOperationException);
    EXPECT_THROW(world.SetLinearVelocity(first, {1.0f, 0.0f, 0.0f}), InvalidOperationException);
}

TEST(BodyLifetimeTest, RemovingOneBodyLeavesTheOthersAlone) {
    PhysicsWorld world;
    const BodyId a = test::AddBox(world, {0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, 0, 0.0f, 10);
    const BodyId b = test::AddBox(world, {3.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, 0, 0.0f, 20);
    world.RemoveBody(a);
    EXPECT_TRUE(world.IsValid(b));
    // With the first box gone, the ray passes x = -0.5, where its face was, and first meets the
    // other box at x = 2.5. A shape left behind would be hit first and give the wrong body.
    const auto hit = world.Raycast({-5.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 20.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->body, b);
    EXPECT_EQ(hit->userValue, 20u);
}

TEST(BodyLifetimeTest, UserValuesAndTriggerFlagReadBack) {
    PhysicsWorld world;
    BodyDesc desc;
    desc.isTrigger = true;
    // All 64 bits are set, so storing the value in anything narrower would change what is read
    // back.
    desc.userValue = 0xFFFF'FFFF'FFFF'FFFFu;
    const BodyId body = world.AddBody(desc);
    EXPECT_TRUE(world.IsTrigger(body));
    EXPECT_EQ(world.UserValue(body), 0xFFFF'FFFF'FFFF'FFFFu);
    world.SetUserValue(body, 7);
    EXPECT_EQ(world.UserValue(body), 7u);
}

TEST(BodyLifetimeTest, BadLayersAreRejected) {
    PhysicsWorld world;
    BodyDesc desc;
    desc.layer = 32;
    EXPECT_THROW(world.AddBody(desc), ArgumentOutOfRangeException);
    // 31 is the highest layer accepted; the refused change to -1 below must leave it in place.
    desc.layer = 31;
    const BodyId body = world.AddBody(desc);
    EXPECT_THROW(world.SetLayer(body, -1), ArgumentOutOfRangeException);
    EXPECT_EQ(world.Layer(body), 31);
}

}  // namespace
}  // namespace engine
