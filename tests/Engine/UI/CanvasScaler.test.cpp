/*
 * Pins down how a screen's size and density become pixels per canvas unit, and where canvas
 * rectangles then land on the screen. The parameterised tests call ScaleFactor on a bare scaler
 * without the UI fixture, so they check the arithmetic alone. The layout tests build real
 * canvases: they set the Screen first, run a frame with Tick, then read the resulting rectangles.
 * Screen is static state shared by these tests, so what one of them sets stays until something
 * resets it.
 */
#include "Engine/UI/CanvasScaler.h"

#include <cmath>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "Engine/UI/AspectRatioFitter.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SafeArea.h"
#include "UIFixture.h"

namespace engine::test {
namespace {

// expected is in pixels per canvas unit. A match of 0 follows the width ratio, 1 the height ratio,
// and values between blend the two.
struct ScaleCase {
    int width, height;
    float match;
    float expected;
};

class CanvasScalerMath : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScalerMath, ScalesFromTheReferenceResolution) {
    const ScaleCase c = GetParam();
    CanvasScaler scaler;
    scaler.SetReferenceResolution({1920.0f, 1080.0f});
    scaler.SetMatchWidthOrHeight(c.match);
    // The blend is geometric: (width / 1920)^(1 - match) * (height / 1080)^match. For 3840x1080 at
    // 0.5 that is sqrt(2 * 1) = 1.414, where a plain average would give 1.5.
    EXPECT_NEAR(scaler.ScaleFactor(c.width, c.height), c.expected, 1e-5f)
        << c.width << "x" << c.height << " match " << c.match;
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScalerMath,
                         ::testing::Values(ScaleCase{1920, 1080, 0.0f, 1.0f},        // the reference itself
                                           ScaleCase{1280, 720, 0.0f, 2.0f / 3.0f},  // same aspect: any match
                                           ScaleCase{1280, 720, 1.0f, 2.0f / 3.0f}, ScaleCase{3840, 2160, 0.5f, 2.0f},
                                           ScaleCase{1080, 1920, 0.0f, 0.5625f},  // portrait by width
                                           ScaleCase{1080, 1920, 1.0f, 1920.0f / 1080.0f},
                                           // half way in log space: sqrt(0.5625 * 1.7778) = 1
                                           ScaleCase{1080, 1920, 0.5f, 1.0f},
                                           ScaleCase{3840, 1080, 0.5f, std::sqrt(2.0f)},
                                           ScaleCase{0, 0, 0.5f, 1.0f},          // no screen yet
                                           ScaleCase{1920, 1080, 7.0f, 1.0f}));  // match clamped

class CanvasLayoutTest : public UIFixture {};

TEST_F(CanvasLayoutTest, RootCanvasCoversTheScreenInScaledUnits) {
    GameObject* canvas = MakeCanvas();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1920.0f, 1080.0f});
    scaler->SetMatchWidthOrHeight(0.5f);
    // 1280x720 gives a scale of 2/3 and 1920x1080 units, 1080x1920 gives 1 and 1080x1920 units,
    // 2560x1440 gives 4/3 and 1920x1080 units. One canvas goes through them all, so a scale kept
    // from an earlier size would show.
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1080, 1920}, std::pair{2560, 1440}}) {
        Screen::SetSize(w, h);
        Tick();
        auto* rect = canvas->GetComponent<RectTransform>();
        const float scale = scaler->ScaleFactor(w, h);
        EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), scale);
        EXPECT_NEAR(rect->Size().x, static_cast<float>(w) / scale, 1e-3f);
        EXPECT_NEAR(rect->Size().y, static_cast<float>(h) / scale, 1e-3f);
        const Rect bounds = rect->WorldBounds();  // screen pixels
        EXPECT_NEAR(bounds.x, 0.0f, 1e-3f);
        EXPECT_NEAR(bounds.y, 0.0f, 1e-3f);
        EXPECT_NEAR(bounds.width, static_cast<float>(w), 1e-2f);
        EXPECT_NEAR(bounds.height, static_cast<float>(h), 1e-2f);
    }
}

