/*
 * Pins down which layers collide, read both pair by pair and as whole masks. A pair shows in the
 * masks of both its layers, so one SetCollision call has to change two masks, and Collides must
 * answer alike for either order. Comparing whole masks also catches a change that touches a layer
 * outside the pair.
 */
#include "Engine/Physics/CollisionMatrix.h"

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"

namespace engine {
namespace {

TEST(CollisionMatrixTest, EveryPairCollidesByDefault) {
    const CollisionMatrix matrix;
    for (int a = 0; a < LayerCount; ++a) {
        EXPECT_EQ(matrix.MaskOf(a), AllLayers) << "layer " << a;
        for (int b = 0; b < LayerCount; ++b) EXPECT_TRUE(matrix.Collides(a, b));
    }
}

TEST(CollisionMatrixTest, DisablingAPairClearsBothDirectionsAndNothingElse) {
    CollisionMatrix matrix;
    matrix.SetCollision(3, 31, false);
    EXPECT_FALSE(matrix.Collides(3, 31));
    EXPECT_FALSE(matrix.Collides(31, 3));
    EXPECT_EQ(matrix.MaskOf(3), AllLayers & ~LayerBit(31));
    EXPECT_EQ(matrix.MaskOf(31), AllLayers & ~LayerBit(3));
    EXPECT_EQ(matrix.MaskOf(0), AllLayers);

    matrix.SetCollision(31, 3, true);
    EXPECT_TRUE(matrix.Collides(3, 31));
    EXPECT_EQ(matrix.MaskOf(31), AllLayers);
}

TEST(CollisionMatrixTest, ALayerCanStopCollidingWithItself) {
    CollisionMatrix matrix;
    matrix.SetCollision(5, 5, false);
    EXPECT_FALSE(matrix.Collides(5, 5));
    // Both directions of this pair are the same bit, so the mask loses exactly one bit and layer 5
    // still meets the other 31 layers.
    EXPECT_EQ(matrix.MaskOf(5), AllLayers & ~LayerBit(5));
}

TEST(CollisionMatrixTest, LayersOutside0To31Throw) {
    CollisionMatrix matrix;
    EXPECT_THROW(matrix.SetCollision(-1, 0, false), ArgumentOutOfRangeException);
    EXPECT_THROW(matrix.SetCollision(0, 32, false), ArgumentOutOfRangeException);
    EXPECT_THROW((void)matrix.Collides(32, 0), ArgumentOutOfRangeException);
    EXPECT_THROW((void)matrix.MaskOf(-1), ArgumentOutOfRangeException);
}

TEST(LayersTest, DefaultRaycastLayersLeaveOutOnlyIgnoreRaycast) {
    // The XOR removes the bit because AllLayers has it set.
    static_assert(DefaultRaycastLayers == (AllLayers ^ LayerBit(IgnoreRaycastLayer)));
    EXPECT_EQ(IgnoreRaycastLayer, 2);
    EXPECT_EQ(DefaultRaycastLayers & LayerBit(2), 0u);
    EXPECT_NE(DefaultRaycastLayers & LayerBit(31), 0u);
}

}  // namespace
}  // namespace engine
