#include "Engine/UI/CanvasScaler.h"

#include <cmath>

#include <gtest/gtest.h>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "UIFixture.h"

namespace engine::test {
namespace {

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
    EXPECT_NEAR(scaler.ScaleFactor(c.width, c.height), c.expected, 1e-5f) << c.width << "x" << c.height << " match " << c.match;
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScalerMath,
                         ::testing::Values(ScaleCase{1920, 1080, 0.0f, 1.0f},       // the reference itself
                                           ScaleCase{1280, 720, 0.0f, 2.0f / 3.0f},  // same aspect: any match
                                           ScaleCase{1280, 720, 1.0f, 2.0f / 3.0f},
                                           ScaleCase{3840, 2160, 0.5f, 2.0f},
                                           ScaleCase{1080, 1920, 0.0f, 0.5625f},     // portrait by width
                                           ScaleCase{1080, 1920, 1.0f, 1920.0f / 1080.0f},
                                           // half way in log space: sqrt(0.5625 * 1.7778) = 1
                                           ScaleCase{1080, 1920, 0.5f, 1.0f},
                                           ScaleCase{3840, 1080, 0.5f, std::sqrt(2.0f)},
                                           ScaleCase{0, 0, 0.5f, 1.0f},              // no screen yet
                                           ScaleCase{1920, 1080, 7.0f, 1.0f}));      // match clamped

class CanvasLayoutTest : public UIFixture {};

TEST_F(CanvasLayoutTest, RootCanvasCoversTheScreenInScaledUnits) {
    GameObject* canvas = MakeCanvas();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1920.0f, 1080.0f});
    scaler->SetMatchWidthOrHeight(0.5f);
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

}  // namespace
}  // namespace engine::test