// screen becomes the last part of the test's name, so it must be unique and hold only letters,
// digits or underscores. A pixelsPerDp of 0 stands for an unknown density.
struct DensityCase {
    const char* screen;
    int width, height;
    float pixelsPerDp;
    float expected;
};

class CanvasScalerDensity : public ::testing::TestWithParam<DensityCase> {};

// Reference 1920x1080, match 0.5, a canvas unit kept between 0.5 and 1.2 dp.
TEST_P(CanvasScalerDensity, KeepsUnitsBetweenTheDensityBounds) {
    const DensityCase c = GetParam();
    CanvasScaler scaler;
    scaler.SetReferenceResolution({1920.0f, 1080.0f});
    scaler.SetMatchWidthOrHeight(0.5f);
    scaler.SetMinDpPerUnit(0.5f);
    scaler.SetMaxDpPerUnit(1.2f);
    // The size gives a scale first, then the bounds times pixelsPerDp clamp it. Phone: 1.104 lies
    // below 0.5 * 2.625 = 1.3125 and rises to it. Tablet: sqrt(1.067 * 1.422) = 1.232 lies between
    // 0.825 and 1.98 and stays. Monitor: 2 is above 1.2 * 0.6 = 0.72 and drops to it.
    EXPECT_NEAR(scaler.ScaleFactor(c.width, c.height, c.pixelsPerDp), c.expected, 1e-4f) << c.screen;
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScalerDensity,
                         ::testing::Values(
                             // A 6.4-inch 2340x1080 phone: by size 1.104 px per unit is 0.42 dp; the floor lifts it.
                             DensityCase{"phone", 2340, 1080, 2.625f, 0.5f * 2.625f},
                             // A 4:3 tablet by size (1.85) is 1.12 dp per unit: inside the bounds, unchanged.
                             DensityCase{"tablet", 2048, 1536, 1.65f, std::sqrt(2048.0f / 1920.0f * 1536.0f / 1080.0f)},
                             // A 4K monitor at 96 dpi: 2 px per unit would be 3.3 dp; the ceiling holds it.
                             DensityCase{"monitor", 3840, 2160, 0.6f, 1.2f * 0.6f},
                             // Unknown density: the size alone decides.
                             DensityCase{"unknown", 2340, 1080, 0.0f, std::sqrt(2340.0f / 1920.0f)}),
                         [](const auto& testInfo) { return std::string(testInfo.param.screen); });

TEST(Screen, SafeInsetsNeverHideMoreThanThreeQuartersOfASide) {
    Screen::SetSize(1000, 400);
    Screen::SetSafeInsets({100, 0, 0, 24});
    EXPECT_EQ(Screen::SafeInsets(), (ScreenInsets{100, 0, 0, 24}));
    // On a 1000x400 screen the caps are 750 and 300, and 900 on the left alone passes the first.
    // Checking the sums leaves open how two opposite sides share the cut.
    Screen::SetSafeInsets({900, 500, 300, -5});  // a broken report
    const ScreenInsets clamped = Screen::SafeInsets();
    EXPECT_LE(clamped.left + clamped.right, 750);
    EXPECT_LE(clamped.top + clamped.bottom, 300);
    EXPECT_GE(clamped.bottom, 0);
    Screen::SetSafeInsets({});
    Screen::SetDpi(-3.0f);
    EXPECT_EQ(Screen::Dpi(), 0.0f);
    EXPECT_EQ(Screen::DensityScale(), 1.0f);
    Screen::SetDpi(320.0f);
    // The scale is dpi over 160, so 320 gives 2; the unknown density above falls back to 1.
    EXPECT_EQ(Screen::DensityScale(), 2.0f);
    Screen::SetDpi(0.0f);
    Screen::SetSize(1280, 720);
}

class SafeAreaLayoutTest : public UIFixture {
protected:
    // Runs even when a test stops early, so one test's notch can't shift the layout of the next.
    ~SafeAreaLayoutTest() override { Screen::SetSafeInsets({}); }
};

