/*
 * Checks that drawn numbers stay in their ranges and that a seed replays its sequence. The
 * generator's state is static, so each test seeds it before drawing.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Random.h"

namespace {

TEST(Random, RangesKeepTheirEnds) {
    engine::Random::InitState(7);
    bool sawLow = false, sawHigh = false;
    // With three possible integers, 20000 draws make missing an end practically impossible, and
    // the fixed seed repeats the same run.
    for (int i = 0; i < 20000; ++i) {
        int n = engine::Random::Range(2, 5);  // 2, 3 or 4
        ASSERT_GE(n, 2);
        ASSERT_LT(n, 5);
        sawLow |= n == 2;
        sawHigh |= n == 4;
        float f = engine::Random::Range(5.0f, 10.0f);
        ASSERT_GE(f, 5.0f);
        ASSERT_LE(f, 10.0f);
        float v = engine::Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty integer range gives its low end.
    EXPECT_EQ(engine::Random::Range(3, 3), 3);
}

TEST(Random, SameSeedSameSequence) {
    engine::Random::InitState(42);
    std::vector<int> first(10);
    for (int& value : first) value = engine::Random::Range(0, 1000);
    engine::Random::InitState(42);
    for (int value : first) EXPECT_EQ(engine::Random::Range(0, 1000), value);
}

}  // namespace
