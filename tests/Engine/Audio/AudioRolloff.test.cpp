/*
 * Checks the distance gain as a table of single calls, covering the clamped ends and odd settings.
 */
#include "Engine/Audio/AudioRolloff.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct RolloffCase {
    const char* what;
    float distance, minDistance, maxDistance, gain;
};

// The gain is the min distance divided by the distance, after the distance is held between min and
// max: 30 with a min of 3 gives 3/30 = 0.1, and 5000 with a max of 500 gives 1/500.
TEST(AudioRolloff, InverseDistanceClampedToMinAndMax) {
    const RolloffCase cases[] = {
        {"at the listener", 0.0f, 1.0f, 500.0f, 1.0f},
        {"inside min distance", 0.5f, 1.0f, 500.0f, 1.0f},
        {"at min distance", 1.0f, 1.0f, 500.0f, 1.0f},
        {"twice min distance", 2.0f, 1.0f, 500.0f, 0.5f},
        {"ten times a larger min", 30.0f, 3.0f, 500.0f, 0.1f},
        {"at max distance", 500.0f, 1.0f, 500.0f, 1.0f / 500.0f},
        {"beyond max keeps the max gain", 5000.0f, 1.0f, 500.0f, 1.0f / 500.0f},
        {"max below min: min wins", 10.0f, 4.0f, 2.0f, 1.0f},
        {"zero min is silent away from the listener", 3.0f, 0.0f, 500.0f, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(InverseDistanceClampedGain(c.distance, c.minDistance, c.maxDistance), c.gain, 1e-6f) << c.what;
    }
}

}  // namespace
}  // namespace engine
