// How far a player must move the mouse, or swipe, to turn in the level: measured through the
// input path a window feeds (queued mouse-motion and touch events), the touch-controls axes
// and the level's own camera with the sensitivity the scene gives it.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "Assets/Scripts/CameraController.h"
#include "Assets/Scripts/GameManager.h"
#include "Assets/Scripts/PauseGame.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/Core/Time.h"
#include "tests/Assets/Level/LevelFixture.h"

namespace {

class LookSpeedTest : public grell::testing::LevelFixture {
protected:
    void StartLevel(bool mobile, int width, int height) {
        engine::ApplicationConfig config = engine::Application::Config();
        config.isMobile = mobile;
        engine::Application::Configure(config);
        engine::Screen::SetSize(width, height);
        ASSERT_NO_FATAL_FAILURE(StartGaneRound(2));
        look = engine_->FindObjectOfType<CameraController>();
        ASSERT_NE(look, nullptr);
        ASSERT_TRUE(look->Enabled());
    }
    float Yaw() const { return look->playerBody->transform().EulerAngles().y; }
    // Degrees turned since `from`, the short way round.
    float TurnedFrom(float from) const {
        float d = std::fmod(Yaw() - from + 540.0f, 360.0f) - 180.0f;
        return d;
    }

    CameraController* look = nullptr;
};

// About 0.1 degree per pixel with the level's sensitivity, as common first-person games:
// a quarter turn takes about 900 pixels of mouse travel.
TEST_F(LookSpeedTest, AQuarterTurnTakesAbout900PixelsOfMouseTravel) {
    StartLevel(false, 1280, 720);
    const float start = Yaw();
    float travel = 0.0f;
    // Moves of 20 pixels a frame until the view has turned 90 degrees.
    while (TurnedFrom(start) < 90.0f && travel < 20000.0f) {
        scripted.MoveMouse({20.0f, 0.0f});
        travel += 20.0f;
        Tick();
    }
    // Pixels per quarter turn, from the last move's share of the overshoot.
    const float perQuarter = travel * 90.0f / TurnedFrom(start);
    RecordProperty("mouse_pixels_per_quarter_turn", std::to_string(perQuarter));
    EXPECT_NEAR(perQuarter, 900.0f, 45.0f);

    // Up and down follow the same scale, and stop at the pitch limit.
    scripted.MoveMouse({0.0f, -300.0f});
    Tick();
    EXPECT_NEAR(look->xRotation, 30.0f, 1.5f) << "300 pixels down tilts the view 30 degrees down";
}

class PausedLookTest : public LookSpeedTest, public ::testing::WithParamInterface<bool> {};

// Behind the "Paused" panel the cursor is free and fingers work the menu: neither may turn
// the view, and after resuming the look answers again.
TEST_P(PausedLookTest, NoLookTurnsTheViewWhilePaused) {
    const bool mobile = GetParam();
    StartLevel(mobile, 1280, 720);
    auto* pause = engine_->FindObjectOfType<PauseGame>();
    ASSERT_NE(pause, nullptr);
    pause->PauseGameControl();
    Tick();
    ASSERT_EQ(engine::Time::TimeScale(), 0.0f);
    const float yaw = Yaw(), pitch = look->xRotation;
    auto drag = [&](float dx, float dy) {
        if (!mobile) {
            for (int i = 0; i < 10; ++i) {
                scripted.MoveMouse({dx / 10.0f, dy / 10.0f});
                Tick();
            }
            return;
        }
        const glm::vec2 from(700.0f, 300.0f);
        TouchSwipe(9, from, from + glm::vec2(dx, dy), 10);
    };
    for (int i = 0; i < 3; ++i) drag(500.0f, 100.0f);
    EXPECT_FLOAT_EQ(Yaw(), yaw);
    EXPECT_FLOAT_EQ(look->xRotation, pitch);

    pause->PauseGameControl();
    Tick();
    ASSERT_EQ(engine::Time::TimeScale(), 1.0f);
    drag(500.0f, 0.0f);
    EXPECT_GT(std::abs(TurnedFrom(yaw)), 10.0f) << "the look answers again after resuming";
}

INSTANTIATE_TEST_SUITE_P(Devices, PausedLookTest, ::testing::Values(false, true),
                         [](const auto& testInfo) { return std::string(testInfo.param ? "Touch" : "Mouse"); });

struct ScreenCase {
    const char* name;
    int width, height;
};

class SwipeSpeedTest : public LookSpeedTest, public ::testing::WithParamInterface<ScreenCase> {};

// A swipe across half the screen's width turns about 90 degrees on every screen, so a phone
// and a tablet feel alike.
TEST_P(SwipeSpeedTest, ASwipeAcrossHalfTheScreenTurnsAboutAQuarter) {
    const ScreenCase& c = GetParam();
    StartLevel(true, c.width, c.height);
    const float start = Yaw();
    const float w = static_cast<float>(c.width), y = static_cast<float>(c.height) * 0.5f;
    // From just right of the middle towards the right edge, in 30 steps, one a frame.
    const float from = w * 0.5f + 2.0f, to = w - 2.0f;
    TouchSwipe(7, {from, y}, {to, y}, 30);
    const float turned = TurnedFrom(start);
    const float perQuarter = (to - from) * 90.0f / turned;
    RecordProperty(std::string("swipe_pixels_per_quarter_turn_") + c.name, std::to_string(perQuarter));
    EXPECT_NEAR(perQuarter, w * 0.5f, w * 0.5f * 0.05f) << c.width << "x" << c.height << ": turned " << turned;
}

INSTANTIATE_TEST_SUITE_P(Screens, SwipeSpeedTest,
                         ::testing::Values(ScreenCase{"Window1280x720", 1280, 720},
                                           ScreenCase{"Phone2340x1080", 2340, 1080},
                                           ScreenCase{"Tablet2048x1536", 2048, 1536},
                                           ScreenCase{"PortraitPhone1080x2340", 1080, 2340}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
