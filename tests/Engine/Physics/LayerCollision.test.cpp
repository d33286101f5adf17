/*
 * Checks which bodies push on each other, by letting a box fall or rest and looking at its height
 * afterwards. The top of the floor is at y = 0 and the box is 1 m high, so a held box has its
 * centre at 0.5, while one below -1 has passed through. The rules come from the world's layer
 * matrix, the layer of each body and the trigger flag; the later tests change the matrix or the
 * layer while the bodies touch.
 */
#include <string>

#include <gtest/gtest.h>

#include "Engine/Physics/PhysicsWorld.h"
#include "PhysicsTestBodies.h"

namespace engine {
namespace {

using test::AddBox;
using test::StepFor;

struct PairCase {
    const char* name;
    int floorLayer;
    int boxLayer;
    int offA, offB;  // the pair set not to collide, -1 for none
    bool rests;
    friend void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }
};

class LayerCollisionTest : public testing::TestWithParam<PairCase> {};

// A box dropped from 1 m onto a floor either rests on it (centre at 0.5) or falls through.
TEST_P(LayerCollisionTest, ABoxRestsOnTheFloorUnlessTheirLayersDoNotCollide) {
    const PairCase& c = GetParam();
    PhysicsWorld world;
    // Layer 0 is a real layer and may be the first of the pair, so only a negative value means
    // that nothing is switched off.
    if (c.offA >= 0) world.SetLayerCollision(c.offA, c.offB, false);
    test::AddFloor(world, c.floorLayer);
    const BodyId box = AddBox(world, {0.0f, 1.5f, 0.0f}, {0.5f, 0.5f, 0.5f}, c.boxLayer, 1.0f);
    StepFor(world, 60);
    if (c.rests)
        EXPECT_NEAR(world.Position(box).y, 0.5f, 0.02f);
    else
        EXPECT_LT(world.Position(box).y, -1.0f);
}

// Some cases switch off a pair that is not the one under test: with 3 and 4 off, a box on layer 5
// must still rest on a floor on layer 3.
INSTANTIATE_TEST_SUITE_P(
    Pairs, LayerCollisionTest,
    testing::Values(PairCase{"SameLayerByDefault", 0, 0, -1, -1, true},
                    PairCase{"DifferentLayersByDefault", 3, 4, -1, -1, true}, PairCase{"PairOff", 3, 4, 3, 4, false},
                    PairCase{"PairOffGivenTheOtherWay", 3, 4, 4, 3, false},
                    PairCase{"HighestLayerOff", 0, 31, 31, 0, false},
                    PairCase{"HighestLayerCollides", 31, 31, 0, 31, true}, PairCase{"OtherPairOff", 3, 5, 3, 4, true},
                    PairCase{"OwnLayerOff", 3, 3, 3, 3, false}),
    [](const testing::TestParamInfo<PairCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(LayerCollisionTest, ChangingTheMatrixAffectsBodiesAlreadyTouching) {
    PhysicsWorld world;
    test::AddFloor(world, 3);
    const BodyId box = AddBox(world, {0.0f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.5f}, 4, 1.0f);
    StepFor(world, 20);
    // The box must really be resting first, otherwise falling later would prove nothing about an
    // existing contact.
    ASSERT_NEAR(world.Position(box).y, 0.5f, 0.02f);
    world.SetLayerCollision(3, 4, false);
    EXPECT_FALSE(world.Collisions().Collides(4, 3));
    StepFor(world, 40);
    EXPECT_LT(world.Position(box).y, -1.0f);
}

TEST(LayerCollisionTest, MovingABodyToAnotherLayerAppliesThatLayersRules) {
    PhysicsWorld world;
    world.SetLayerCollision(3, 7, false);
    test::AddFloor(world, 3);
    const BodyId box = AddBox(world, {0.0f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.5f}, 4, 1.0f);
    StepFor(world, 20);
    ASSERT_NEAR(world.Position(box).y, 0.5f, 0.02f);
    world.SetLayer(box, 7);
    EXPECT_EQ(world.Layer(box), 7);
    StepFor(world, 40);
    EXPECT_LT(world.Position(box).y, -1.0f);
}

TEST(LayerCollisionTest, NothingCollidesWithATrigger) {
    PhysicsWorld world;
    BodyDesc zone;
    zone.shape = BoxShape{{50.0f, 0.5f, 50.0f}};
    // The zone's top is at y = 0, where a solid floor would hold the box at 0.5.
    zone.position = {0.0f, -0.5f, 0.0f};
    zone.isTrigger = true;
    world.AddBody(zone);
    const BodyId box = AddBox(world, {0.0f, 1.5f, 0.0f}, {0.5f, 0.5f, 0.5f}, 0, 1.0f);
    StepFor(world, 60);
    EXPECT_LT(world.Position(box).y, -1.0f);
}

}  // namespace
}  // namespace engine
