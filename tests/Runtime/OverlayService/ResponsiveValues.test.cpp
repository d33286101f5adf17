// The overlay's lengths for the reference portrait screen, a landscape screen (the height
// decides) and a narrow screen (the width decides).
#include "Runtime/OverlayService/ResponsiveValues.h"

#include <ostream>

#include <gtest/gtest.h>

namespace dorvane::VantorGames::OverlayService {
namespace {

// One test row: the first two numbers are the input and the rest are the expected results. The
// rows fill the struct by position, so a field added or moved here must be added or moved in them
// too. baseLeft centres the base width: (1080 - 800) / 2 = 140 on the reference screen and (1920 -
// 450) / 2 = 735 in landscape.
struct Screen {
    float width, height;
    float scaleRatio;
    int defaultPadding, defaultFontSize, headerFontSize;
    float baseWidth, baseHeight, baseLeft, baseSpacing;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Screen; a failing row then shows its size instead of raw bytes.
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.width << " x " << screen.height; }

class ResponsiveValuesOf : public ::testing::TestWithParam<Screen> {};

TEST_P(ResponsiveValuesOf, Screen) {
    const Screen& s = GetParam();
    const ResponsiveValues values(s.width, s.height);
    EXPECT_FLOAT_EQ(values.screenWidth, s.width);
    EXPECT_FLOAT_EQ(values.screenHeight, s.height);
    EXPECT_FLOAT_EQ(values.screenCenterX, s.width * 0.5f);
    EXPECT_FLOAT_EQ(values.screenCenterY, s.height * 0.5f);
    EXPECT_FLOAT_EQ(values.scaleRatio, s.scaleRatio);
    EXPECT_EQ(values.defaultPadding, s.defaultPadding);
    // The third side stays 0 while the other three take the padding.
    EXPECT_EQ(values.defaultPaddingRect, (engine::RectOffset{s.defaultPadding, s.defaultPadding, 0, s.defaultPadding}));
    EXPECT_EQ(values.defaultFontSize, s.defaultFontSize);
    EXPECT_EQ(values.headerFontSize, s.headerFontSize);
    EXPECT_FLOAT_EQ(values.baseWidth, s.baseWidth);
    EXPECT_FLOAT_EQ(values.halfBaseWidth, s.baseWidth * 0.5f);
    EXPECT_FLOAT_EQ(values.baseHeight, s.baseHeight);
    EXPECT_FLOAT_EQ(values.baseLeft, s.baseLeft);
    EXPECT_FLOAT_EQ(values.baseSpacing, s.baseSpacing);
}

INSTANTIATE_TEST_SUITE_P(Overlay, ResponsiveValuesOf,
                         ::testing::Values(
                             // Reference: everything at its design size.
                             Screen{1080, 1920, 1.0f, 25, 55, 75, 800, 200, 140, 50},
                             // Landscape: 1080 / 1920 = 0.5625; 30.9375 and 42.1875 round up, 14.0625 truncates.
                             Screen{1920, 1080, 0.5625f, 14, 31, 43, 450, 112.5f, 735, 28.125f},
                             // Narrow: 540 / 1080 = 0.5 beats 1920 / 1920; 12.5 truncates, 27.5 and 37.5 round up.
                             Screen{540, 1920, 0.5f, 12, 28, 38, 400, 100, 70, 25}),
                         [](const ::testing::TestParamInfo<Screen>& testInfo) {
                             // Test names may not hold a decimal point, which to_string would give
                             // a float, hence the casts. The first row becomes 1080x1920; two rows
                             // of equal whole size would clash.
                             return std::to_string(static_cast<int>(testInfo.param.width)) + "x" +
                                    std::to_string(static_cast<int>(testInfo.param.height));
                         });

// The expected numbers in the rows above are worked out from these two constants, so changing them
// means redoing the rows.
TEST(ResponsiveValues, TheReferenceSizeIsPortraitFullHd) {
    EXPECT_EQ(ResponsiveValues::referenceWidth, 1080.0f);
    EXPECT_EQ(ResponsiveValues::referenceHeight, 1920.0f);
}

}  // namespace
}  // namespace dorvane::VantorGames::OverlayService