// A 100-pixel notch on the left and 24 at the bottom, with the canvas at 2 px per unit.
TEST_F(SafeAreaLayoutTest, CornerElementsKeepClearOfTheInsetsAndOthersDoNot) {
    Screen::SetSize(2560, 1440);
    Screen::SetSafeInsets({100, 0, 0, 24});
    GameObject* canvas = MakeCanvas();
    // Both ratios are 2 (2560 / 1280 and 1440 / 720), so the scale is 2 at any match.
    canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({1280.0f, 720.0f});
    GameObject* kept = MakeElement(canvas, "Kept", {20.0f, 20.0f}, {50.0f, 50.0f}, glm::vec2(0.0f));
    // With the pivot at its lower left corner, the element's position is the gap to the canvas
    // corner: 20 units, or 40 pixels.
    kept->GetComponent<RectTransform>()->SetPivot(glm::vec2(0.0f));
    kept->AddComponent<SafeArea>();
    GameObject* free = MakeElement(canvas, "Free", {20.0f, 20.0f}, {50.0f, 50.0f}, glm::vec2(0.0f));
    free->GetComponent<RectTransform>()->SetPivot(glm::vec2(0.0f));
    GameObject* panel = MakeElement(canvas, "Panel", {0.0f, 0.0f}, {0.0f, 0.0f}, glm::vec2(0.0f));
    // Anchors at opposite corners with a zero size stretch the panel over the whole canvas, so the
    // insets must shrink it, where they only move a fixed-size element.
    panel->GetComponent<RectTransform>()->SetAnchorMax(glm::vec2(1.0f));
    panel->AddComponent<SafeArea>();
    Tick();
    const Rect k = kept->GetComponent<RectTransform>()->WorldBounds();
    EXPECT_NEAR(k.x, 100.0f + 40.0f, 0.01f);
    EXPECT_NEAR(k.y, 24.0f + 40.0f, 0.01f);
    EXPECT_NEAR(k.width, 100.0f, 0.01f) << "the size is the element's own";
    const Rect f = free->GetComponent<RectTransform>()->WorldBounds();
    EXPECT_NEAR(f.x, 40.0f, 0.01f);
    const Rect p = panel->GetComponent<RectTransform>()->WorldBounds();
    EXPECT_NEAR(p.x, 100.0f, 0.01f);
    EXPECT_NEAR(p.y, 24.0f, 0.01f);
    EXPECT_NEAR(p.xMax(), 2560.0f, 0.01f);
    EXPECT_NEAR(p.yMax(), 1440.0f, 0.01f);

    Screen::SetSafeInsets({});  // the phone turned the other way round, or the notch is gone
    Tick();
    // The inset must be worked out afresh from the element's own position: 140 goes back to 40,
    // with nothing left of the old 100.
    EXPECT_NEAR(kept->GetComponent<RectTransform>()->WorldBounds().x, 40.0f, 0.01f);
}

TEST_F(SafeAreaLayoutTest, AnAspectFitterLetterboxesAndPillarboxesWithoutCutting) {
    GameObject* canvas = MakeCanvas();
    GameObject* picture = MakeElement(canvas, "Picture", {0.0f, 0.0f}, {1280.0f, 720.0f});
    picture->AddComponent<AspectRatioFitter>()->SetAspectRatio(16.0f / 9.0f);
    // The largest 16:9 box inside each screen: 2048 / (16/9) = 1152 leaves bars of 192 above and
    // below, 1080 * 16/9 = 1920 leaves 210 at each side, and 1280x720 has no bars.
    for (auto [w, h, fitW, fitH] : {std::tuple{2048, 1536, 2048.0f, 1152.0f}, std::tuple{2340, 1080, 1920.0f, 1080.0f},
                                    std::tuple{1280, 720, 1280.0f, 720.0f}}) {
        Screen::SetSize(w, h);
        Tick();
        const Rect r = picture->GetComponent<RectTransform>()->WorldBounds();
        EXPECT_NEAR(r.width, fitW, 0.05f) << w << "x" << h;
        EXPECT_NEAR(r.height, fitH, 0.05f) << w << "x" << h;
        EXPECT_NEAR(r.x, (static_cast<float>(w) - fitW) / 2.0f, 0.05f) << "centred";
        EXPECT_NEAR(r.y, (static_cast<float>(h) - fitH) / 2.0f, 0.05f);
    }
}

}  // namespace
}  // namespace engine::test
